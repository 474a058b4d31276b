#pragma once

// The tests that every calculator window of the switching-supply module takes,
// run over tables that its test file states: how each window opens from the
// main menu, its worked examples, its undefined cases against a model of its
// formulas written out in the test, and what "返回" leaves behind. A test file
// derives from CalculatorTest with its tables and adds what is its own.

#include <QObject>
#include <QSize>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "tests/window_test_support.h"

namespace kovarel::test {

struct CalculatorDesign {
    std::string item;  // of the main menu
    std::string window;
    std::string caption;
    QSize client;
    QSize buttons;  // "计算" and "返回" alike
    QSize picture;  // of Image1
    Texts opening;  // captions, design defaults and blank outputs
    // Whether "返回" leaves the window behind, created anew and hidden, because
    // it blanks the outputs after the close.
    bool backLeavesItHidden = false;
    std::string calculate = "Command1";
    std::string back = "Command2";
    // Whether "返回" shows the main menu, created anew when "退出" had closed it.
    bool backShowsMainMenu = false;
};

// Texts typed over a fresh window's design defaults and what "计算" then shows.
struct Example {
    std::string window;
    Texts typed;
    Texts shown;
    std::string button = "Command1";
};

// Texts typed over a fresh window's design defaults, and the outputs that must
// then be undefined; every other output must be a number.
struct ModelCase {
    std::string window;
    Texts typed;
    std::set<std::string> undefined;
    std::string button = "Command1";
};

// A model of the windows' formulas written out in a test. For the window named,
// it reads each field's number as the window reads its text (NaN for "未定义")
// and gives the text of every output; shown() is a result's text, so that an
// infinity or NaN in the model shows "未定义" as in the window.
using FieldNumber = std::function<double(std::string_view field)>;
using Model = Texts (*)(std::string_view window, const FieldNumber& field);
// For a window whose groups each have their own "计算": the model also gets the
// row's button and gives the texts of that button's outputs only.
using GroupModel = Texts (*)(std::string_view window, std::string_view button, const FieldNumber& field);
double numberIn(std::string_view text);
std::string shown(double result);

// A control whose size the design fixes, beyond the buttons and Image1 that its
// window's CalculatorDesign gives.
struct SizedControl {
    std::string window;
    std::string control;
    QSize size;
};

struct CalculatorTables {
    std::span<const CalculatorDesign> designs;
    std::span<const Example> workedExamples;
    std::span<const ModelCase> failures;
    Model model = nullptr;
    std::span<const SizedControl> sizedControls = {};
    GroupModel groupModel = nullptr;  // in place of `model`
};


class CalculatorTest : public QObject {
    Q_OBJECT

public:
    explicit CalculatorTest(CalculatorTables tables) : tables_(tables) {}

private slots:
    void cleanup();
    // Caption, client size, every text as it opens, button and picture sizes.
    void eachOpensFromItsMenuItemAsDesigned();
    void workedExamples();
    // Each failure row agrees with the model, and exactly its outputs are undefined.
    void failuresAgreeWithTheModel();
    // Typed, calculated, "返回", chosen again: the design defaults and blank
    // outputs, the main menu left as it was.
    void backForgetsWhatWasTyped();
    // After "退出", "返回" brings a new main menu with its own caption only where
    // the design says so; the start window stays.
    void backAfterExit();
    // The close box only closes, whatever "返回" would do.
    void closeBoxShowsNoMainMenu();
    // The sized controls as designed, and no formula cut off by its picture's box.
    void boxesAndPicturesAsDesigned();

private:
    CalculatorTables tables_;
};

}  // namespace kovarel::test
