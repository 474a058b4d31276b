// The control-to-output pages `sjms` (forward class) and `fjhlsj` (flyback): the
// power-stage values on the left over the converter with its loop, the formulas
// on the right. The gain, fp and fesr that they compute stay in hidden fields
// for the result window; each page computes them when it loads and again at
// its "下一步". Formulas in control_to_output_formulas.cpp.

#include "common/window.h"
#include "loop/navigation.h"

namespace kovarel::loop {

namespace {

constexpr RowLayout kLeftColumn{.captionX = 8, .captionWidth = 92, .fieldX = 100, .fieldWidth = 60, .top = 40, .pitch = 28};
constexpr RowLayout kRightColumn{.captionX = 172, .captionWidth = 92, .fieldX = 264, .fieldWidth = 60, .top = 40, .pitch = 28};
constexpr int kFormulasX = 336;
constexpr std::string_view kNextButton = "Command3";

// The three results, never shown, with their never-shown labels.
std::vector<ControlSpec> hiddenResults() {
    std::vector<ControlSpec> results =
        fieldRows({.captionX = kFormulasX, .captionWidth = 60, .fieldX = kFormulasX + 64, .fieldWidth = 120, .top = 300},
                  {{"Text7", "增益", "", Role::Output, "Label7"},
                   {"Text8", "fp", "", Role::Output, "Label8"},
                   {"Text9", "fesr", "", Role::Output, "Label9"}});
    for (ControlSpec& control : results) control.hidden();
    return results;
}

WindowKind controlToOutputPage(std::string name, std::string caption, int width, int height,
                               std::vector<FieldRow> left, std::vector<FieldRow> right) {
    const int formulaWidth = width - kFormulasX - 4;
    std::vector<ControlSpec> controls{picture("Image1", {8, 6, 320, 28}, "txt").font(12)};
    add(controls, fieldRows(kLeftColumn, left));
    add(controls, fieldRows(kRightColumn, right));
    add(controls, {
        label("Label12", {kFormulasX, 12, 100, 20}, "所用公式").font(12).inColour(kBlue),
        picture("Image3", {kFormulasX, 40, formulaWidth, 84}, "fml").font(10.5),
        picture("Image4", {kFormulasX, 130, formulaWidth, 70}, "fml").font(10.5),
        picture("Image5", {kFormulasX, 206, formulaWidth, 70}, "fml").font(10.5),
        picture("Image2", {8, 156, 325, 280}, "svg"),
        button("Command2", {width / 2 - 79, 438, 73, 25}, "上一步"),
        button(std::string(kNextButton), {width / 2 + 6, 438, 73, 25}, "下一步", ButtonAction::Calculate),
    });
    add(controls, hiddenResults());

    WindowKind kind = loopWindow({.name = std::move(name), .caption = std::move(caption), .clientWidth = width,
                                  .clientHeight = height, .controls = std::move(controls)});
    kind.load = [](Window& page) { page.calculate(kNextButton); };
    return kind;
}

// The transformer and the PWM stage, the same on both pages.
const std::vector<FieldRow> kSwitchingStage{{"Text1", "次级圈数(T)", "10"},
                                            {"Text2", "初级圈数(T)", "100"},
                                            {"Text3", "输入电压(V)", "300"},
                                            {"Text10", "三角波电压(V)", "1.7"}};

const WindowKindRegistration forward{controlToOutputPage("sjms", "正激环路设计", 656, 467, kSwitchingStage,
                                                         {{"Text4", "输出电感(uH)", "220"},
                                                          {"Text5", "输出电容(uF)", "860"},
                                                          {"Text6", "电容ESR(R)", "0.03"}})};

const WindowKindRegistration flyback{controlToOutputPage("fjhlsj", "反激设计模式", 665, 465, kSwitchingStage,
                                                         {{"Text11", "输出电压(V)", "3"},
                                                          {"Text4", "负载电阻(r)", "3"},
                                                          {"Text5", "输出电容(uF)", "470"},
                                                          {"Text6", "电容ESR(R)", "0.03"}})};

}  // namespace

}  // namespace kovarel::loop
