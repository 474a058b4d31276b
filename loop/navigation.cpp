#include "loop/navigation.h"

#include "common/number_text.h"
#include "common/window.h"
#include "common/window_registry.h"
#include "loop/design_path.h"

namespace kovarel::loop {

namespace {

constexpr std::string_view kStartWindow = "ks";
constexpr std::string_view kMainWindow = "Quelmar";
constexpr std::string_view kResultWindow = "xsjg";

// The branches of the design path follow the tables of classes and types, so
// that the pages they lead to are named once.
Route nextFromClassChoice() {
    Route route{kClassChoice, "Command2", {}};
    for (const ConverterClass& converter : kConverterClasses) {
        const Condition chosen = selected(kClassChoice, converter.option);
        route.steps.push_back(onlyIf(chosen, show(converter.page)));
        route.steps.push_back(onlyIf(chosen, hide(kClassChoice)));
    }
    return route;
}

Route backFromCompensatorChoice() {
    Route route{kCompensatorChoice, "Command1", {hide(kCompensatorChoice)}};
    for (const ConverterClass& converter : kConverterClasses)
        route.steps.push_back(onlyIf(markerReads(converter.marker), show(converter.page)));
    return route;
}

Route nextFromCompensatorChoice() {
    Route route{kCompensatorChoice, "Command2", {hide(kCompensatorChoice)}};
    for (const CompensatorType& type : kCompensatorTypes)
        route.steps.push_back(onlyIf(selected(kCompensatorChoice, type.option), show(type.page)));
    return route;
}

std::vector<Route> allRoutes() {
    std::vector<Route> all{
        {kMainWindow, "设计模式", {show(kClassChoice), hide(kMainWindow)}},
        {kMainWindow, "教学模式", {show("hlzs"), hide(kMainWindow)}},
        {kMainWindow, "退出", {show(kStartWindow), close(kMainWindow)}},
        {kClassChoice, "Command1", {show(kMainWindow), hide(kClassChoice)}},
        nextFromClassChoice(),
    };
    for (const ConverterClass& converter : kConverterClasses) {
        all.push_back({converter.page, "Command2", {hide(converter.page), show(kClassChoice)}});
        // Calculating comes first, so the result fields are current before the user moves on. From
        // `fjhlsj` the marker becomes 1, and Command1 on `sjbchl` then matches only that page.
        all.push_back({converter.page, "Command3",
                       {calculate(), show(kCompensatorChoice), setMarker(converter.marker), hide(converter.page)}});
    }
    all.push_back(backFromCompensatorChoice());
    all.push_back(nextFromCompensatorChoice());
    for (const CompensatorType& type : kCompensatorTypes) {
        Route next{type.page, "Command1", {hide(type.page), show(kResultWindow)}};
        // The result window copies the page's texts when it loads, so the calculation has to go in
        // front of the show.
        if (type.computes) next.steps.insert(next.steps.begin(), calculate());
        all.push_back(std::move(next));
        all.push_back({type.page, "Command2", {hide(type.page), show(kCompensatorChoice)}});
    }
    all.push_back({kResultWindow, "Command1", {endProgram()}});

    // The teaching pages, one after another, each with its way back.
    const std::vector<Route> teaching{
        {"hlzs", "Command1", {show(kMainWindow), hide("hlzs")}},
        {"hlzs", "Command2", {hide("hlzs"), show("zs1")}},
        {"zs1", "Command3", {hide("zs1"), show("hlzs")}},
        {"zs1", "Command1", {hide("zs1"), show("zs2")}},
        {"zs1", "Command2", {hide("zs1"), show(kMainWindow)}},
        {"zs2", "Command3", {hide("zs2"), show("zs1")}},
        {"zs2", "Command1", {hide("zs2"), show("zs3")}},
        {"zs2", "Command2", {hide("zs2"), show(kMainWindow)}},
        {"zs3", "Command3", {show("zs2"), hide("zs3")}},
        {"zs3", "Command2", {show(kMainWindow), hide("zs3")}},
    };
    all.insert(all.end(), teaching.begin(), teaching.end());
    return all;
}

bool holds(const Condition& condition, WindowRegistry& windows) {
    switch (condition.on) {
    case Condition::On::Selected:
        return windows.touch(condition.window).isSelected(condition.option);
    case Condition::On::MarkerReads: {
        const Value marker = readNumber(windows.touch(kCompensatorChoice).text(kOriginMarker).toStdString());
        return marker.isDefined() && marker.number() == condition.marker;
    }
    }
    return false;
}

// Takes one step of a route from the window whose control was clicked; each
// says whether the route goes on.
class StepTaker {
public:
    StepTaker(const Route& route, Window& from) : route_(route), from_(from), windows_(from.registry()) {}

    bool operator()(const WindowStep& step) const {
        take(windows_, step);
        return true;
    }
    bool operator()(const ConditionalStep& conditional) const {
        if (holds(conditional.when, windows_)) take(windows_, conditional.step);
        return true;
    }
    bool operator()(CalculatePage) const {
        from_.calculate(route_.control);
        return true;
    }
    bool operator()(SetMarker set) const {
        windows_.touch(kCompensatorChoice).setText(kOriginMarker, QString::fromStdString(writeNumber(set.marker)));
        return true;
    }
    bool operator()(EndProgram) const {
        windows_.end();
        return false;
    }

private:
    const Route& route_;
    Window& from_;
    WindowRegistry& windows_;
};

// The visibility test must follow the close, or the closing window itself could count as visible.
// The registry is fetched beforehand, so nothing after the close goes through `window`.
void closeLeavingStartWindow(Window& window) {
    WindowRegistry& windows = window.registry();
    windows.close(window.name());
    if (!windows.anyVisible()) windows.show(kStartWindow);
}

}  // namespace

Condition selected(std::string_view window, std::string_view option) {
    return Condition{Condition::On::Selected, window, option, 0};
}
Condition markerReads(int marker) { return Condition{Condition::On::MarkerReads, {}, {}, marker}; }

ConditionalStep onlyIf(Condition condition, WindowStep step) { return {condition, std::move(step)}; }
Step calculate() { return CalculatePage{}; }
Step setMarker(int marker) { return SetMarker{marker}; }
Step endProgram() { return EndProgram{}; }

// Window kinds are built during static initialisation in several source files, whose order is not
// fixed. A local static is ready at the first call, and its elements stay in place for the
// handlers that refer to them.
const std::vector<Route>& routes() {
    static const std::vector<Route> all = allRoutes();
    return all;
}

void follow(const Route& route, Window& from) {
    const StepTaker takeStep{route, from};
    for (const Step& step : route.steps)
        if (!std::visit(takeStep, step)) return;
}

WindowKind loopWindow(WindowSpec spec) {
    WindowKind kind;
    spec.icon = Icon::Loop;
    kind.spec = std::move(spec);
    // Handlers keep a reference to their route, which is sound only because the table is never
    // changed or destroyed while windows are in use. If two routes named the same window and
    // control, the later one would win.
    for (const Route& route : routes())
        if (route.window == kind.spec.name)
            kind.clicks.insert_or_assign(std::string(route.control), [&route](Window& window) { follow(route, window); });
    kind.closeBox = closeLeavingStartWindow;
    return kind;
}

// Each handler holds its own copy of the table, but the names in it are views, so their text must
// outlive the window kind. Hiding runs last: a picture listed under both the clicked option and
// another ends up hidden.
void showPicturesByOption(WindowKind& kind, const std::vector<OptionPictures>& options) {
    for (const OptionPictures& chosen : options) {
        kind.clicks.insert_or_assign(std::string(chosen.option), [options, option = chosen.option](Window& window) {
            for (const OptionPictures& each : options)
                if (each.option == option)
                    for (std::string_view picture : each.pictures) window.setShown(picture, true);
            for (const OptionPictures& each : options)
                if (each.option != option)
                    for (std::string_view picture : each.pictures) window.setShown(picture, false);
        });
    }
}

}  // namespace kovarel::loop
