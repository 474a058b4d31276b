// A random user in the real program: from the start window, each step picks a
// visible window and does one thing a user can do there (types into a field,
// picks or types a combo text, clicks an enabled button, option button,
// clickable label or menu item, presses a key where the focus stands, presses
// the close box). After every step it
// checks what must always hold. Controls are acted on by their kind, so every
// window of the catalogue is covered the moment it is registered.
//
//   KOVAREL_WALK_SEEDS=1,2,3   the walks to run (default 1)
//   KOVAREL_WALK_STEPS=N       steps per walk (default 1500)
//
// A failing walk prints its seed, the step and the steps since the program last
// started; the same seed and step count replay it exactly.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "common/fonts.h"
#include "common/window.h"
#include "common/window_registry.h"
#include "tests/hostile_texts.h"
#include "tests/number_outputs.h"

namespace kovarel {
namespace {

using test::Random;

// The handlers that may end the program while windows are still on screen;
// everywhere else it ends only when nothing is left visible.
struct EndingPath {
    std::string_view window, control;
};
constexpr EndingPath kEndingPaths[] = {{"ks", "退出"}, {"xsjg", "Command1"}};

enum class Verb { Type, Pick, Click, Trigger, Key, CloseBox };

// The keys a user presses without typing: the ones that must never close a
// window (Enter, Escape), and those that move the focus, press what has it or
// move the choice of an option group.
struct KeyPress {
    Qt::Key key;
    const char* name;
    bool neverCloses;
};
constexpr KeyPress kKeys[] = {{Qt::Key_Return, "Enter", true}, {Qt::Key_Enter, "keypad Enter", true},
                              {Qt::Key_Escape, "Escape", true}, {Qt::Key_Tab, "Tab", false},
                              {Qt::Key_Space, "Space", false}, {Qt::Key_Down, "Down", false},
                              {Qt::Key_Up, "Up", false}};

struct Action {
    Verb verb = Verb::CloseBox;
    std::string window;
    std::string control;
    std::string text;  // what is typed, or the text of the list item picked
    int item = -1;     // the list item picked
};

std::string describe(const Action& action) {
    std::string line = action.window + ": ";
    switch (action.verb) {
    case Verb::Type: return line + "type " + action.control + " = " + test::printable(action.text);
    case Verb::Pick: return line + "pick " + test::printable(action.text) + " from " + action.control;
    case Verb::Click: return line + "click " + action.control;
    case Verb::Trigger: return line + "menu " + action.control;
    case Verb::Key:
        return line + "key " + kKeys[action.item].name + " in " + (action.control.empty() ? "the focus" : action.control);
    case Verb::CloseBox: return line + "close box";
    }
    return line;
}

bool isEndingPath(const Action& action) {
    for (const EndingPath& path : kEndingPaths)
        if (action.window == path.window && action.control == path.control) return true;
    return false;
}

// The fields of each kind that its formulas write numbers into.
const std::map<std::string, std::set<std::string>, std::less<>>& numberOutputsByWindow() {
    static const auto outputs = [] {
        std::map<std::string, std::set<std::string>, std::less<>> byWindow;
        for (const Calculation& calculation : allCalculations())
            if (const WindowKind* kind = findWindowKind(calculation.window))
                byWindow[kind->spec.name].merge(test::numberOutputs(calculation, kind->spec));
        return byWindow;
    }();
    return outputs;
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Which program windows are on screen, from their own show and hide events, so
// that the moment the program ends can be judged by what the user still saw:
// the windows that the end itself takes down do not count as hidden before it.
class ScreenWatch : public QObject {
public:
    std::set<const QObject*> shown;
    const QObject* latest = nullptr;  // the window shown last, in front of the others
    const WindowRegistry* program = nullptr;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (qobject_cast<Window*>(object)) {
            if (event->type() == QEvent::Show) shown.insert(latest = object);
            if (event->type() == QEvent::Hide && !(program && program->hasEnded())) shown.erase(object);
        }
        return false;
    }
};

class Walk {
public:
    Walk(std::uint64_t seed, ScreenWatch& screen) : seed_(seed), random_(seed), screen_(screen) {}
    ~Walk() {
        screen_.program = nullptr;
        windows_.reset();
        settle();
    }

    // Runs the steps; the failure, or nothing when everything held throughout.
    std::optional<std::string> run(int steps) {
        for (int step = 1; step <= steps; ++step) {
            if (!windows_ || ended_) startProgram();
            const std::optional<Action> action = chooseAction();
            if (!action) return failure(step, "no window is on screen, yet the program runs on");
            log_.push_back(std::to_string(step) + ": " + describe(*action));
            ++actionsPerWindow_[action->window];
            if (auto fault = perform(*action)) return failure(step, *fault);
            settle();
            if (auto fault = check(*action)) return failure(step, *fault);
        }
        return std::nullopt;
    }

    int programRuns() const { return programRuns_; }
    const std::map<std::string, int>& actionsPerWindow() const { return actionsPerWindow_; }

private:
    void startProgram() {
        screen_.program = nullptr;
        windows_.reset();
        settle();
        ended_ = false;
        endFault_.reset();
        typed_.clear();
        lastPress_.reset();
        screen_.shown.clear();
        screen_.latest = nullptr;
        log_.clear();
        ++programRuns_;
        windows_ = std::make_unique<WindowRegistry>([this] { programEnded(); });
        screen_.program = windows_.get();
        windows_->show("ks");
        settle();
    }

    void programEnded() {
        ended_ = true;
        if (screen_.shown.empty() || (current_ && isEndingPath(*current_))) return;
        std::string onScreen;
        for (const QObject* window : screen_.shown) onScreen += " " + window->objectName().toStdString();
        endFault_ = "the program ended though not through an ending path, with on screen:" + onScreen;
    }

    std::vector<Window*> visibleWindows() const {
        std::vector<Window*> visible;
        for (const WindowKind* kind : allWindowKinds())
            if (Window* window = windows_->find(kind->spec.name); window && window->isVisible()) visible.push_back(window);
        return visible;
    }

    template <typename T>
    const T& anyOf(const std::vector<T>& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)];
    }
    int percent() { return std::uniform_int_distribution<int>(0, 99)(random_); }

    // A press, with the ones that end the program at once chosen a tenth as
    // often as the others, so that a walk gets deep into the modules.
    const Action& rarelyEnding(const std::vector<Action>& presses) {
        std::vector<double> weights;
        for (const Action& press : presses) weights.push_back(isEndingPath(press) ? 1 : 10);
        return presses[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    }

    // What the user can reach in the window now, by the kind of each control.
    struct Reach {
        std::vector<Action> edits, presses;
    };
    static Reach reachOf(Window& window) {
        Reach reach;
        const std::string& name = window.name();
        for (const ControlSpec& control : window.kind().spec.controls) {
            auto* widget = qobject_cast<QWidget*>(window.control(control.name));
            if (!widget || !widget->isVisible() || !widget->isEnabled()) continue;
            if (qobject_cast<QComboBox*>(widget)) {
                reach.edits.push_back({Verb::Pick, name, control.name});
                reach.edits.push_back({Verb::Type, name, control.name});
            } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
                if (!field->isReadOnly()) reach.edits.push_back({Verb::Type, name, control.name});
            } else if (qobject_cast<QAbstractButton*>(widget) || control.isClickable) {
                reach.presses.push_back({Verb::Click, name, control.name});
            }
        }
        auto reachItem = [&](const std::string& item) {
            auto* action = qobject_cast<QAction*>(window.control(item));
            if (action && action->isEnabled() && action->isVisible()) reach.presses.push_back({Verb::Trigger, name, item});
        };
        for (const MenuSpec& menu : window.kind().spec.menus) {
            if (menu.items.empty()) {
                reachItem(menu.name);
                continue;
            }
            auto* opens = qobject_cast<QAction*>(window.control(menu.name));
            if (!opens || !opens->isEnabled()) continue;
            for (const MenuItemSpec& item : menu.items) reachItem(item.name);
        }
        return reach;
    }

    // A user mostly works in the window that came up last, and clicks through
    // a sequence of pages with the button in the same place: the walk does
    // too, so that it gets as deep into a wizard as into a menu.
    Window& chooseWindow(const std::vector<Window*>& visible) {
        if (percent() < 70)
            for (Window* window : visible)
                if (window == screen_.latest) return *window;
        return *anyOf(visible);
    }
    std::optional<Action> pressAgain(const Reach& reach) {
        if (!lastPress_ || percent() >= 50) return std::nullopt;
        for (const Action& press : reach.presses)
            if (press.control == *lastPress_) return press;
        return std::nullopt;
    }

    std::optional<Action> chooseAction() {
        const std::vector<Window*> visible = visibleWindows();
        if (visible.empty()) return std::nullopt;
        Window& window = chooseWindow(visible);
        Reach reach = reachOf(window);
        // The close box of the last window on screen ends the program: rarely.
        const int closeBox = visible.size() > 1 ? 40 : 5;
        const int roll = std::uniform_int_distribution<int>(0, 999)(random_);
        Action action{Verb::CloseBox, window.name()};
        if (roll < 420 && !reach.edits.empty()) {
            action = anyOf(reach.edits);
        } else if (roll < 470) {
            QWidget* focus = window.focusWidget();
            action = {Verb::Key, window.name(), focus ? focus->objectName().toStdString() : std::string()};
            action.item = std::uniform_int_distribution<int>(0, std::size(kKeys) - 1)(random_);
        } else if (roll < 1000 - closeBox && !reach.presses.empty()) {
            action = pressAgain(reach).value_or(rarelyEnding(reach.presses));
        }
        if (action.verb == Verb::Click || action.verb == Verb::Trigger) lastPress_ = action.control;
        if (action.verb == Verb::Type) action.text = textToType(window, action.control);
        if (action.verb == Verb::Pick) {
            auto* combo = qobject_cast<QComboBox*>(window.control(action.control));
            action.item = std::uniform_int_distribution<int>(0, std::max(0, combo->count() - 1))(random_);
            action.text = combo->itemText(action.item).toStdString();
        }
        return action;
    }

    // Into a combo box, now and then one of its own items as typed by hand,
    // with or without a stray blank; otherwise any field text.
    std::string textToType(Window& window, const std::string& control) {
        auto* combo = qobject_cast<QComboBox*>(window.control(control));
        if (combo && combo->count() > 0 && percent() < 40) {
            std::string item = combo->itemText(std::uniform_int_distribution<int>(0, combo->count() - 1)(random_)).toStdString();
            return percent() < 50 ? item : item + " ";
        }
        return test::randomFieldText(random_);
    }

    // Does the action as the user's hand would; a modal message box it opens is
    // answered with OK, so that the walk never blocks.
    std::optional<std::string> perform(const Action& action) {
        Window* window = windows_->find(action.window);
        if (!window) return "the window to act on has gone";
        current_ = action;
        answerMessageBoxes();
        try {
            switch (action.verb) {
            case Verb::Type: {
                auto* field = qobject_cast<QLineEdit*>(window->control(action.control));
                if (auto* combo = qobject_cast<QComboBox*>(window->control(action.control))) field = combo->lineEdit();
                field->selectAll();
                field->insert(fromUtf8(action.text));
                typed_[window][action.control].insert(field->text());
                break;
            }
            case Verb::Pick: {
                // As choosing from the drop-down list does: the item's text replaces
                // the edited text even when that item was already the current one.
                auto* combo = qobject_cast<QComboBox*>(window->control(action.control));
                if (combo->currentIndex() == action.item)
                    combo->setEditText(combo->itemText(action.item));
                else
                    combo->setCurrentIndex(action.item);
                break;
            }
            case Verb::Click:
                QTest::mouseClick(qobject_cast<QWidget*>(window->control(action.control)), Qt::LeftButton);
                break;
            case Verb::Trigger:
                qobject_cast<QAction*>(window->control(action.control))->trigger();
                break;
            case Verb::Key: {
                QWidget* focus = window->focusWidget();
                QTest::keyClick(focus && focus->isVisible() ? focus : window, kKeys[action.item].key);
                // A blank typed into a field is the user's text there.
                if (auto* field = qobject_cast<QLineEdit*>(focus); field && windows_->find(action.window) == window)
                    typed_[window][field->objectName().toStdString()].insert(field->text());
                break;
            }
            case Verb::CloseBox:
                window->close();
                break;
            }
        } catch (const std::exception& error) {
            current_.reset();
            return std::string("an exception left the handler: ") + error.what();
        } catch (...) {
            current_.reset();
            return "an exception left the handler";
        }
        current_.reset();
        if (messageBoxes_ > 0) log_.back() += "  (a message box \"" + lastMessage_ + "\" answered with OK)";
        if (messageBoxes_ > kMostMessageBoxes) return "message boxes kept coming";
        return std::nullopt;
    }

    static constexpr int kMostMessageBoxes = 8;

    void answerMessageBoxes() {
        messageBoxes_ = 0;
        QTimer::singleShot(0, [this] { answerModal(); });
    }
    void answerModal() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || ++messageBoxes_ > kMostMessageBoxes) return;
        lastMessage_ = box->text().toStdString();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
        else box->reject();
        QTimer::singleShot(0, [this] { answerModal(); });  // a handler may ask twice
    }

    // Back in the event loop, as after every user action: deferred work runs
    // and closed windows are destroyed.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::vector<Window*> liveWindows() {
        std::vector<Window*> live;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget)) live.push_back(window);
        return live;
    }

    std::optional<std::string> check(const Action& action) {
        const std::vector<Window*> live = liveWindows();
        if (ended_) {
            if (endFault_) return endFault_;
            if (!live.empty()) return "the program has ended, yet the window " + live.front()->name() + " is left";
            for (const WindowKind* kind : allWindowKinds())
                if (windows_->find(kind->spec.name)) return "the program has ended, yet it holds " + kind->spec.name;
            return std::nullopt;
        }
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (!qobject_cast<Window*>(widget) && widget->isVisible())
                return "a " + std::string(widget->metaObject()->className()) + " \"" +
                       widget->windowTitle().toStdString() + "\" is left on screen";
        for (Window* window : live)
            if (windows_->find(window->name()) != window)
                return "a second instance of " + window->name() + ", or one the registry no longer holds, " +
                       (window->isVisible() ? "is on screen" : "is left over");
        if (visibleWindows().empty()) return "no window is on screen, yet the program runs on";
        if (action.verb == Verb::Key && kKeys[action.item].neverCloses) {
            Window* window = windows_->find(action.window);
            if (!window || !window->isVisible()) return std::string(kKeys[action.item].name) + " closed its window";
        }

        std::erase_if(typed_, [&](const auto& entry) {
            return std::find(live.begin(), live.end(), entry.first) == live.end();
        });
        for (Window* window : live)
            if (auto fault = checkOutputs(*window)) return fault;
        return std::nullopt;
    }

    // Every field the window's formulas write a number into shows "未定义" or a
    // number text that reads back to itself, unless it still holds its blank or
    // design text, or what the user typed there.
    std::optional<std::string> checkOutputs(Window& window) {
        auto outputs = numberOutputsByWindow().find(window.name());
        if (outputs == numberOutputsByWindow().end()) return std::nullopt;
        for (const std::string& field : outputs->second) {
            const QString text = window.text(field);
            const std::string utf8 = text.toStdString();
            if (test::showsANumber(utf8) || utf8.empty() || utf8 == " " || utf8 == "  ") continue;
            const ControlSpec* spec = nullptr;
            for (const ControlSpec& control : window.kind().spec.controls)
                if (control.name == field) spec = &control;
            if (spec && utf8 == spec->text) continue;
            if (typed_[&window][field].contains(text)) continue;
            return window.name() + " " + field + " shows " + test::printable(utf8) +
                   ", which is neither a number text nor 未定义";
        }
        return std::nullopt;
    }

    std::string failure(int step, const std::string& fault) const {
        std::ostringstream out;
        out << "random walk with seed " << seed_ << " failed at step " << step << ": " << fault << "\n"
            << "replay: KOVAREL_WALK_SEEDS=" << seed_ << " KOVAREL_WALK_STEPS=" << step << " tests/random_walk_test\n"
            << "the steps since the program last started:\n";
        constexpr std::size_t kShown = 200;
        const std::size_t first = log_.size() > kShown ? log_.size() - kShown : 0;
        if (first > 0) out << "  … " << first << " earlier steps\n";
        for (std::size_t i = first; i < log_.size(); ++i) out << "  " << log_[i] << "\n";
        return out.str();
    }

    std::uint64_t seed_;
    Random random_;
    ScreenWatch& screen_;
    std::unique_ptr<WindowRegistry> windows_;
    bool ended_ = false;
    std::optional<std::string> endFault_;
    std::optional<Action> current_;
    std::optional<std::string> lastPress_;
    std::map<const Window*, std::map<std::string, std::set<QString>>> typed_;
    std::vector<std::string> log_;
    int messageBoxes_ = 0;
    std::string lastMessage_;
    int programRuns_ = 0;
    std::map<std::string, int> actionsPerWindow_;
};

QtMessageHandler previousHandler = nullptr;

std::vector<std::uint64_t> seedsFromEnvironment() {
    std::vector<std::uint64_t> seeds;
    std::istringstream list(qEnvironmentVariable("KOVAREL_WALK_SEEDS", QStringLiteral("1")).toStdString());
    for (std::string seed; std::getline(list, seed, ',');)
        if (!seed.empty()) seeds.push_back(std::stoull(seed));
    return seeds;
}

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The offscreen platform says what it cannot do (raise, size hints) for
        // every window it shows; it would bury a failing walk's report.
        previousHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                previousHandler(type, context, message);
        });
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setFont(songti(9));
        qApp->installEventFilter(&screen_);
    }

    void randomUserBreaksNothing() {
        const int steps = qEnvironmentVariableIntValue("KOVAREL_WALK_STEPS") > 0
                              ? qEnvironmentVariableIntValue("KOVAREL_WALK_STEPS")
                              : 1500;
        for (std::uint64_t seed : seedsFromEnvironment()) {
            Walk walk(seed, screen_);
            const std::optional<std::string> failure = walk.run(steps);
            QVERIFY2(!failure, failure ? failure->c_str() : "");
            std::string visited;
            for (const auto& [window, actions] : walk.actionsPerWindow())
                visited += " " + window + "×" + std::to_string(actions);
            qInfo("seed %llu: %d steps in %d runs of the program; acted in%s", static_cast<unsigned long long>(seed),
                  steps, walk.programRuns(), visited.c_str());
        }
    }

private:
    ScreenWatch screen_;
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::RandomWalkTest)
#include "random_walk_test.moc"
