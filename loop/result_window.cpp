// The result window `xsjg`, the end of the design path: when it loads it copies
// the control-to-output results of both converter classes and the compensator
// results of the chosen type, as the texts stand, and shows the rows of the
// chosen class. Its "关闭" ends the program.

#include "common/window.h"
#include "common/window_registry.h"
#include "loop/design_path.h"
#include "loop/navigation.h"

namespace kovarel::loop {

namespace {

// The caption picture's lines are 28 pixels apart from its top margin on; the
// fourth line is empty.
constexpr int kFirstLine = 37;
constexpr int kPitch = 28;
constexpr int kUnitX = 208;
constexpr int kFieldX = 236;

std::vector<ControlSpec> controls() {
    std::vector<ControlSpec> all{
        picture("Image1", {8, 0, 160, 34}, "txt").font(14, true),
        picture("Image2", {8, 34, 196, 204}, "txt").font(10.5),
    };
    // Rows 1 to 3 hold a field per class at nearly one place: the flyback
    // fields stand level with their caption lines, the forward class's fields of
    // rows 1 and 2 eight pixels higher. Fields 25 high on the 28-pixel pitch leave
    // 3 pixels between the rows of either class.
    struct Row {
        int line;
        const char* unitName;
        const char* unit;
        std::vector<std::pair<std::string_view, int>> fields;  // name, shift up or down from level
    };
    const ConverterClass& forward = kConverterClasses[0];
    const ConverterClass& flyback = kConverterClasses[1];
    const Row rows[] = {
        {0, "Label1", "db", {{forward.shownAs[0], -8}, {flyback.shownAs[0], 0}}},
        {1, "Label2", "Hz", {{forward.shownAs[1], -8}, {flyback.shownAs[1], 0}}},
        {2, "Label5", "Hz", {{forward.shownAs[2], 0}, {flyback.shownAs[2], 0}}},
        {4, "Label6", "db", {{kCompensatorShownAs[0], 0}}},
        {5, "Label3", "Hz", {{kCompensatorShownAs[1], 0}}},
        {6, "Label4", "Hz", {{kCompensatorShownAs[2], 0}}},
    };
    for (const Row& row : rows) {
        const int middle = kFirstLine + row.line * kPitch + kPitch / 2;
        all.push_back(label(row.unitName, {kUnitX, middle - 8, 26, 18}, row.unit));
        for (const auto& [name, shift] : row.fields)
            all.push_back(carriedField(std::string(name), {kFieldX, middle - 12 + shift, 97, 25}, ""));
    }
    all.push_back(button("Command1", {134, 238, 73, 25}, "关闭"));
    return all;
}

void copyTexts(const Window& from, const std::array<std::string_view, 3>& sources, Window& to,
               const std::array<std::string_view, 3>& targets) {
    for (std::size_t i = 0; i < sources.size(); ++i) to.setText(targets[i], from.text(sources[i]));
}

// Reading a page that was never opened creates it hidden, and its Load computes
// its results from the design defaults.
void gatherResults(Window& results) {
    WindowRegistry& windows = results.registry();
    for (const ConverterClass& converter : kConverterClasses)
        copyTexts(windows.touch(converter.page), converter.results, results, converter.shownAs);
    for (const ConverterClass& chosen : kConverterClasses) {
        if (!windows.touch(kClassChoice).isSelected(chosen.option)) continue;
        for (const ConverterClass& converter : kConverterClasses)
            for (std::string_view field : converter.shownAs) results.setShown(field, &converter == &chosen);
    }
    for (const CompensatorType& type : kCompensatorTypes)
        if (windows.touch(kCompensatorChoice).isSelected(type.option))
            copyTexts(windows.touch(type.page), type.results, results, kCompensatorShownAs);
}

WindowKind resultWindow() {
    WindowKind kind = loopWindow(
        {.name = "xsjg", .caption = "显示结果", .clientWidth = 342, .clientHeight = 268, .controls = controls()});
    kind.load = gatherResults;
    return kind;
}

const WindowKindRegistration registration{resultWindow()};

}  // namespace

}  // namespace kovarel::loop
