#include "common/formula_markup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace kovarel::fml {

namespace {

// ---- UTF-8 -----------------------------------------------------------------

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Length of the character starting at pos. A malformed sequence ends at the first
// byte that cannot continue it, so broken text never swallows markup after it.
std::size_t characterLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t length = 1;
    while (length < expected && pos + length < text.size() && isContinuationByte(text[pos + length]))
        ++length;
    return length;
}

std::size_t lastCharacterStart(const std::string& text) {
    std::size_t start = text.size() - 1;
    for (int stepsBack = 0; stepsBack < 3 && start > 0 && isContinuationByte(text[start]); ++stepsBack)
        --start;
    return start;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view lastCharacter(const std::string& text) {
    return text.empty() ? std::string_view() : std::string_view(text).substr(lastCharacterStart(text));
}

// Full-width closing brackets: fonts set their ink in the left part of a square
// advance, so about half a square of blank follows the ink.
constexpr std::array<std::string_view, 10> kFullWidthClosers{"）", "］", "｝", "〕", "〉", "》", "」", "』", "】", "〗"};

bool isFullWidthCloser(std::string_view character) {
    return std::find(kFullWidthClosers.begin(), kFullWidthClosers.end(), character) != kFullWidthClosers.end();
}

// ---- Tree building ---------------------------------------------------------

Node textNode(std::string text) { return Node{NodeKind::Text, std::move(text), {}}; }
Node emptyRow() { return Node{NodeKind::Row, {}, {}}; }

// Moves the children in: a braced list would copy whole subtrees at every level.
template <typename... Children>
Node composite(NodeKind kind, Children&&... children) {
    Node node{kind, {}, {}};
    node.children.reserve(sizeof...(children));
    (node.children.push_back(std::forward<Children>(children)), ...);
    return node;
}

bool isEmptyRow(const Node& node) { return node.kind == NodeKind::Row && node.children.empty(); }

// Keeps neighbouring text in one run, so that a caption is measured and drawn whole.
void appendText(Node& row, std::string_view text) {
    if (!row.children.empty() && row.children.back().kind == NodeKind::Text)
        row.children.back().text += text;
    else
        row.children.push_back(textNode(std::string(text)));
}

void appendNode(Node& row, Node node) {
    if (node.kind == NodeKind::Text)
        appendText(row, node.text);
    else
        row.children.push_back(std::move(node));
}

// The base of a script is the last character of a text run, or the whole last node.
Node takeScriptBase(Node& row) {
    if (row.children.empty()) return emptyRow();
    Node& last = row.children.back();
    if (last.kind == NodeKind::Text) {
        const std::size_t start = lastCharacterStart(last.text);
        if (start > 0) {
            Node base = textNode(last.text.substr(start));
            last.text.erase(start);
            return base;
        }
    }
    Node base = std::move(last);
    row.children.pop_back();
    return base;
}

enum class ScriptSlot : std::size_t { Sub = 1, Sup = 2 };  // child index within a Scripts node

// A child by position, empty when a hand-built node lacks it.
const Node& childAt(const Node& node, std::size_t index) {
    static const Node kAbsent = emptyRow();
    return index < node.children.size() ? node.children[index] : kAbsent;
}

// Deeper markup is read flat, which bounds the recursion of parser and layout.
constexpr int kMaxNesting = 32;

class LineParser {
public:
    explicit LineParser(std::string_view line) : line_(line) {}

    Node parse() {
        Node row = emptyRow();
        parseRowInto(row, Closer::None, 0);
        return row;
    }

private:
    enum class Closer { None, Brace, Paren };

    bool atEnd() const { return pos_ >= line_.size(); }
    char peek() const { return line_[pos_]; }

    // Reads up to the closer, which it consumes, or to where an enclosing group
    // ends; tells whether the closer was found.
    bool parseRowInto(Node& row, Closer closer, int depth) {
        while (!atEnd()) {
            const char c = peek();
            if (c == '}') {
                if (closer == Closer::Brace) { ++pos_; return true; }
                if (openBraces_ > 0) return false;
                ++pos_;
                appendText(row, "}");
            } else if (c == ')' && closer == Closer::Paren) {
                ++pos_;
                return true;
            } else if (c == '_' || c == '^') {
                parseScript(row, c == '_' ? ScriptSlot::Sub : ScriptSlot::Sup, depth);
            } else if (c == '(' && depth < kMaxNesting) {
                parseParens(row, depth);
            } else if (c == '{' && depth < kMaxNesting) {
                row.children.push_back(parseGroup(depth));
            } else {
                appendNode(row, parseAtom(depth));
            }
        }
        return false;
    }

    // At "{": the group up to its "}", or to the end of the line.
    Node parseGroup(int depth) {
        ++pos_;
        Node group = emptyRow();
        ++openBraces_;
        parseRowInto(group, Closer::Brace, depth + 1);
        --openBraces_;
        return group;
    }

    // At "(": a parenthesised node when a partner closes it within the same
    // group, else a literal "(" followed by what came after it.
    void parseParens(Node& row, int depth) {
        ++pos_;
        Node inner = emptyRow();
        if (parseRowInto(inner, Closer::Paren, depth + 1)) {
            row.children.push_back(composite(NodeKind::Parens, std::move(inner)));
            return;
        }
        appendText(row, "(");
        for (Node& child : inner.children) appendNode(row, std::move(child));
    }

    void parseScript(Node& row, ScriptSlot slot, int depth) {
        const std::string_view marker = line_.substr(pos_++, 1);
        std::optional<Node> script = parseArgument(depth);
        if (!script) {
            appendText(row, marker);
            return;
        }
        const auto index = static_cast<std::size_t>(slot);
        Node* scripts = !row.children.empty() && row.children.back().kind == NodeKind::Scripts
                            ? &row.children.back() : nullptr;
        if (scripts && !isEmptyRow(scripts->children[index])) {  // x^2^3: the second one is text
            appendText(row, marker);
            appendNode(row, std::move(*script));
            return;
        }
        if (!scripts) {
            row.children.push_back(composite(NodeKind::Scripts, takeScriptBase(row), emptyRow(), emptyRow()));
            scripts = &row.children.back();
        }
        scripts->children[index] = std::move(*script);
    }

    // A {group} or a single character or command; none at a blank, at the end,
    // or where a group or parenthesis closes.
    std::optional<Node> parseArgument(int depth) {
        if (atEnd() || depth >= kMaxNesting) return std::nullopt;
        const char c = peek();
        if (c == '{') return parseGroup(depth);
        if (c == ' ' || c == '\t' || c == '}' || c == ')' || c == '_' || c == '^') return std::nullopt;
        return parseAtom(depth + 1);
    }

    Node parseCommandArgument(int depth) {
        while (!atEnd() && (peek() == ' ' || peek() == '\t')) ++pos_;
        return parseArgument(depth).value_or(emptyRow());
    }

    // One character, an escaped character, or a command with its arguments.
    Node parseAtom(int depth) {
        if (peek() != '\\') {
            const std::size_t length = characterLength(line_, pos_);
            pos_ += length;
            return textNode(std::string(line_.substr(pos_ - length, length)));
        }
        ++pos_;
        if (atEnd()) return textNode("\\");
        const char next = peek();
        if (std::string_view("{}\\_^()").find(next) != std::string_view::npos) {
            ++pos_;
            return textNode(std::string(1, next));
        }
        const std::size_t nameStart = pos_;
        while (!atEnd() && isAsciiLetter(peek())) ++pos_;
        const std::string_view name = line_.substr(nameStart, pos_ - nameStart);
        if (name == "frac") {
            Node numerator = parseCommandArgument(depth);
            Node denominator = parseCommandArgument(depth);
            return composite(NodeKind::Fraction, std::move(numerator), std::move(denominator));
        }
        if (name == "sqrt") return composite(NodeKind::Root, parseCommandArgument(depth));
        return textNode("\\" + std::string(name));
    }

    std::string_view line_;
    std::size_t pos_ = 0;
    int openBraces_ = 0;
};

// The commands that may open a line and set the whole of it.
std::optional<NodeKind> lineCommand(std::string_view name) {
    if (name == "centre") return NodeKind::Centred;
    if (name == "heading") return NodeKind::Heading;
    return std::nullopt;
}

// A line: its opening line commands, each wrapping the rest of the line.
Node parseLine(std::string_view line) {
    std::vector<NodeKind> wrappers;
    while (line.starts_with('\\')) {
        std::size_t end = 1;
        while (end < line.size() && isAsciiLetter(line[end])) ++end;
        const std::optional<NodeKind> kind = lineCommand(line.substr(1, end - 1));
        // Each sets the line once; a repeat is text, which also bounds the nesting.
        if (!kind || std::find(wrappers.begin(), wrappers.end(), *kind) != wrappers.end()) break;
        wrappers.push_back(*kind);
        line.remove_prefix(end);
        while (line.starts_with(' ') || line.starts_with('\t')) line.remove_prefix(1);
    }
    Node row = LineParser(line).parse();
    for (auto kind = wrappers.rbegin(); kind != wrappers.rend(); ++kind) {
        Node wrapped = emptyRow();
        wrapped.children.push_back(composite(*kind, std::move(row)));
        row = std::move(wrapped);
    }
    return row;
}

// Whether a line's opening commands centre it.
bool isCentred(const Node& node) {
    if (node.kind == NodeKind::Centred) return true;
    const bool wraps = node.kind == NodeKind::Row || node.kind == NodeKind::Heading;
    return wraps && node.children.size() == 1 && isCentred(node.children[0]);
}

// ---- Describing ------------------------------------------------------------

// A row given as an argument needs no braces of its own: the parentheses delimit it.
std::string describeContent(const Node& node) {
    if (node.kind != NodeKind::Row) return describe(node);
    std::string joined;
    for (const Node& child : node.children) {
        if (!joined.empty()) joined += ' ';
        joined += describe(child);
    }
    return joined;
}

std::string describeArguments(const std::vector<Node>& nodes) {
    std::string joined;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i > 0) joined += ',';
        joined += describeContent(nodes[i]);
    }
    return "(" + joined + ")";
}

std::string describeScripts(const Node& node) {
    const Node& sub = childAt(node, 1);
    const Node& sup = childAt(node, 2);
    const bool hasSub = !isEmptyRow(sub);
    const bool hasSup = !isEmptyRow(sup);
    std::vector<Node> shown{childAt(node, 0)};
    if (hasSub) shown.push_back(sub);
    if (hasSup) shown.push_back(sup);
    const char* name = hasSub && hasSup ? "subsup" : hasSub ? "sub" : "sup";
    return name + describeArguments(shown);
}

// ---- Layout ----------------------------------------------------------------

// A laid-out node: commands relative to the left end of its baseline.
struct Box {
    double width = 0, ascent = 0, descent = 0;
    DrawCommands commands;
    // The blank between the last ink and the right end that scripts after the
    // box may take: that of a full-width closing bracket, else none.
    double blankAtRight = 0;

    double height() const { return ascent + descent; }
    // Places another box with its baseline at (x, y) of this one's. Every y is
    // a whole number, so that text baselines and bars stay on whole units.
    void place(Box&& inner, double x, double y) { commands.append(std::move(inner.commands), x, y); }
};

// Lays boxes side by side, no shorter than a line of text at that level.
Box sideBySide(std::vector<Box> boxes, double strutAscent, double strutDescent) {
    Box row;
    row.ascent = strutAscent;
    row.descent = strutDescent;
    for (Box& box : boxes) {
        const double x = row.width;
        row.width += box.width;
        row.ascent = std::max(row.ascent, box.ascent);
        row.descent = std::max(row.descent, box.descent);
        row.blankAtRight = box.blankAtRight;
        row.place(std::move(box), x, 0);
    }
    return row;
}

class Layouter {
public:
    // A bold layouter sets a heading: its text is measured and drawn in the bold face.
    explicit Layouter(const TextMetrics& metrics, bool bold = false) : metrics_(metrics), bold_(bold) {}

    Box layOut(const Node& node, int level) const {
        switch (node.kind) {
            case NodeKind::Text: return text(node.text, level);
            case NodeKind::Row: return row(node.children, level);
            case NodeKind::Fraction: return fraction(childAt(node, 0), childAt(node, 1), level);
            case NodeKind::Root: return root(childAt(node, 0), level);
            case NodeKind::Scripts: return scripts(childAt(node, 0), childAt(node, 1), childAt(node, 2), level);
            case NodeKind::Parens: return parens(childAt(node, 0), level);
            case NodeKind::Centred: return layOut(childAt(node, 0), level);  // its line is placed by layOut
            case NodeKind::Heading: return Layouter(metrics_, true).layOut(childAt(node, 0), level);
        }
        return {};
    }

    double lineHeight(int level) const { return metrics_.ascent(level) + metrics_.descent(level); }

private:
    // Spacing scales with the text size, in whole units of at least one.
    double spacing(int level, double fractionOfLine) const {
        return std::max(1.0, std::round(lineHeight(level) * fractionOfLine));
    }
    double ruleThickness(int level) const { return spacing(level, 1.0 / 16); }
    // How far a fraction bar reaches past the wider of numerator and denominator.
    double barOverhang(int level) const { return spacing(level, 0.1); }

    double advance(std::string_view text, int level) const {
        return bold_ ? metrics_.boldWidth(text, level) : metrics_.width(text, level);
    }

    Box text(const std::string& text, int level) const {
        Box box{advance(text, level), metrics_.ascent(level), metrics_.descent(level), {}};
        box.commands.texts.push_back(TextRun{text, {0, 0}, level, bold_});
        box.blankAtRight = blankAfterCloser(lastCharacter(text), level);
        return box;
    }

    // Only a full-width bracket leaves a blank wide enough to read as a gap before
    // a script; other characters' sliver keeps scripts clear of their ink. The ink
    // is the plain face's, also in a heading: bold ink reaches barely further.
    double blankAfterCloser(std::string_view character, int level) const {
        if (!isFullWidthCloser(character)) return 0;
        return std::max(0.0, advance(character, level) - metrics_.ink(character, level).right);
    }

    Box row(const std::vector<Node>& children, int level) const {
        std::vector<Box> boxes;
        for (const Node& child : children) boxes.push_back(layOut(child, level));
        return sideBySide(std::move(boxes), metrics_.ascent(level), metrics_.descent(level));
    }

    Box fraction(const Node& numeratorNode, const Node& denominatorNode, int level) const {
        Box numerator = layOut(numeratorNode, level);
        Box denominator = layOut(denominatorNode, level);
        const double thickness = ruleThickness(level);
        const double gap = spacing(level, 0.12);
        const double overhang = barOverhang(level);
        const double barTop = -std::round(metrics_.axisHeight(level) + thickness / 2);
        const double numeratorBaseline = std::round(barTop - gap - numerator.descent);
        const double denominatorBaseline = std::round(barTop + thickness + gap + denominator.ascent);

        Box box;
        box.width = std::max(numerator.width, denominator.width) + 2 * overhang;
        box.ascent = numerator.ascent - numeratorBaseline;
        box.descent = denominatorBaseline + denominator.descent;
        const double numeratorX = (box.width - numerator.width) / 2;
        const double denominatorX = (box.width - denominator.width) / 2;
        box.place(std::move(numerator), numeratorX, numeratorBaseline);
        box.place(std::move(denominator), denominatorX, denominatorBaseline);
        box.commands.bars.push_back(Bar{0, barTop, box.width, thickness});
        return box;
    }

    Box root(const Node& radicandNode, int level) const {
        Box radicand = layOut(radicandNode, level);
        const double thickness = ruleThickness(level);
        const double clearance = spacing(level, 0.1);
        const double padding = spacing(level, 0.08);
        const double barTop = -std::round(radicand.ascent + clearance + thickness);
        const double bottom = radicand.descent;
        const double height = bottom - barTop;
        // A taller radicand gets a wider sign, so the long stroke stays steep but not vertical.
        const double signWidth = std::round(0.45 * lineHeight(level) + 0.1 * height);

        Box box;
        box.width = signWidth + padding + radicand.width + padding;
        box.ascent = -barTop;
        box.descent = bottom;
        box.place(std::move(radicand), signWidth + padding, 0);
        box.commands.strokes.push_back(Stroke{{{0, barTop + 0.62 * height},
                                               {0.22 * signWidth, barTop + 0.55 * height},
                                               {0.5 * signWidth, bottom},
                                               {signWidth, barTop + thickness / 2}},
                                              thickness});
        box.commands.bars.push_back(Bar{signWidth, barTop, box.width - signWidth, thickness});
        return box;
    }

    Box scripts(const Node& baseNode, const Node& subNode, const Node& supNode, int level) const {
        Box base = layOut(baseNode, level);
        const int scriptLevel = std::min(level + 1, kSmallestLevel);
        const double ascent = metrics_.ascent(level);
        std::optional<Box> sub, sup;
        if (!isEmptyRow(subNode)) sub.emplace(layOut(subNode, scriptLevel));
        if (!isEmptyRow(supNode)) sup.emplace(layOut(supNode, scriptLevel));

        // Shifts of the script baselines, up and down from the base's; a tall base
        // (a fraction) carries its superscript up to its top corner.
        double supShift = sup ? std::round(std::max(0.45 * ascent, base.ascent - 0.75 * sup->ascent)) : 0;
        const double subShift = sub ? std::round(std::max(0.2 * ascent, base.descent - 0.5 * sub->ascent)) : 0;
        if (sub && sup) {
            // A font's ascent leaves room above most glyphs: the clash is judged on
            // about where the glyphs of the scripts end.
            const double supBottom = supShift - 0.5 * sup->descent;
            const double subTop = 0.75 * sub->ascent - subShift;
            supShift += std::max(0.0, std::ceil(spacing(level, 0.08) - (supBottom - subTop)));
        }

        // Scripts take the blank after a full-width bracket, and what follows them
        // follows them as it would follow any script.
        const double scriptsX = base.width - base.blankAtRight + spacing(level, 0.05);
        Box box{scriptsX, base.ascent, base.descent, std::move(base.commands)};
        if (sup) {
            box.ascent = std::max(box.ascent, supShift + sup->ascent);
            box.width = std::max(box.width, scriptsX + sup->width);
            box.place(std::move(*sup), scriptsX, -supShift);
        }
        if (sub) {
            box.descent = std::max(box.descent, subShift + sub->descent);
            box.width = std::max(box.width, scriptsX + sub->width);
            box.place(std::move(*sub), scriptsX, subShift);
        }
        return box;
    }

    Box parens(const Node& contentNode, int level) const {
        Box content = layOut(contentNode, level);
        std::vector<Box> pieces;
        if (content.height() <= 1.5 * lineHeight(level)) {
            pieces.push_back(text("(", level));
            pieces.push_back(std::move(content));
            pieces.push_back(text(")", level));
            return sideBySide(std::move(pieces), 0, 0);
        }
        const double reach = spacing(level, 0.1);
        const double top = -(content.ascent + reach);
        const double bottom = content.descent + reach;
        pieces.push_back(tallParenthesis(top, bottom, true, textInset(contentNode, true, level), level));
        pieces.push_back(std::move(content));
        pieces.push_back(tallParenthesis(top, bottom, false, textInset(contentNode, false, level), level));
        return sideBySide(std::move(pieces), 0, 0);
    }

    // The blank between one side of a row and the text of its top and bottom
    // lines: a fraction there sets its text in from the ends of its bar.
    double textInset(const Node& row, bool atLeft, int level) const {
        if (row.kind != NodeKind::Row || row.children.empty()) return 0;
        const Node& edge = atLeft ? row.children.front() : row.children.back();
        return edge.kind == NodeKind::Fraction ? barOverhang(level) : 0;
    }

    // A parenthesis from top to bottom, bowed outwards in its middle, beside
    // content whose top and bottom lines are set in by `contentInset`.
    Box tallParenthesis(double top, double bottom, bool opening, double contentInset, int level) const {
        constexpr int kSegments = 16;
        const double height = bottom - top;
        const double curveWidth = std::round(0.3 * lineHeight(level) + 0.04 * height);
        const double pen = std::max(ruleThickness(level), lineHeight(level) / 12);
        const double tipsInk = 0.8 * curveWidth + pen / 2;  // from the outer edge
        const double width = tipsInk + std::max(0.0, roomInside(opening, pen, level) - contentInset);
        Stroke stroke{{}, pen};
        for (int i = 0; i <= kSegments; ++i) {
            const double along = static_cast<double>(i) / kSegments;
            const double fromOuterEdge = curveWidth * (0.8 - 0.55 * std::sin(std::numbers::pi * along));
            stroke.points.push_back({opening ? fromOuterEdge : width - fromOuterEdge, top + along * height});
        }
        Box box{width, -top, bottom, {}};
        box.commands.strokes.push_back(std::move(stroke));
        return box;
    }

    // The room a text parenthesis leaves between its bowl and the text beside
    // it. A tall one's tips come nearest its content, beside its top and bottom
    // lines, so the tips keep that room from the text of those lines.
    double roomInside(bool opening, double pen, int level) const {
        const std::string_view parenthesis = opening ? "(" : ")";
        const InkSpan ink = metrics_.ink(parenthesis, level);
        const double room = opening ? metrics_.width(parenthesis, level) - (ink.left + pen) : ink.right - pen;
        return std::max(0.0, room);
    }

    const TextMetrics& metrics_;
    bool bold_ = false;
};

}  // namespace

// ---- Public ----------------------------------------------------------------

Formula parseFormula(std::string_view markup) {
    constexpr std::string_view kSerifChoice = "\\serif";
    Formula formula;
    std::vector<std::string_view> lines = splitLines(markup);
    if (!lines.empty() && lines.front() == kSerifChoice) {
        formula.latinSerif = true;
        lines.erase(lines.begin());
    }
    for (std::string_view line : lines) formula.lines.push_back(parseLine(line));
    return formula;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::vector<FaceRun> faceRuns(std::string_view utf8) {
    // Every byte of a non-ASCII character is 0x80 or above, so a byte tells its
    // character's face and a run never splits a character.
    auto faceOf = [](char byte) { return static_cast<unsigned char>(byte) < 0x80 ? Face::Serif : Face::Song; };
    std::vector<FaceRun> runs;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= utf8.size(); ++i) {
        if (i < utf8.size() && faceOf(utf8[i]) == faceOf(utf8[start])) continue;
        runs.push_back({utf8.substr(start, i - start), faceOf(utf8[start])});
        start = i;
    }
    return runs;
}

std::string describe(const Node& node) {
    switch (node.kind) {
        case NodeKind::Text: return "'" + node.text + "'";
        case NodeKind::Row: return "{" + describeContent(node) + "}";
        case NodeKind::Fraction: return "frac" + describeArguments(node.children);
        case NodeKind::Root: return "sqrt" + describeArguments(node.children);
        case NodeKind::Scripts: return describeScripts(node);
        case NodeKind::Parens: return "paren" + describeArguments(node.children);
        case NodeKind::Centred: return "centre" + describeArguments(node.children);
        case NodeKind::Heading: return "heading" + describeArguments(node.children);
    }
    return {};
}

double TextMetrics::axisHeight(int level) const { return 0.4 * (ascent(level) - descent(level)); }

InkSpan TextMetrics::ink(std::string_view character, int level) const { return {0, width(character, level)}; }

void DrawCommands::append(DrawCommands other, double dx, double dy) {
    for (TextRun& run : other.texts) {
        run.baselineStart = {run.baselineStart.x + dx, run.baselineStart.y + dy};
        texts.push_back(std::move(run));
    }
    for (Bar bar : other.bars) {
        bar.x += dx;
        bar.y += dy;
        bars.push_back(bar);
    }
    for (Stroke& stroke : other.strokes) {
        for (Point& point : stroke.points) point = {point.x + dx, point.y + dy};
        strokes.push_back(std::move(stroke));
    }
}

FormulaLayout layOut(const Formula& formula, const TextMetrics& metrics, double width) {
    const Layouter layouter(metrics);
    const double lineGap = std::round(0.3 * layouter.lineHeight(0));
    std::vector<Box> lines;
    double span = width;
    for (const Node& line : formula.lines) {
        lines.push_back(layouter.layOut(line, 0));
        span = std::max(span, lines.back().width);
    }
    FormulaLayout layout;
    double bottom = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Box& line = lines[i];
        const double x = isCentred(formula.lines[i]) ? std::round((span - line.width) / 2) : 0;
        const double top = i == 0 ? 0 : bottom + lineGap;
        const double baseline = std::ceil(top + line.ascent);
        layout.commands.append(std::move(line.commands), x, baseline);
        if (i == 0) layout.baseline = baseline;
        layout.width = std::max(layout.width, x + line.width);
        bottom = baseline + line.descent;
    }
    layout.height = bottom;
    return layout;
}

}  // namespace kovarel::fml
