#pragma once

// Formula markup (.fml): the text form of a window's formula pictures, laid out
// into positioned draw commands without any dependence on a GUI toolkit.
//
// A file is UTF-8, one formula per line (an empty line leaves a line of space);
// text stands for itself, spaces included, so a caption is written as it reads:
//
//   初级电感量L_{p}(uH) = \frac{导通时间(us) × 最低交流输入 × 1.414}{初级电流峰值(A)}
//
//   \frac{N}{D}   fraction: N centred over a bar over D
//   \sqrt{X}      square root: radical sign with an overbar across X
//   x_{S} x^{S}   subscript, superscript, one size smaller; both may follow one
//                 base in either order (x_{1}^{2}). A single character needs no
//                 braces: x_1, N^2. After a full-width closing bracket (）, 】,
//                 》 and the like) they stand by the bracket's ink, not past the
//                 blank that the font leaves on its right: （a-b）^2
//   ( ... )       a matched pair grows with its content when that is taller than
//                 a line (a fraction inside), and leaves the content the room a
//                 text parenthesis leaves; otherwise it is plain text
//   { ... }       groups without showing anything, e.g. {a+b}^{2}
//   \{ \} \\ \_ \^ \( \)   the character itself; \( \) never grow nor pair
//
// A command's argument is a {group} or a single character; blanks before it are
// skipped. ∏, ×, √ and other symbols are written as themselves.
//
// A line may begin with commands that set the whole line, in either order, each
// once, followed by the rest of the line (blanks after each are skipped):
//
//   \centre 正文   the line is centred across the picture
//   \heading 标题  the line is a heading, in the bold face
//
// A first line that reads \serif chooses the faces, for sheets drawn the way
// printed formulas are: the ASCII text (Latin letters, digits, brackets, = and /,
// blanks and the other ASCII signs) in a Times-like serif, everything else
// (Chinese, ×, ∏, full-width signs) in the picture's Song face. Without it the
// whole formula is set in the picture's own font.
//
// Markup is never rejected: a brace left open is closed at the end of its line,
// a closing brace or parenthesis without a partner is text, an unknown command
// (\alpha) and a line command past the start of its line are text as written, a
// missing argument is empty, a script with no argument, or a second script of
// the same kind on one base, is text too.

#include <string>
#include <string_view>
#include <vector>

namespace kovarel::fml {

enum class NodeKind {
    Text,      // text: a run of characters
    Row,       // children side by side
    Fraction,  // children: numerator, denominator
    Root,      // children: radicand
    Scripts,   // children: base, subscript, superscript (an empty Row when absent)
    Parens,    // children: content between growing parentheses
    Centred,   // children: a line's content, centred across the picture
    Heading,   // children: a line's content, in the bold face
};

struct Node {
    NodeKind kind = NodeKind::Row;
    std::string text;
    std::vector<Node> children;
};

struct Formula {
    std::vector<Node> lines;  // each a Row
    bool latinSerif = false;  // the \serif choice of faces
};

Formula parseFormula(std::string_view markup);

// The lines of a UTF-8 text: a byte-order mark dropped, "\n" or "\r\n" ending
// each line, no line after a final line end.
std::vector<std::string_view> splitLines(std::string_view text);

// Under the \serif choice: the runs of a text that one face sets, in order.
enum class Face { Song, Serif };
struct FaceRun {
    std::string_view text;
    Face face = Face::Song;
};
std::vector<FaceRun> faceRuns(std::string_view utf8);

// A tree in one line, for tests and diagnostics: 'text', frac(N,D), sqrt(X),
// sub(B,S), sup(B,S), subsup(B,S,P), paren(X), centre(X), heading(X), {grouped
// row}; the children of a row are separated by blanks.
std::string describe(const Node& node);

// Size levels: 0 is the text size, each script one level smaller, down to the last.
inline constexpr int kSmallestLevel = 2;

// Where a character's ink lies along its advance, measured from the advance's start.
struct InkSpan {
    double left = 0, right = 0;
};

// How the drawing side measures text, per size level, in the units of the layout
// (pixels on screen). y grows downwards.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual double width(std::string_view utf8, int level) const = 0;
    // The ink of one character, which places scripts after full-width brackets
    // and the content of tall parentheses; by default it fills the advance.
    virtual InkSpan ink(std::string_view character, int level) const;
    // The width of the same text in the bold face of headings; by default as plain.
    virtual double boldWidth(std::string_view utf8, int level) const { return width(utf8, level); }
    virtual double ascent(int level) const = 0;
    virtual double descent(int level) const = 0;
    // Height above the baseline of the middle of a minus sign, where fraction
    // bars sit; by default estimated from ascent and descent.
    virtual double axisHeight(int level) const;
};

struct Point {
    double x = 0, y = 0;
};

struct TextRun {
    std::string text;
    Point baselineStart;  // left end of the baseline
    int level = 0;
    bool bold = false;  // a heading's text
};

// A filled rectangle: fraction bars and root overbars. Its top and height are
// whole units, so that on screen it covers whole pixel rows and draws sharp.
struct Bar {
    double x = 0, y = 0, width = 0, height = 0;
};

// An open polyline of the given pen width: radical signs and tall parentheses.
struct Stroke {
    std::vector<Point> points;
    double width = 1;
};

struct DrawCommands {
    std::vector<TextRun> texts;
    std::vector<Bar> bars;
    std::vector<Stroke> strokes;

    bool empty() const { return texts.empty() && bars.empty() && strokes.empty(); }
    // Adds the other's commands moved by (dx, dy).
    void append(DrawCommands other, double dx, double dy);
};

// Lines stacked from the top-left corner (0, 0) downwards; every text baseline
// falls on a whole unit. Centred lines are centred across `width`, or across the
// widest line where that is wider (so with no width, across the widest line).
struct FormulaLayout {
    DrawCommands commands;
    double width = 0, height = 0;
    double baseline = 0;  // of the first line
};

FormulaLayout layOut(const Formula& formula, const TextMetrics& metrics, double width = 0);

}  // namespace kovarel::fml
