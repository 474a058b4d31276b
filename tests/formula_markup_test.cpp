#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/formula_markup.h"

namespace fml = kovarel::fml;

namespace {

// Gives one string for each parsed line. An empty line is described as "{}" and so becomes an
// empty string, which is how it appears in the expected lists.
std::vector<std::string> describedLines(std::string_view markup) {
    std::vector<std::string> lines;
    for (const fml::Node& line : fml::parseFormula(markup).lines) {
        const std::string described = fml::describe(line);
        lines.push_back(described.substr(1, described.size() - 2));  // without the line's own braces
    }
    return lines;
}

// ---- Parsing ---------------------------------------------------------------

struct ParseCase {
    const char* markup;
    // Text runs stand in quotes, neighbours are parted by a blank and the parts of a command by a
    // comma. A missing part leaves its place empty, as in sup(,'2').
    const char* tree;
};

class ParsingALine : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsingALine, BuildsTheTree) {
    // Comparing with a list of one also checks that the markup gave exactly one line.
    EXPECT_EQ(describedLines(GetParam().markup), std::vector<std::string>{GetParam().tree})
        << "markup: " << GetParam().markup;
}

// An argument without braces is a single item: \frac12 takes '1' and '2', and x^\sqrt{2} takes the
// whole root. The base of a script is one whole character, not one byte, unless a group or a
// command stands before it, which is then taken entire. Scripts may come in either order and give
// the same subsup.
INSTANTIATE_TEST_SUITE_P(WellFormed, ParsingALine, testing::Values(
    ParseCase{"初级电感量 = 1.414 × ∏", "'初级电感量 = 1.414 × ∏'"},
    ParseCase{"a = \\frac{b + 1}{电流(A)}", "'a = ' frac('b + 1','电流' paren('A'))"},
    ParseCase{"\\frac {a} {b}", "frac('a','b')"},
    ParseCase{"\\frac12", "frac('1','2')"},
    ParseCase{"\\sqrt{x^{2} + 1}", "sqrt(sup('x','2') ' + 1')"},
    // a script takes the last character of a text run as its base
    ParseCase{"电感L_{p}", "'电感' sub('L','p')"},
    ParseCase{"电感量_1", "'电感' sub('量','1')"},
    ParseCase{"x_{1}^{2}", "subsup('x','1','2')"},
    ParseCase{"x^2_1", "subsup('x','1','2')"},
    ParseCase{"{a+b}^{2}", "sup('a+b','2')"},
    ParseCase{"a{b}c", "'a' {'b'} 'c'"},
    ParseCase{"\\frac{a}{b}^2", "sup(frac('a','b'),'2')"},
    ParseCase{"x^\\sqrt{2}", "sup('x',sqrt('2'))"},
    ParseCase{"^2", "sup(,'2')"},
    ParseCase{"(\\frac{a}{b})", "paren(frac('a','b'))"},
    ParseCase{"a(b(c)d)", "'a' paren('b' paren('c') 'd')"},
    ParseCase{"\\{x\\} \\\\ \\_ \\^ \\(", "'{x} \\ _ ^ ('"},
    ParseCase{"\\(a\\)", "'(a)'"}));

// Commands that open a line set the whole of it, in either order.
INSTANTIATE_TEST_SUITE_P(LineCommands, ParsingALine, testing::Values(
    ParseCase{"\\centre Q = \\frac{1}{tgθ}", "centre('Q = ' frac('1','tgθ'))"},
    ParseCase{"\\heading 分压验证", "heading('分压验证')"},
    ParseCase{"\\heading\\centre  标题", "heading(centre('标题'))"},
    ParseCase{"\\centre\\heading 标题", "centre(heading('标题'))"},
    ParseCase{"\\centre", "centre()"},
    // anywhere else, or misspelt, they are text as written
    ParseCase{"a \\centre b", "'a \\centre b'"},
    ParseCase{" \\heading b", "' \\heading b'"},
    ParseCase{"\\centred b", "'\\centred b'"},
    ParseCase{"\\centre \\centre b", "centre('\\centre b')"},
    ParseCase{"\\centre\\frac{a}{b}", "centre(frac('a','b'))"}));

// Parsing never rejects a line. An open brace is closed by the end of the line, a missing argument
// stays empty, and whatever cannot be understood is kept as text. A blank after \frac is skipped,
// but one after _ means there is no script. A base takes one superscript, so in x^2^3 the second
// is left as the text '^3'.
INSTANTIATE_TEST_SUITE_P(Malformed, ParsingALine, testing::Values(
    ParseCase{"{ab", "{'ab'}"},
    ParseCase{"ab}c", "'ab}c'"},
    ParseCase{"a\\", "'a\\'"},
    ParseCase{"\\alpha + 1", "'\\alpha + 1'"},
    ParseCase{"\\3", "'\\3'"},
    ParseCase{"\\frac{a}", "frac('a',)"},
    ParseCase{"\\sqrt", "sqrt()"},
    ParseCase{"(a", "'(a'"},
    ParseCase{"a)", "'a)'"},
    // parentheses pair only within one group
    ParseCase{"\\frac{(a}{b)}", "frac('(a','b)')"},
    ParseCase{"x^", "'x^'"},
    ParseCase{"x_ 1", "'x_ 1'"},
    ParseCase{"x^2^3", "sup('x','2') '^3'"},
    ParseCase{"{a_}", "{'a_'}"}));

struct LinesCase {
    const char* markup;
    std::vector<std::string> lines;
};

class SplittingLines : public testing::TestWithParam<LinesCase> {};

TEST_P(SplittingLines, GivesOneFormulaPerLine) {
    EXPECT_EQ(describedLines(GetParam().markup), GetParam().lines);
}

// A line break at the very end starts no further line, while an empty line in the middle is kept.
// CRLF counts as one break, and a byte order mark at the start is dropped. That literal is written
// in two pieces because the letter a is a hex digit and would otherwise be read as part of the
// escape.
INSTANTIATE_TEST_SUITE_P(Files, SplittingLines, testing::Values(
    LinesCase{"", {}},
    LinesCase{"a\nb", {"'a'", "'b'"}},
    LinesCase{"a\r\nb\r\n", {"'a'", "'b'"}},
    LinesCase{"a\n\nb", {"'a'", "", "'b'"}},
    LinesCase{"\xEF\xBB\xBF" "a", {"'a'"}},
    // a group left open ends with its line
    LinesCase{"\\frac{a\nb}", {"frac('a',)", "'b}'"}}));

// ---- Faces -----------------------------------------------------------------

TEST(ChoosingFaces, SerifFirstLineChoosesThemAndIsNoFormulaLine) {
    const fml::Formula chosen = fml::parseFormula("\\serif\r\ndb = 20 × log(R1/R)\n零点");
    EXPECT_TRUE(chosen.latinSerif);
    // Three lines of markup leave two formula lines, as \serif is used up by the choice of faces.
    // The \r before its line break must not stop it from being recognised.
    ASSERT_EQ(chosen.lines.size(), 2u);
    // describe is called directly here, so the line's own braces are part of the expected string.
    EXPECT_EQ(fml::describe(chosen.lines[0]), "{'db = 20 × log' paren('R1/R')}");

    EXPECT_FALSE(fml::parseFormula("db = 20").latinSerif);
    // anywhere but on the first line, or with more on its line, it is text
    const fml::Formula later = fml::parseFormula("a\n\\serif");
    EXPECT_FALSE(later.latinSerif);
    EXPECT_EQ(describedLines("a\n\\serif"), (std::vector<std::string>{"'a'", "'\\serif'"}));
    EXPECT_FALSE(fml::parseFormula("\\serif x").latinSerif);
}

struct FaceCase {
    const char* text;
    // The pieces in reading order; joined together they give the text again, with nothing dropped.
    std::vector<std::pair<std::string, fml::Face>> runs;
};

class SplittingFaces : public testing::TestWithParam<FaceCase> {};

TEST_P(SplittingFaces, SetsAsciiInTheSerifAndTheRestInSong) {
    std::vector<std::pair<std::string, fml::Face>> runs;
    for (const fml::FaceRun& run : fml::faceRuns(GetParam().text)) runs.emplace_back(std::string(run.text), run.face);
    EXPECT_EQ(runs, GetParam().runs) << GetParam().text;
}

constexpr fml::Face kSong = fml::Face::Song;
constexpr fml::Face kSerif = fml::Face::Serif;

// Blanks are ASCII and so go to the serif, even between two Chinese signs. "2∏ × R" therefore
// falls into five runs: "2", "∏", " ", "×" and " R". Neighbouring characters of the same face stay
// together in one run.
INSTANTIATE_TEST_SUITE_P(Texts, SplittingFaces, testing::Values(
    FaceCase{"", {}},
    FaceCase{"fp = 1/", {{"fp = 1/", kSerif}}},
    FaceCase{"零点", {{"零点", kSong}}},
    FaceCase{"db = 20 × log(误差放大器增益)",
             {{"db = 20 ", kSerif}, {"×", kSong}, {" log(", kSerif}, {"误差放大器增益", kSong}, {")", kSerif}}},
    FaceCase{"2∏ × R", {{"2", kSerif}, {"∏", kSong}, {" ", kSerif}, {"×", kSong}, {" R", kSerif}}},
    FaceCase{"电容ESR", {{"电容", kSong}, {"ESR", kSerif}}},
    // full-width signs are Chinese text
    FaceCase{"(输入电压 － 输出电压)", {{"(", kSerif}, {"输入电压", kSong}, {" ", kSerif}, {"－", kSong}, {" ", kSerif},
                                      {"输出电压", kSong}, {")", kSerif}}}));

// ---- Layout ----------------------------------------------------------------

// Every character equally wide; each level smaller than the one before.
class FixedMetrics : public fml::TextMetrics {
public:
    // Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. "电感 = 1"
    // has ten bytes but six characters, so it is 60 wide at level 0.
    double width(std::string_view utf8, int level) const override {
        const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char byte) {
            return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        });
        return static_cast<double>(characters) * kWidth[level];
    }
    double ascent(int level) const override { return kAscent[level]; }
    double descent(int level) const override { return kDescent[level]; }

    // These three tables are indexed by level, so a layout may ask for levels 0 to 2 only. A line
    // of plain text at level 0 is 16 + 4 = 20 high.
    static constexpr double kWidth[] = {10, 7, 5};
    static constexpr double kAscent[] = {16, 11, 8};
    static constexpr double kDescent[] = {4, 3, 2};
};

// Sizes that are not whole numbers, as a real font's are.
class FractionalMetrics : public FixedMetrics {
public:
    // The odd fractions make sure that positions come out whole only if the layout rounds them. At
    // level 0 the ascent is 16.37, the descent 4.41 and the axis height 0.3 × 16 + 0.29 = 5.09.
    double ascent(int level) const override { return kAscent[level] + 0.37; }
    double descent(int level) const override { return kDescent[level] + 0.41; }
    double axisHeight(int level) const override { return 0.3 * kAscent[level] + 0.29; }
};

// Parses and lays out in one step, without a given width. Tests that need a width to centre in
// call fml::layOut themselves.
fml::FormulaLayout layOut(std::string_view markup, const fml::TextMetrics& metrics = FixedMetrics()) {
    return fml::layOut(fml::parseFormula(markup), metrics);
}

// Finds the first run with exactly this text, so a test should use a different text for each piece
// it looks up. The exception fails the test at once when there is none. The reference points into
// the layout, which has to outlive it.
const fml::TextRun& run(const fml::FormulaLayout& layout, std::string_view text) {
    const auto& texts = layout.commands.texts;
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const fml::TextRun& r) { return r.text == text; });
    if (found == texts.end()) throw std::runtime_error("no text run \"" + std::string(text) + "\"");
    return *found;
}

// Where a text run's characters reach, in the fixed metrics.
struct Extent {
    // Vertical positions grow downwards, so top is the smaller number.
    double left, right, top, bottom;
};

// Right only for layouts made with FixedMetrics, since it measures again with those. One character
// at level 1 with its baseline at 16 reaches from 16 - 11 = 5 down to 16 + 3 = 19.
Extent extent(const fml::TextRun& r) {
    const FixedMetrics metrics;
    return {r.baselineStart.x, r.baselineStart.x + metrics.width(r.text, r.level),
            r.baselineStart.y - metrics.ascent(r.level), r.baselineStart.y + metrics.descent(r.level)};
}

double centre(const Extent& e) { return (e.left + e.right) / 2; }

TEST(LayingOutText, PlainLineIsOneRunMeasuredWhole) {
    const fml::FormulaLayout layout = layOut("电感 = 1");
    ASSERT_EQ(layout.commands.texts.size(), 1u);
    EXPECT_EQ(layout.commands.texts[0].baselineStart.x, 0);
    EXPECT_EQ(layout.commands.texts[0].baselineStart.y, 16);
    // Six characters of 10. The baseline lies one ascent, 16, below the top, and the descent of 4
    // brings the height to 20.
    EXPECT_EQ(layout.width, 60);
    EXPECT_EQ(layout.height, 20);
    EXPECT_EQ(layout.baseline, 16);
}

TEST(LayingOutAFraction, CentresNumeratorOverBarOverDenominator) {
    const fml::FormulaLayout layout = layOut("x = \\frac{ab}{abcd}");
    ASSERT_EQ(layout.commands.bars.size(), 1u);
    const fml::Bar& bar = layout.commands.bars[0];
    const Extent numerator = extent(run(layout, "ab"));
    const Extent denominator = extent(run(layout, "abcd"));
    const Extent lead = extent(run(layout, "x = "));

    EXPECT_GT(bar.width, denominator.right - denominator.left);  // reaches past the wider part
    EXPECT_GE(bar.x, lead.right);
    EXPECT_LT(bar.x, denominator.left);
    EXPECT_GT(bar.x + bar.width, denominator.right);
    EXPECT_DOUBLE_EQ(centre(numerator), bar.x + bar.width / 2);
    EXPECT_DOUBLE_EQ(centre(denominator), bar.x + bar.width / 2);
    // The parts may touch the bar but not cross it.
    EXPECT_LE(numerator.bottom, bar.y);
    EXPECT_GE(denominator.top, bar.y + bar.height);
    // the bar sits above the baseline of the text beside it, where a minus would
    const double baseline = run(layout, "x = ").baselineStart.y;
    EXPECT_LT(bar.y + bar.height, baseline);
    EXPECT_GT(bar.y, lead.top);
    // The formula ends where the bar does, with no margin added after the fraction.
    EXPECT_DOUBLE_EQ(layout.width, bar.x + bar.width);
    EXPECT_GE(layout.height, denominator.bottom);
    EXPECT_GE(numerator.top, 0);
}

TEST(LayingOutAFraction, NarrowerDenominatorIsCentredToo) {
    const fml::FormulaLayout layout = layOut("\\frac{abcdef}{a}");
    const fml::Bar& bar = layout.commands.bars.at(0);
    EXPECT_DOUBLE_EQ(centre(extent(run(layout, "a"))), bar.x + bar.width / 2);
    // The numerator is now the wider part, six characters of 10, and the bar must reach past it.
    EXPECT_GT(bar.width, 60);
}

TEST(LayingOutScripts, SuperscriptIsRaisedAndSmallerSubscriptLowered) {
    const fml::FormulaLayout layout = layOut("N^{2} L_{p}");
    const fml::TextRun& base = run(layout, "N");
    const fml::TextRun& sup = run(layout, "2");
    const fml::TextRun& sub = run(layout, "p");
    EXPECT_EQ(sup.level, 1);
    EXPECT_EQ(sub.level, 1);
    EXPECT_LT(sup.baselineStart.y, base.baselineStart.y);
    EXPECT_GT(sub.baselineStart.y, base.baselineStart.y);
    EXPECT_GE(sup.baselineStart.x, extent(base).right);
    // L was taken out of the run " L" as the base of its subscript, so it can be looked up alone.
    EXPECT_GE(run(layout, "L").baselineStart.x, extent(sup).right);
}

TEST(LayingOutScripts, BothScriptsShareAColumnWithoutTouching) {
    const fml::FormulaLayout layout = layOut("x_{1}^{2}");
    const Extent sub = extent(run(layout, "1"));
    const Extent sup = extent(run(layout, "2"));
    // Both scripts start at the same x, whatever their widths.
    EXPECT_EQ(sub.left, sup.left);
    // what stands on the superscript's baseline clears the whole subscript
    EXPECT_LE(run(layout, "2").baselineStart.y, sub.top);
}

TEST(LayingOutScripts, ScriptsOfScriptsShrinkToTheSmallestLevel) {
    const fml::FormulaLayout layout = layOut("a^{b^{c^{d}}}");
    // The levels run 0, 1, 2, 2 from a to d: a third nesting stays at level 2, the last one the
    // metrics have.
    EXPECT_EQ(run(layout, "b").level, 1);
    EXPECT_EQ(run(layout, "c").level, 2);
    EXPECT_EQ(run(layout, "d").level, 2);
}

TEST(LayingOutScripts, SuperscriptOfAFractionRisesToItsTop) {
    const fml::FormulaLayout layout = layOut("\\frac{a}{b}^{2}");
    // A superscript normally rises from the baseline of its base. For a fraction it has to go
    // higher than the numerator's own baseline, or it would stand beside the bar.
    EXPECT_LT(run(layout, "2").baselineStart.y, run(layout, "a").baselineStart.y);
}

// Full-width closing brackets with their ink in the left part of the square, as
// fonts set them; every other character's ink fills its advance.
class FullWidthInkMetrics : public FixedMetrics {
public:
    fml::InkSpan ink(std::string_view character, int level) const override {
        const double advance = width(character, level);
        if (character == "）" || character == "】" || character == "》") return {1, 0.4 * advance};
        return {0, advance};
    }
};

struct BracketCase {
    const char* markup;
    const char* bracket;  // the text run that ends in the bracket
    const char* script;
};

class ScriptAfterAFullWidthBracket : public testing::TestWithParam<BracketCase> {};

TEST_P(ScriptAfterAFullWidthBracket, StandsByTheBracketsInk) {
    const fml::FormulaLayout layout = layOut(GetParam().markup, FullWidthInkMetrics());
    const Extent bracket = extent(run(layout, GetParam().bracket));
    const double inkRight = bracket.right - 0.6 * FixedMetrics::kWidth[0];
    const double scriptLeft = run(layout, GetParam().script).baselineStart.x;
    EXPECT_GE(scriptLeft, inkRight) << GetParam().markup;
    EXPECT_LE(scriptLeft, inkRight + 2) << GetParam().markup;  // the gap after any base
}

INSTANTIATE_TEST_SUITE_P(Brackets, ScriptAfterAFullWidthBracket, testing::Values(
    BracketCase{"（a-b）^2", "）", "2"},
    BracketCase{"x = （a-b）^{2}*N", "）", "2"},
    BracketCase{"【a】_1", "】", "1"},
    BracketCase{"《a》_1^2", "》", "2"},
    BracketCase{"《a》_1^2", "》", "1"},
    BracketCase{"{（a-b）}^2", "（a-b）", "2"},
    BracketCase{"\\heading （a）^2", "）", "2"}));

TEST(LayingOutScripts, TextAfterABracketsScriptFollowsTheScript) {
    const fml::FormulaLayout layout = layOut("（a）^2b", FullWidthInkMetrics());
    EXPECT_DOUBLE_EQ(run(layout, "b").baselineStart.x, extent(run(layout, "2")).right);
    // nearer than a script set past the bracket's blank would leave it
    EXPECT_LT(run(layout, "b").baselineStart.x, extent(run(layout, "）")).right + FixedMetrics::kWidth[1]);
}

// Other characters keep their blank: the script starts past the advance.
TEST(LayingOutScripts, ScriptAfterOtherCharactersStartsPastTheirAdvance) {
    for (const char* markup : {"a^2", "(a)^2", "（a）。^2", "（a）)^2"}) {
        const fml::FormulaLayout layout = layOut(markup, FullWidthInkMetrics());
        const fml::TextRun& script = run(layout, "2");
        double baseRight = 0;
        for (const fml::TextRun& r : layout.commands.texts)
            if (&r != &script) baseRight = std::max(baseRight, extent(r).right);
        EXPECT_GT(script.baselineStart.x, baseRight) << markup;
    }
}

TEST(LayingOutARoot, SignAndOverbarCoverTheRadicand) {
    const fml::FormulaLayout layout = layOut("\\sqrt{x+1}");
    ASSERT_EQ(layout.commands.strokes.size(), 1u);
    ASSERT_EQ(layout.commands.bars.size(), 1u);
    const Extent radicand = extent(run(layout, "x+1"));
    const fml::Bar& overbar = layout.commands.bars[0];
    const std::vector<fml::Point>& sign = layout.commands.strokes[0].points;

    EXPECT_LE(overbar.x, radicand.left);
    EXPECT_GE(overbar.x + overbar.width, radicand.right);
    EXPECT_LT(overbar.y + overbar.height, radicand.top);
    // The largest y is the lowest point, the foot of the sign, which must stand left of the
    // radicand and reach at least its baseline.
    const auto lowest = std::max_element(sign.begin(), sign.end(),
                                         [](const fml::Point& a, const fml::Point& b) { return a.y < b.y; });
    EXPECT_LT(lowest->x, radicand.left);
    EXPECT_GE(lowest->y, run(layout, "x+1").baselineStart.y);
    EXPECT_DOUBLE_EQ(sign.back().x, overbar.x);  // the long stroke meets the overbar
    // The stroke may end anywhere within the thickness of the bar, so the tolerance is the bar's
    // height.
    EXPECT_NEAR(sign.back().y, overbar.y, overbar.height);
}

TEST(LayingOutARoot, GrowsWithATallRadicand) {
    const fml::FormulaLayout plain = layOut("\\sqrt{x}");
    const fml::FormulaLayout tall = layOut("\\sqrt{\\frac{x}{y}}");
    EXPECT_GT(tall.height, plain.height + 10);
    // This markup gives two bars, and the check relies on the overbar being the last. The
    // fraction's own bar lies below x and would fail it.
    EXPECT_LT(tall.commands.bars.back().y + tall.commands.bars.back().height, extent(run(tall, "x")).top);
}

TEST(LayingOutParentheses, GrowAroundAFraction) {
    const fml::FormulaLayout layout = layOut("(\\frac{a}{b})");
    ASSERT_EQ(layout.commands.strokes.size(), 2u);
    const Extent numerator = extent(run(layout, "a"));
    const Extent denominator = extent(run(layout, "b"));
    // The points of each parenthesis run from top to bottom, so the first and last are its two
    // ends. The left one is drawn first.
    for (const fml::Stroke& paren : layout.commands.strokes) {
        EXPECT_LE(paren.points.front().y, numerator.top);
        EXPECT_GE(paren.points.back().y, denominator.bottom);
    }
    EXPECT_LT(layout.commands.strokes[0].points.front().x, numerator.left);
    EXPECT_GT(layout.commands.strokes[1].points.front().x, numerator.right);
}

// Text parentheses with their bowls away from the text: "(" inked over 2..7 of
// its 10, ")" over 3..8.
class ParenthesisInkMetrics : public FixedMetrics {
public:
    fml::InkSpan ink(std::string_view character, int level) const override {
        const double advance = width(character, level);
        if (character == "(") return {0.2 * advance, 0.7 * advance};
        if (character == ")") return {0.3 * advance, 0.8 * advance};
        return {0, advance};
    }
    // What the text parentheses leave between the inner edge of their bowl,
    // one stroke in from its outer edge, and the text inside.
    static double roomInsideOpening(double stroke) { return kWidth[0] - 0.2 * kWidth[0] - stroke; }
    static double roomInsideClosing(double stroke) { return 0.8 * kWidth[0] - stroke; }
};

struct InkEdges {
    double left, right;
};

InkEdges inkOf(const fml::Stroke& stroke) {
    InkEdges edges{stroke.points.front().x, stroke.points.front().x};
    for (const fml::Point& point : stroke.points) {
        edges.left = std::min(edges.left, point.x - stroke.width / 2);
        edges.right = std::max(edges.right, point.x + stroke.width / 2);
    }
    return edges;
}

struct RoomCase {
    const char* markup;
    const char* first;  // the text at the content's left edge, beside the tips
    const char* last;   // at its right edge
};

class RoomInsideATallParenthesis : public testing::TestWithParam<RoomCase> {};

// Its tips come nearest the content's text, which keeps from them the room a
// text parenthesis leaves beside its bowl.
TEST_P(RoomInsideATallParenthesis, IsThatOfATextParenthesis) {
    const fml::FormulaLayout layout = layOut(GetParam().markup, ParenthesisInkMetrics());
    ASSERT_EQ(layout.commands.strokes.size(), 2u);
    const fml::Stroke& opening = layout.commands.strokes[0];
    const fml::Stroke& closing = layout.commands.strokes[1];
    const double left = extent(run(layout, GetParam().first)).left;
    const double right = extent(run(layout, GetParam().last)).right;
    EXPECT_NEAR(left - inkOf(opening).right, ParenthesisInkMetrics::roomInsideOpening(opening.width), 1e-9)
        << GetParam().markup;
    EXPECT_NEAR(inkOf(closing).left - right, ParenthesisInkMetrics::roomInsideClosing(closing.width), 1e-9)
        << GetParam().markup;
}

INSTANTIATE_TEST_SUITE_P(Contents, RoomInsideATallParenthesis, testing::Values(
    // the wider part of a fraction reaches to its bar's overhang
    RoomCase{"(\\frac{a}{bcd})", "bcd", "bcd"},
    RoomCase{"x = (\\frac{abcd}{b})^{0.5}", "abcd", "abcd"},
    RoomCase{"(a\\frac{b}{c}d)", "a", "d"}));

TEST(LayingOutParentheses, AroundTextStayText) {
    const fml::FormulaLayout layout = layOut("(ab^{2})");
    // A script does not make the content tall enough for drawn parentheses. They stay characters,
    // each in a text run of its own.
    EXPECT_TRUE(layout.commands.strokes.empty());
    EXPECT_EQ(layout.commands.texts.front().text, "(");
    EXPECT_EQ(layout.commands.texts.back().text, ")");
}

TEST(LayingOutLines, StackTopToBottom) {
    const fml::FormulaLayout layout = layOut("a\n\\frac{b}{c}\n\nd");
    const Extent a = extent(run(layout, "a"));
    const Extent b = extent(run(layout, "b"));
    const Extent c = extent(run(layout, "c"));
    const Extent d = extent(run(layout, "d"));
    EXPECT_LT(a.bottom, b.top);
    EXPECT_LT(c.bottom + 20, d.top);  // the empty line keeps its height
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(d.left, 0);
    // The baseline of the whole layout is that of its first line, however many follow.
    EXPECT_EQ(layout.baseline, run(layout, "a").baselineStart.y);
    // The height ends with the last line, with no gap added below it.
    EXPECT_EQ(layout.height, d.bottom);
}

TEST(LayingOutLines, WidthIsTheWidestLine) {
    EXPECT_EQ(layOut("ab\nabcdef\nabc").width, 60);
}

TEST(LayingOutLines, CentredLineIsCentredAcrossTheGivenWidth) {
    const fml::FormulaLayout layout = fml::layOut(fml::parseFormula("\\centre ab\nabcd"), FixedMetrics(), 101);
    EXPECT_EQ(run(layout, "ab").baselineStart.x, 41);  // (101 - 20) / 2, rounded to a whole unit
    EXPECT_EQ(run(layout, "abcd").baselineStart.x, 0);
    // The width is what the drawing reaches, 41 + 20 = 61, not the 101 it was given to centre in.
    EXPECT_EQ(layout.width, 61);
}

TEST(LayingOutLines, CentredLineWithoutAWidthIsCentredOverTheWidestLine) {
    const fml::FormulaLayout layout = layOut("\\centre \\frac{1}{ab}\nabcdefgh\n\\centre abcdefghij");
    const fml::Bar& bar = layout.commands.bars.at(0);
    // The widest line has ten characters, 100 units, so the middle is at 50 and that line itself
    // starts at 0 although it is centred too.
    EXPECT_DOUBLE_EQ(bar.x + bar.width / 2, 50);
    EXPECT_EQ(run(layout, "abcdefgh").baselineStart.x, 0);
    EXPECT_EQ(run(layout, "abcdefghij").baselineStart.x, 0);
    EXPECT_EQ(layout.width, 100);
}

// Bold text runs wider: the heading is measured in the bold face it is drawn in.
class BoldWiderMetrics : public FixedMetrics {
public:
    // At level 0 a bold character is 15 wide instead of 10, so positions reveal which face was
    // measured.
    double boldWidth(std::string_view utf8, int level) const override { return width(utf8, level) * 1.5; }
};

TEST(LayingOutLines, HeadingIsSetInTheBoldFace) {
    const fml::FormulaLayout layout = layOut("\\heading 分压 x_{1}\nR1", BoldWiderMetrics());
    // The run keeps its trailing blank, because x was split off as the base of the subscript.
    EXPECT_TRUE(run(layout, "分压 ").bold);
    EXPECT_TRUE(run(layout, "x").bold);
    EXPECT_TRUE(run(layout, "1").bold);  // its scripts too
    EXPECT_FALSE(run(layout, "R1").bold);
    EXPECT_EQ(run(layout, "x").baselineStart.x, 45);  // after three bold characters of 15
    EXPECT_EQ(run(layout, "R1").baselineStart.x, 0);
}

TEST(LayingOutLines, CentredHeadingIsCentredByItsBoldWidth) {
    const fml::FormulaLayout layout =
        fml::layOut(fml::parseFormula("\\heading\\centre 分压验证"), BoldWiderMetrics(), 100);
    // Four bold characters are 60 wide, so the line starts at (100 - 60) / 2 = 20. Measured in the
    // regular face it would start at 30.
    EXPECT_EQ(run(layout, "分压验证").baselineStart.x, 20);
}

TEST(LayingOut, KeepsBaselinesAndBarsOnWholeUnitsWhateverTheFont) {
    // The markup nests a root, scripts and a fraction in parentheses inside another fraction, so
    // that rounding at one level could be upset by the next.
    const fml::FormulaLayout layout =
        layOut("V_{ac} = \\frac{\\sqrt{x^{2}}}{(\\frac{a_{1}}{b})}\nL_{p}^{2}", FractionalMetrics());
    ASSERT_FALSE(layout.commands.bars.empty());
    for (const fml::TextRun& r : layout.commands.texts)
        EXPECT_EQ(r.baselineStart.y, std::round(r.baselineStart.y)) << r.text;
    for (const fml::Bar& bar : layout.commands.bars) {
        EXPECT_EQ(bar.y, std::round(bar.y));
        EXPECT_EQ(bar.height, std::round(bar.height));
        // A thin bar must not be rounded down to nothing.
        EXPECT_GE(bar.height, 1);
    }
}

TEST(LayingOut, EmptyMarkupDrawsNothing) {
    const fml::FormulaLayout layout = layOut("");
    EXPECT_TRUE(layout.commands.empty());
    EXPECT_EQ(layout.width, 0);
    EXPECT_EQ(layout.height, 0);
}

// Whatever the markup, a layout of finite size comes back and shows something.
class LayingOutMalformedMarkup : public testing::TestWithParam<std::string> {};

// Asks only for a finite size, a height and at least one thing drawn, since the exact look of
// broken markup is not fixed.
TEST_P(LayingOutMalformedMarkup, ShowsSomethingWithoutFailing) {
    const fml::FormulaLayout layout = layOut(GetParam());
    EXPECT_FALSE(layout.commands.empty());
    EXPECT_TRUE(std::isfinite(layout.width) && std::isfinite(layout.height));
    EXPECT_GT(layout.height, 0);
}

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Besides unfinished commands and braces there are bytes that are not valid UTF-8: ones that never
// occur in it, a character cut short, and a lead byte followed by a plain letter. The repeated
// pieces nest thousands deep, so parsing and layout must not use up the stack on them.
INSTANTIATE_TEST_SUITE_P(Inputs, LayingOutMalformedMarkup, testing::Values(
    "{ab", "ab}", "a\\", "\\", "\\frac{a}", "\\frac", "\\sqrt", "\\sqrt{", "((((", "))))", "x^^_", "_", "}{",
    "\\frac{}{}", "\\centre\\frac", "\\heading\\centre\\heading}", "\xFF\xFE", "\xE7\x94", "a\xE7" "b", "\\\xE7\x94\xB5",
    repeated("{", 5000), repeated("(", 5000), repeated("\\sqrt{", 5000), repeated("\\frac{a}", 3000),
    repeated("x^", 5000), repeated("\\heading\\centre", 5000), "x" + repeated("^2", 5000), repeated("(\\frac{a}{b}", 2000)));

}  // namespace
