// The teaching pages `hlzs`, `zs1`, `zs2` and `zs3`: how a feedback loop is
// designed, in three steps, one page of text each; `zs1` also draws the loop
// as blocks. Their buttons lead forward, back and to the module's main window.

#include "loop/navigation.h"

namespace kovarel::loop {

namespace {

WindowKind teachingPage(std::string name, std::string caption, int width, int height, std::vector<ControlSpec> controls) {
    return loopWindow({.name = std::move(name), .caption = std::move(caption), .clientWidth = width,
                       .clientHeight = height, .controls = std::move(controls)});
}

// The three buttons of a page between others, left to right along the bottom.
std::vector<ControlSpec> backNextHome(int y) {
    return {button("Command3", {60, y, 73, 25}, "上一步"), button("Command1", {150, y, 73, 25}, "下一步"),
            button("Command2", {240, y, 97, 25}, "返回主菜单")};
}

const WindowKindRegistration preface{teachingPage("hlzs", "教学模式", 399, 350,
                                                  {picture("Image1", {20, 4, 360, 312}, "txt").font(10.5),
                                                   button("Command1", {226, 320, 73, 25}, "上一步"),
                                                   button("Command2", {310, 320, 73, 25}, "下一步")})};

std::vector<ControlSpec> stepOne() {
    std::vector<ControlSpec> controls{picture("Image2", {19, 4, 360, 229}, "txt").font(10.5),
                                      picture("Image1", {14, 238, 371, 138}, "svg")};
    add(controls, backNextHome(386));
    return controls;
}
const WindowKindRegistration first{teachingPage("zs1", "知识1", 398, 418, stepOne())};

std::vector<ControlSpec> stepTwo() {
    std::vector<ControlSpec> controls{picture("Image1", {20, 4, 360, 208}, "txt").font(10.5)};
    add(controls, backNextHome(240));
    return controls;
}
const WindowKindRegistration second{teachingPage("zs2", "知识2", 399, 277, stepTwo())};

const WindowKindRegistration third{teachingPage("zs3", "知识3", 391, 274,
                                                {picture("Image1", {16, 4, 360, 229}, "txt").font(10.5),
                                                 button("Command3", {100, 240, 73, 25}, "上一步"),
                                                 button("Command2", {196, 240, 97, 25}, "返回主菜单")})};

}  // namespace

}  // namespace kovarel::loop
