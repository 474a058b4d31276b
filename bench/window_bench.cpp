// Measures one thing per run and prints it, for scripts/bench to gather:
//
//   window_bench kinds                     every window of the catalogue, one a line
//   window_bench reads KIND                the windows that KIND's Load creates
//   window_bench loaded KIND               what KIND's Load changes in its window, one
//                                          change a line: a control shown (+NAME) or
//                                          hidden (-NAME), a field's text (=NAME<tab>TEXT)
//   window_bench open WAY KIND [READ...] [CHANGE...]
//                                          the start window shown, then KIND's first
//                                          open and its reopens, in ms; a bare copy
//                                          builds the windows READ at its first open
//                                          and makes the Load's changes itself
//   window_bench memory WAY                resident memory at start, after every
//                                          window has been opened and closed, one
//                                          after another, then with every window
//                                          open (created, hidden) and with every
//                                          window on screen, in kB
//   window_bench calculate                 each Calculate's time, in µs
//
// WAY "program" opens windows through the registry, as a menu item does; "bare"
// builds the plain-Qt copy of the same description, its pictures drawn live, and
// "pixmaps" the copy whose pictures are ready pixmaps. A window counts as open
// once it has been exposed and painted.

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bare_window.h"
#include "common/calculations.h"
#include "common/fonts.h"
#include "common/window.h"
#include "common/window_registry.h"

namespace {

using namespace kovarel;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Waits until the top-level window of a given name has been painted: its first
// paint event, and then the rest of that pass of the backing store, which has
// painted every child and flushed before a posted event is delivered.
class PaintWait : public QObject {
public:
    explicit PaintWait(QString window) : window_(std::move(window)) { qApp->installEventFilter(this); }
    ~PaintWait() override { qApp->removeEventFilter(this); }

    void wait() {
        while (!painted_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!posted_ && event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow() && object->objectName() == window_) {
            posted_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return false;
    }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        painted_ = true;
        return true;
    }

private:
    QString window_;
    bool posted_ = false;
    bool painted_ = false;
};

// Opens a window and returns the time from the call to its first paint done.
double timeToPainted(const std::string& name, const std::function<void()>& open) {
    PaintWait painted(QString::fromStdString(name));
    const Clock::time_point start = Clock::now();
    open();
    painted.wait();
    return millisecondsSince(start);
}

enum class Way { Program, Bare, Pixmaps, Unknown };

Way wayNamed(std::string_view name) {
    if (name == "program") return Way::Program;
    if (name == "bare") return Way::Bare;
    if (name == "pixmaps") return Way::Pixmaps;
    return Way::Unknown;
}

// Opens windows by name, any way, and closes them again.
class Opener {
public:
    explicit Opener(Way way)
        : bare_(way != Way::Program),
          pictures_(way == Way::Pixmaps ? bench::Pictures::Pixmaps : bench::Pictures::Live),
          windows_([] {}) {}

    // Created with its design values, not shown: open but hidden, as the
    // registry's touch leaves a window.
    QWidget& create(const std::string& name) {
        if (!bare_) return windows_.touch(name);
        auto& window = bareWindows_[name];
        if (!window) {
            window.reset(bench::bareWindow(findWindowKind(name)->spec, pictures_));
            if (auto changes = loadChanges_.find(name); changes != loadChanges_.end())
                bench::makeChanges(*window, changes->second);
        }
        return *window;
    }
    // The bare copy of a window shows what the window shows once its Load has
    // run: it makes the Load's changes with plain Qt calls after building.
    void setLoadChanges(const std::string& name, std::vector<std::string> changes) {
        loadChanges_[name] = std::move(changes);
    }
    void open(const std::string& name) {
        if (bare_) create(name).show();
        else windows_.show(name);
    }
    void close(const std::string& name) {
        if (bare_) bareWindows_.erase(name);
        else windows_.close(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    bool bare_;
    bench::Pictures pictures_;
    WindowRegistry windows_;
    std::map<std::string, std::unique_ptr<QWidget>> bareWindows_;
    std::map<std::string, std::vector<std::string>> loadChanges_;
};

// The windows that a window's Load creates by reading them (the result window
// reads the pages whose results it shows), found in a process of its own so
// that the measuring processes start cold.
int listWindowsRead(const std::string& kind) {
    WindowRegistry windows([] {});
    windows.touch(kind);
    for (const WindowKind* other : allWindowKinds())
        if (other->spec.name != kind && windows.find(other->spec.name)) std::printf("%s\n", other->spec.name.c_str());
    return 0;
}

// What the Load of a window changes against its description (the controls it
// shows or hides, the texts it writes: blank outputs, copied results), found in
// a process of its own like the windows it reads.
int listLoadChanges(const std::string& kind) {
    WindowRegistry windows([] {});
    Window& window = windows.touch(kind);
    for (const ControlSpec& control : window.kind().spec.controls) {
        if (window.isShown(control.name) != control.visible)
            std::printf("%c%s\n", control.visible ? '-' : '+', control.name.c_str());
        const std::string built = control.role == Role::Output ? "" : control.text;
        const std::string loaded = window.text(control.name).toStdString();
        if (control.kind == ControlKind::NumberField && loaded != built)
            std::printf("=%s\t%s\n", control.name.c_str(), loaded.c_str());
    }
    return 0;
}

bool isLoadChange(const std::string& argument) { return !argument.empty() && std::strchr("+-=", argument[0]); }

// The first open builds, in the bare copy, the windows that the program's Load
// reads too (hidden, as the Load leaves them), and makes the Load's changes, so
// that both do the same work.
int openWindow(Way way, const std::string& kind, const std::vector<std::string>& arguments) {
    const int asked = qEnvironmentVariableIntValue("KOVAREL_BENCH_REOPENS");  // more, for a profile
    const int reopens = asked > 0 ? asked : 15;
    std::vector<std::string> windowsRead, loadChanges;
    for (const std::string& argument : arguments)
        (isLoadChange(argument) ? loadChanges : windowsRead).push_back(argument);
    Opener opener(way);
    opener.setLoadChanges(kind, loadChanges);
    timeToPainted("ks", [&] { opener.open("ks"); });
    const double first = timeToPainted(kind, [&] {
        if (way != Way::Program)
            for (const std::string& read : windowsRead) opener.create(read);
        opener.open(kind);
    });
    std::vector<double> again;
    for (int i = 0; i < reopens; ++i) {
        opener.close(kind);
        again.push_back(timeToPainted(kind, [&] { opener.open(kind); }));
    }
    std::printf("first %.3f reopen %.3f\n", first, median(again));
    return 0;
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

int measureMemory(Way way) {
    Opener opener(way);
    timeToPainted("ks", [&] { opener.open("ks"); });
    const long atStart = residentKilobytes();
    // As a user goes through them: each window opened and closed again, and then
    // the windows that Loads created hidden closed too.
    for (const WindowKind* kind : allWindowKinds()) {
        if (kind->spec.name == "ks") continue;
        timeToPainted(kind->spec.name, [&] { opener.open(kind->spec.name); });
        opener.close(kind->spec.name);
    }
    for (const WindowKind* kind : allWindowKinds())
        if (kind->spec.name != "ks") opener.close(kind->spec.name);
    const long cycled = residentKilobytes();
    for (const WindowKind* kind : allWindowKinds()) opener.create(kind->spec.name);
    const long created = residentKilobytes();
    for (const WindowKind* kind : allWindowKinds())
        if (kind->spec.name != "ks") timeToPainted(kind->spec.name, [&] { opener.open(kind->spec.name); });
    std::printf("start %ld cycled %ld created %ld shown %ld\n", atStart, cycled, created, residentKilobytes());
    return 0;
}

// The median over batches of the time of one run, in µs; each batch runs long
// enough for the clock to be far finer than it.
double microsecondsPerRun(const std::function<void()>& run) {
    std::vector<double> batches;
    for (int batch = 0; batch < 7; ++batch) {
        int runs = 0;
        const Clock::time_point start = Clock::now();
        do {
            run();
            ++runs;
        } while (millisecondsSince(start) < 20);
        batches.push_back(millisecondsSince(start) * 1000 / runs);
    }
    return median(batches);
}

int measureCalculations() {
    WindowRegistry windows([] {});
    for (const Calculation& calculation : allCalculations()) {
        Window& window = windows.touch(calculation.window);
        const Sheet fields = window.sheet();
        const double formulas = microsecondsPerRun([&] {
            Sheet sheet = fields;
            calculation.calculate(sheet);
        });
        const std::string button(calculation.button);
        const double click = microsecondsPerRun([&] { window.click(button); });
        std::printf("%.*s\t%.*s\t%.2f\t%.2f\n", static_cast<int>(calculation.window.size()), calculation.window.data(),
                    static_cast<int>(calculation.button.size()), calculation.button.data(), formulas, click);
    }
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: window_bench kinds | reads KIND | loaded KIND | open WAY KIND | memory WAY | calculate\n"
                         "       WAY: program | bare | pixmaps\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(songti(9));
    const std::string mode = argc > 1 ? argv[1] : "";
    const Way way = argc > 2 ? wayNamed(argv[2]) : Way::Unknown;
    if (mode == "kinds") {
        for (const WindowKind* kind : allWindowKinds()) std::printf("%s\n", kind->spec.name.c_str());
        return 0;
    }
    if (mode == "reads" && argc == 3) return listWindowsRead(argv[2]);
    if (mode == "loaded" && argc == 3) return listLoadChanges(argv[2]);
    if (way != Way::Unknown && mode == "open" && argc >= 4)
        return openWindow(way, argv[3], std::vector<std::string>(argv + 4, argv + argc));
    if (way != Way::Unknown && mode == "memory" && argc == 3) return measureMemory(way);
    if (mode == "calculate") return measureCalculations();
    return usage();
}
