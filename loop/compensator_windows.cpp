// The compensator pages, one per network type: `补偿计算` (type 1), `bcjs2`,
// `bcjs3` and `bcjs4`. Each takes the gain, resistors (kOhm) and capacitors (uF)
// of its network; types 1 to 3 compute its gain, zero and pole into hidden
// fields, when the page loads and again at its "下一步 ". Type 4 only takes its
// entries. Formulas in compensator_formulas.cpp.

#include "common/window.h"
#include "loop/design_path.h"
#include "loop/navigation.h"

namespace kovarel::loop {

namespace {

constexpr int kFieldWidth = 121;
constexpr std::string_view kNextButton = "Command1";

RowLayout entryRows(int captionWidth) {
    return {.captionX = 12, .captionWidth = captionWidth, .fieldX = 12 + captionWidth, .fieldWidth = kFieldWidth, .top = 40};
}

// "上一步" on the left, "下一步 " (with its trailing blank) on the right.
std::vector<ControlSpec> stepButtons(const CompensatorType& type, int x, int y) {
    return {button("Command2", {x, y, 73, 25}, "上一步"),
            button(std::string(kNextButton), {x + 110, y, 73, 25}, "下一步 ",
                   type.computes ? ButtonAction::Calculate : ButtonAction::None)};
}

// The label "所用公式" with the formula pictures Image1, Image2, ... under it.
std::vector<ControlSpec> formulaColumn(int x, int y, int width, const std::vector<int>& heights) {
    std::vector<ControlSpec> column{label("Label2", {x, y, 100, 20}, "所用公式").font(12).inColour(kBlue)};
    y += 26;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        column.push_back(picture("Image" + std::to_string(i + 1), {x, y, width, heights[i]}, "fml").font(10.5));
        y += heights[i] + 4;
    }
    return column;
}

// The gain, zero and pole, with their captions: never shown, so they may stand
// anywhere; they stand below the client area.
std::vector<ControlSpec> hiddenResults(const CompensatorType& type, int x, int y) {
    std::vector<ControlSpec> results = fieldRows(
        {.captionX = x, .captionWidth = 40, .fieldX = x + 40, .fieldWidth = kFieldWidth, .top = y},
        {{std::string(type.results[0]), "db", "", Role::Output},
         {std::string(type.results[1]), "零点", "", Role::Output},
         {std::string(type.results[2]), "极点", "", Role::Output}});
    for (ControlSpec& control : results) control.hidden();
    return results;
}

WindowKind compensatorPage(const CompensatorType& type, std::string caption, int width, int height,
                           std::vector<ControlSpec> controls) {
    controls.insert(controls.begin(), label("Label1", {12, 10, 120, 20}, "请输入数值:").font(12));
    add(controls, hiddenResults(type, 12, height));
    WindowKind kind = loopWindow({.name = std::string(type.page), .caption = std::move(caption), .clientWidth = width,
                                  .clientHeight = height, .controls = std::move(controls)});
    if (type.computes) kind.load = [](Window& page) { page.calculate(kNextButton); };
    return kind;
}

const FieldRow kGain{"Text1", "误差放大器增益", "300"};
const FieldRow kR{"Text2", "R(K)", "1"};
const FieldRow kR1{"Text4", "R1(K)", "10"};

WindowKind singlePolePage() {
    const CompensatorType& type = kCompensatorTypes[0];
    std::vector<ControlSpec> controls = fieldRows(entryRows(130), {kGain, kR, {"Text3", "C(uF)", "560"}});
    add(controls, stepButtons(type, 40, 142));
    add(controls, formulaColumn(12, 180, 262, {32, 64}));
    return compensatorPage(type, "补偿计算1", 282, 346, std::move(controls));
}

WindowKind limitedSinglePolePage() {
    const CompensatorType& type = kCompensatorTypes[1];
    std::vector<ControlSpec> controls = fieldRows(entryRows(124), {kGain, kR, {"Text3", "C(uF)", "2"}, kR1});
    add(controls, stepButtons(type, 40, 174));
    add(controls, formulaColumn(12, 212, 255, {32, 64}));
    return compensatorPage(type, "补偿计算2", 275, 379, std::move(controls));
}

WindowKind zeroPolePage() {
    const CompensatorType& type = kCompensatorTypes[2];
    std::vector<ControlSpec> controls =
        fieldRows(entryRows(98), {kGain, kR, {"Text3", "C(uF)", "2"}, kR1, {"Text5", "C1(uF)", "2"}});
    add(controls, stepButtons(type, 24, 206));
    add(controls, formulaColumn(240, 10, 168, {32, 64, 64}));
    return compensatorPage(type, "补偿计算3", 415, 305, std::move(controls));
}

WindowKind doubleZeroPolePage() {
    const CompensatorType& type = kCompensatorTypes[3];
    std::vector<ControlSpec> controls = fieldRows(entryRows(130), {{"Text1", "误差放大器增益", ""},
                                                                   {"Text2", "R(K)", ""},
                                                                   {"Text3", "C(uF)", ""},
                                                                   {"Text4", "R1(K)", ""},
                                                                   {"Text5", "C1(uF)", ""},
                                                                   {"Text6", "R2(K)", ""},
                                                                   {"Text7", "C2(uF)", ""}});
    add(controls, stepButtons(type, 50, 282));
    return compensatorPage(type, "补偿计算4", 305, 385, std::move(controls));
}

const WindowKindRegistration type1{singlePolePage()};
const WindowKindRegistration type2{limitedSinglePolePage()};
const WindowKindRegistration type3{zeroPolePage()};
const WindowKindRegistration type4{doubleZeroPolePage()};

}  // namespace

}  // namespace kovarel::loop
