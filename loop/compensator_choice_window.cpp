// The page `sjbchl`: the choice of the compensation network, each of the four
// types with its description and the circuit of its error amplifier. Its hidden
// field holds which control-to-output page led here, for its "上一步".

#include "common/window.h"
#include "loop/design_path.h"
#include "loop/navigation.h"

namespace kovarel::loop {

namespace {

constexpr Rect kDescription{24, 126, 360, 88};
constexpr Rect kCircuit{24, 218, 278, 209};

WindowKind compensatorChoiceWindow() {
    WindowKind kind = loopWindow({
        .name = std::string(kCompensatorChoice),
        .caption = "设计补偿环路",
        .clientWidth = 407,
        .clientHeight = 433,
        .controls = {
            label("Label1", {16, 10, 120, 20}, "选择补偿器").font(12),
            option("Option1", {24, 36, 360, 20}, "单极点补偿器").font(10.5),
            option("Option2", {24, 58, 360, 20}, "具有带宽增益限制的单极点补偿器").font(10.5),
            option("Option3", {24, 80, 360, 20}, "零点--极点补偿器").font(10.5),
            option("Option4", {24, 102, 360, 20}, "双零点--双极点补偿器反激式变换器").font(10.5),
            picture("Image1", kDescription, "txt"),
            picture("Image2", kDescription, "txt"),
            picture("Image3", kDescription, "txt"),
            picture("Image4", kDescription, "txt"),
            picture("Image5", kCircuit, "svg"),
            picture("Image6", kCircuit, "svg"),
            picture("Image7", kCircuit, "svg"),
            picture("Image8", kCircuit, "svg"),
            outputField(std::string(kOriginMarker), {318, 330, 40, 20}, "").hidden(),
            button("Command1", {318, 362, 73, 25}, "上一步"),
            button("Command2", {318, 396, 73, 25}, "下一步"),
        },
    });
    showPicturesByOption(kind, {{"Option1", {"Image1", "Image5"}},
                                {"Option2", {"Image2", "Image6"}},
                                {"Option3", {"Image3", "Image7"}},
                                {"Option4", {"Image4", "Image8"}}});
    kind.load = [](Window& page) { page.select("Option1"); };
    return kind;
}

const WindowKindRegistration registration{compensatorChoiceWindow()};

}  // namespace

}  // namespace kovarel::loop
