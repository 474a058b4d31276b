#pragma once

// Text pictures (.txt): a page of text that a window shows as a picture, such as
// a teaching page, a description beside option buttons or a column of captions.
// The file is UTF-8, one block per line, set in the picture's own (Song) font:
//
//   # 前言                 a heading: centred, in larger bold type
//   1．在增益高于……        a numbered rule: digits and a full-width "．" open it;
//                          its wrapped lines start under its text, not its number
//   　　负反馈环路是……      any other line: a paragraph, wrapped inside the picture
//                          an empty line: a line of space
//
// Lines wrap between Chinese characters and at blanks, but never between a
// number and what directly follows it, its unit or punctuation ("-360度；").
//
// A first line "\pitch{N}" (N whole pixels, 1 to 200) gives every line of the
// page the height N, so that captions stand level with rows of fields beside
// them; otherwise each line takes the height its font needs. Text stands for
// itself, blanks included; nothing else is markup and nothing is rejected.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovarel {

struct TextBlock {
    enum class Kind { Heading, Paragraph, Rule, Space };
    Kind kind = Kind::Paragraph;
    std::string text;    // without the heading's "# " or the rule's number
    std::string number;  // a rule's, with its "．": "1．"

    bool operator==(const TextBlock&) const = default;
};

struct TextPage {
    std::optional<int> pitch;
    std::vector<TextBlock> blocks;
};

TextPage parseTextPage(std::string_view markup);

// Whether a line may not break between two neighbouring characters of a page
// although Chinese text may break there: after a number, unless a blank follows
// it, so that the number and its unit or punctuation stay on one line.
bool keptTogether(char32_t before, char32_t after);

}  // namespace kovarel
