// The page `hlsj`: the choice of the converter class, forward or flyback, each
// option with a description of the topologies it covers.

#include "common/window.h"
#include "loop/navigation.h"

namespace kovarel::loop {

namespace {

WindowKind classChoiceWindow() {
    WindowKind kind = loopWindow({
        .name = "hlsj",
        .caption = "选择环路",
        .clientWidth = 436,
        .clientHeight = 297,
        .controls = {
            label("Label3", {16, 12, 220, 20}, "请选择你的电路形式").font(12),
            option("Option1", {32, 44, 18, 20}, ""),
            label("Label1", {54, 46, 260, 18}, "电压型控制正激式变换器").font(10.5),
            option("Option2", {32, 72, 18, 20}, ""),
            label("Label2", {54, 74, 260, 18}, "电压型控制反激式变换器").font(10.5),
            picture("Image1", {32, 108, 360, 120}, "txt").font(10.5),
            picture("Image2", {32, 108, 360, 120}, "txt").font(10.5),
            button("Command1", {264, 256, 73, 25}, "上一步"),
            button("Command2", {348, 256, 73, 25}, "下一步"),
        },
    });
    showPicturesByOption(kind, {{"Option1", {"Image1"}}, {"Option2", {"Image2"}}});
    kind.load = [](Window& page) {
        page.setShown("Image2", false);
        page.setShown("Image1", false);
        page.select("Option1");
    };
    return kind;
}

const WindowKindRegistration registration{classChoiceWindow()};

}  // namespace

}  // namespace kovarel::loop
