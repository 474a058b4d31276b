#include "common/text_page.h"

#include <charconv>

#include "common/formula_markup.h"

namespace kovarel {

namespace {

constexpr int kLargestPitch = 200;

// The N of a line "\pitch{N}", if the line is exactly that.
std::optional<int> pitchOf(std::string_view line) {
    constexpr std::string_view kOpen = "\\pitch{";
    if (!line.starts_with(kOpen) || !line.ends_with('}')) return std::nullopt;
    const std::string_view digits = line.substr(kOpen.size(), line.size() - kOpen.size() - 1);
    int pitch = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pitch);
    // from_chars stops at the first character that is no digit, so the end check refuses "12px";
    // "\pitch{}" gives an error, and "-5" parses but is below 1.
    if (error != std::errc() || end != digits.data() + digits.size() || pitch < 1 || pitch > kLargestPitch)
        return std::nullopt;
    return pitch;
}

// Takes UTF-8 bytes too: those of other characters are never taken for digits.
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The length of the number that opens a rule, "．" included; 0 if none does.
std::size_t ruleNumberLength(std::string_view line) {
    constexpr std::string_view kFullWidthStop = "．";
    std::size_t digits = 0;
    while (digits < line.size() && isDigit(line[digits])) ++digits;
    if (digits == 0 || !line.substr(digits).starts_with(kFullWidthStop)) return 0;
    return digits + kFullWidthStop.size();
}

TextBlock blockOf(std::string_view line) {
    constexpr std::string_view kHeading = "# ";
    if (line.empty()) return {TextBlock::Kind::Space, {}};
    if (line.starts_with(kHeading)) return {TextBlock::Kind::Heading, std::string(line.substr(kHeading.size()))};
    if (const std::size_t number = ruleNumberLength(line))
        return {TextBlock::Kind::Rule, std::string(line.substr(number)), std::string(line.substr(0, number))};
    return {TextBlock::Kind::Paragraph, std::string(line)};
}

}  // namespace

TextPage parseTextPage(std::string_view markup) {
    TextPage page;
    std::vector<std::string_view> lines = fml::splitLines(markup);
    if (!lines.empty()) {
        page.pitch = pitchOf(lines.front());
        // A line such as "\pitch{201}" gives no pitch, so it stays and becomes a paragraph.
        if (page.pitch) lines.erase(lines.begin());
    }
    for (std::string_view line : lines) page.blocks.push_back(blockOf(line));
    return page;
}

bool keptTogether(char32_t before, char32_t after) {
    constexpr char32_t kIdeographicSpace = U'\u3000';
    const bool blank = after == U' ' || after == U'\t' || after == kIdeographicSpace;
    return isDigit(before) && !blank;
}

}  // namespace kovarel
