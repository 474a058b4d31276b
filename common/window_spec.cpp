#include "common/window_spec.h"

namespace kovarel {

namespace {

ControlSpec control(ControlKind kind, std::string name, Rect rect, std::string text) {
    ControlSpec spec;
    spec.kind = kind;
    spec.name = std::move(name);
    spec.rect = rect;
    spec.text = std::move(text);
    return spec;
}

ControlSpec field(std::string name, Rect rect, std::string text, Role role) {
    ControlSpec spec = control(ControlKind::NumberField, std::move(name), rect, std::move(text));
    spec.role = role;
    return spec;
}

}  // namespace

ControlSpec label(std::string name, Rect rect, std::string caption) {
    return control(ControlKind::Label, std::move(name), rect, std::move(caption));
}

ControlSpec inputField(std::string name, Rect rect, std::string designText) {
    return field(std::move(name), rect, std::move(designText), Role::Input);
}

ControlSpec outputField(std::string name, Rect rect, std::string blankText) {
    return field(std::move(name), rect, std::move(blankText), Role::Output);
}

ControlSpec carriedField(std::string name, Rect rect, std::string designText) {
    return field(std::move(name), rect, std::move(designText), Role::Carried);
}

ControlSpec button(std::string name, Rect rect, std::string caption, ButtonAction action) {
    ControlSpec spec = control(ControlKind::Button, std::move(name), rect, std::move(caption));
    spec.action = action;
    return spec;
}

// The empty name is what WindowKindRegistration looks for when it names buttons.
ControlSpec calculateButton(Rect rect) { return button("", rect, "计算", ButtonAction::Calculate); }

ControlSpec comboBox(std::string name, Rect rect, std::vector<std::string> items) {
    ControlSpec spec = control(ControlKind::ComboBox, std::move(name), rect, "");
    spec.items = std::move(items);
    return spec;
}

ControlSpec option(std::string name, Rect rect, std::string caption) {
    return control(ControlKind::Option, std::move(name), rect, std::move(caption));
}

ControlSpec picture(std::string name, Rect rect, std::string extension) {
    ControlSpec spec = control(ControlKind::Picture, std::move(name), rect, "");
    spec.asset = std::move(extension);
    return spec;
}

ControlSpec line(std::string name, int x1, int y1, int x2, int y2) {
    // Width and height are signed offsets to the second end: a line from (10, 50) to (110, 20)
    // gets width 100 and height -30.
    return control(ControlKind::Line, std::move(name), Rect{x1, y1, x2 - x1, y2 - y1}, "");
}

std::vector<ControlSpec> fieldRows(const RowLayout& layout, const std::vector<FieldRow>& rows) {
    std::vector<ControlSpec> controls;
    int y = layout.top;
    for (const FieldRow& row : rows) {
        // The caption starts 4 lower than its field and is 4 shorter, so both end level. With top
        // 40 and the default height and pitch, the field spans 40 to 65, the caption 44 to 65, and
        // the next row starts at 72.
        controls.push_back(label(row.label.empty() ? "Caption" + row.name : row.label,
                                 {layout.captionX, y + 4, layout.captionWidth, layout.height - 4}, row.caption));
        controls.push_back(field(row.name, {layout.fieldX, y, layout.fieldWidth, layout.height}, row.text, row.role));
        y += layout.pitch;
    }
    return controls;
}

// For first 5, box {10, 20, 100, 50} and titleWidth 30, Line5 runs along the top from (40, 20) to
// (110, 20), Line6 down the right side to (110, 70), Line7 along the bottom and Line8 down the
// left.
std::vector<ControlSpec> frameLines(int first, Rect box, int titleWidth) {
    const int left = box.x, top = box.y, right = box.x + box.width, bottom = box.y + box.height;
    auto name = [first](int offset) { return "Line" + std::to_string(first + offset); };
    return {line(name(0), left + titleWidth, top, right, top), line(name(1), right, top, right, bottom),
            line(name(2), left, bottom, right, bottom), line(name(3), left, top, left, bottom)};
}

std::string pictureResource(const WindowSpec& window, const ControlSpec& picture) {
    const std::string& assetWindow = picture.assetWindow.empty() ? window.name : picture.assetWindow;
    return ":/assets/" + assetWindow + "/" + picture.name + "." + picture.asset;
}

// Taking the second list by value lets its strings be moved out without touching a list the caller
// keeps.
void add(std::vector<ControlSpec>& controls, std::vector<ControlSpec> more) {
    controls.insert(controls.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace kovarel
