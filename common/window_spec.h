#pragma once

// A window described as plain data: caption, client size, frame, icon, font,
// menus and every control with its place, text and look. One builder turns a
// description into a real window, so a window's own code is its description
// plus the handlers that its buttons and menu items run.

#include <optional>
#include <string>
#include <vector>

namespace kovarel {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Rgb {
    int red = 0, green = 0, blue = 0;
};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kDialogGrey{214, 211, 206};  // the ground of the drawn formula sheets
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// An Option is an option button; all options of a window form one group, in
// which selecting one clears the others.
enum class ControlKind { Label, NumberField, Button, ComboBox, Picture, Line, Option };

// Who sets a number field's text: the user (input, starting from its design
// default), Calculate (output, blanked when the window loads), or the Load,
// copying from another window (carried).
enum class Role { None, Input, Output, Carried };

// What a button does when its window has no handler of its own for it.
enum class ButtonAction {
    None,
    Calculate,             // runs the window's registered formulas for this button
    Close,                 // closes the window; what was typed is lost
    CloseAndShowMainMenu,  // closes the window and shows the switching-supply main menu
};

struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    std::string name;  // control name and objectName; empty on an unnamed "计算" button
    Rect rect;         // for a line: x, y of one end, width and height to the other end
    std::string text;  // design text: caption, default, or the blank text of an output
    Role role = Role::None;
    ButtonAction action = ButtonAction::None;
    std::optional<double> points;  // font size; the window's own font when absent
    bool bold = false;
    std::optional<Rgb> colour;
    bool visible = true;
    bool enabled = true;
    std::vector<std::string> items;  // list of a combo box
    std::string asset;               // picture file extension: "svg", "fml" or "txt"
    std::string assetWindow;         // the window whose picture it shows; its own when empty
    std::optional<Rgb> ground;       // a picture's own background; transparent when absent
    bool dottedGrid = false;         // dots on the ground, as on the grid of a drawing sheet
    bool isClickable = false;        // a label whose Click runs its window's handler for it

    ControlSpec& font(double size, bool isBold = false) { points = size; bold = isBold; return *this; }
    ControlSpec& inColour(Rgb rgb) { colour = rgb; return *this; }
    ControlSpec& disabled() { enabled = false; return *this; }
    ControlSpec& hidden() { visible = false; return *this; }
    // A picture drawn on a ground of its own colour, optionally with a dotted grid.
    ControlSpec& onGround(Rgb rgb, bool dots = false) { ground = rgb; dottedGrid = dots; return *this; }
    // A label that answers a click like a button, under a pointing-hand cursor.
    ControlSpec& clickable() { isClickable = true; return *this; }
    // A picture that shows another window's asset, assets/<window>/<name>.<extension>.
    ControlSpec& fromAssetOf(std::string window) { assetWindow = std::move(window); return *this; }
};

ControlSpec label(std::string name, Rect rect, std::string caption);
ControlSpec inputField(std::string name, Rect rect, std::string designText);
ControlSpec outputField(std::string name, Rect rect, std::string blankText);
ControlSpec carriedField(std::string name, Rect rect, std::string designText);
ControlSpec button(std::string name, Rect rect, std::string caption, ButtonAction action = ButtonAction::None);
// A "计算" button; the builder names it (see lowestFreeCommandName).
ControlSpec calculateButton(Rect rect);
ControlSpec comboBox(std::string name, Rect rect, std::vector<std::string> items);
// An option button with its caption (possibly empty), none selected until the
// user or a handler selects one.
ControlSpec option(std::string name, Rect rect, std::string caption);
// Shown from assets/<window>/<name>.<extension>. A picture given its authored
// size is drawn one to one; placed partly outside the client area (a negative
// x or y, or beyond the right or lower edge) it is cut off at the window's edge,
// which is how a window shows only a part of a large drawing.
ControlSpec picture(std::string name, Rect rect, std::string extension);
ControlSpec line(std::string name, int x1, int y1, int x2, int y2);

// A field row as the calculator tables give it: caption, design text, role; for an
// output the text is the blank text that the Load writes. `label` names the
// caption label where the window's design numbers its labels on their own.
struct FieldRow {
    std::string name;
    std::string caption;
    std::string text;
    Role role = Role::Input;
    std::string label;
};

// Rows of a group: caption labels at captionX, fields at fieldX, the first row at
// top and each further row `pitch` lower. A caption label without a name of its
// own is named "Caption" + the field name; the fields are in row order, which is
// also their tab order.
struct RowLayout {
    int captionX = 0;
    int captionWidth = 0;
    int fieldX = 0;
    int fieldWidth = 0;
    int top = 0;
    int pitch = 32;
    int height = 25;
};
std::vector<ControlSpec> fieldRows(const RowLayout& layout, const std::vector<FieldRow>& rows);

struct MenuItemSpec {
    std::string name;
    std::string caption;
};

// A menu of the menu bar; one without items is a command of the bar itself.
struct MenuSpec {
    std::string name;
    std::string caption;
    std::vector<MenuItemSpec> items;
};

enum class Frame {
    Sizable,      // minimise and close buttons, a task-bar button (the start window)
    FixedDialog,  // close button only, not resizable, no task-bar button
};
enum class Icon { Program, Loop };

struct WindowSpec {
    std::string name;     // window name and objectName: "ks", "反激变压器"
    std::string caption;  // its own caption
    int clientWidth = 0;
    int clientHeight = 0;  // below the menu bar
    Frame frame = Frame::FixedDialog;
    Icon icon = Icon::Program;
    double points = 9;  // font of texts that name none
    std::vector<MenuSpec> menus;
    std::vector<ControlSpec> controls;
};

// The four lines "Line<first>" to "Line<first+3>" that frame a group of fields.
// A group titled on its frame's top-left corner leaves the top line's first
// `titleWidth` pixels to its title.
std::vector<ControlSpec> frameLines(int first, Rect box, int titleWidth = 0);

// The compiled-in file a picture of the window shows: ":/assets/<window>/<name>.<extension>",
// the window being the one whose asset it shows.
std::string pictureResource(const WindowSpec& window, const ControlSpec& picture);

// Appends controls (typically a group from fieldRows) to a window's list.
void add(std::vector<ControlSpec>& controls, std::vector<ControlSpec> more);

}  // namespace kovarel
