/*
 * Turns tables of expected window behaviour into Qt tests. A test slot passes a table to everyRow,
 * which runs a check on its rows and joins what the checks found, so one run reports the failing
 * rows together. A check builds its own Program, brings up the window, types and clicks, and
 * returns text that is empty on success; rows therefore cannot influence one another through
 * program state. For undefined results, numberIn and shown carry values between field texts and
 * the doubles a model computes with.
 */
#include "tests/calculator_test_support.h"

#include <QTest>
#include <algorithm>
#include <limits>

#include "common/formula_picture.h"
#include "common/number_text.h"

namespace kovarel::test {

namespace {

// The tables hold UTF-8 in std::string, Chinese captions included, and fromStdString decodes it as
// UTF-8.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// Empty when the sizes are equal. Otherwise the finding ends in a newline, so callers can append
// it to others without a separator.
QString sizeDifference(const std::string& what, QSize shown, QSize expected) {
    if (shown == expected) return {};
    return QStringLiteral("%1 %2×%3 (expected %4×%5)\n")
        .arg(qs(what))
        .arg(shown.width())
        .arg(shown.height())
        .arg(expected.width())
        .arg(expected.height());
}

// Goes through the menu item instead of showing the window directly, so a wrong item or window
// name in the design shows up as well.
Window& openFromMenu(Program& program, const CalculatorDesign& design) {
    click(enterSwitchingModule(program), design.item);
    return program.windows.touch(design.window);
}

// Each check runs on a program of its own and returns what it found wrong,
// empty when nothing.

QString designDifferences(const CalculatorDesign& design) {
    Program program;
    Window& window = openFromMenu(program, design);
    QString found;
    if (!window.isVisible()) found += "not shown\n";
    if (window.windowTitle() != qs(design.caption)) found += "caption " + window.windowTitle() + "\n";
    found += sizeDifference("client", clientSize(window), design.client);
    found += differences(window, design.opening);
    for (const std::string& button : {design.calculate, design.back}) {
        auto* widget = controlOf<QWidget>(window, button);
        found += widget ? sizeDifference(button, widget->size(), design.buttons) : qs("no " + button + "\n");
    }
    // Without a loaded picture there is no size to compare, so the check ends here but keeps the
    // findings gathered so far.
    auto* picture = controlOf<FormulaPicture>(window, "Image1");
    if (!picture || !picture->isLoaded()) return found + "no picture Image1\n";
    return found + sizeDifference("Image1", picture->size(), design.picture);
}

QString backDifferences(const CalculatorDesign& design) {
    Program program;
    Window& window = openFromMenu(program, design);
    Window* menu = program.windows.find(kMainMenuWindow);
    // An input is changed and the outputs are filled before "返回", so a window that merely hid
    // itself would still differ from the opening texts when chosen again.
    typeAll(window, {{"Text1", "30"}});
    click(window, design.calculate);
    click(window, design.back);

    QString found;
    Window* left = program.windows.find(design.window);
    // Compares presence with the design's flag, which catches both a window wrongly left and one
    // wrongly gone.
    if ((left != nullptr) != design.backLeavesItHidden) found += left ? "left behind\n" : "not left behind\n";
    // The window opened first has been closed by now, so only its address is used here, to tell it
    // from a newly created one.
    if (left && (left == &window || left->isVisible())) found += "not created anew, hidden\n";
    // The pointers are compared first, so a menu that was replaced is not dereferenced. The early
    // return is needed because the next step clicks this menu.
    if (program.windows.find(kMainMenuWindow) != menu || !menu->isVisible()) return found + "main menu changed\n";

    click(*menu, design.item);
    Window& reopened = *program.windows.find(design.window);
    if (!reopened.isVisible()) found += "not shown again\n";
    found += differences(reopened, design.opening);
    if (program.ends != 0) found += "the program ended\n";
    return found;
}

QString backAfterExitDifferences(const CalculatorDesign& design) {
    Program program;
    Window& window = openFromMenu(program, design);
    // "退出" comes while the calculator is still open, so the "返回" that follows has no open main
    // menu to go back to.
    click(*program.windows.find(kMainMenuWindow), "退出");
    click(window, design.back);

    QString found;
    Window* menu = program.windows.find(kMainMenuWindow);
    if ((menu != nullptr) != design.backShowsMainMenu) found += menu ? "a main menu shown\n" : "no main menu shown\n";
    // The caption is compared exactly, trailing space included.
    if (menu && (!menu->isVisible() || menu->windowTitle() != QStringLiteral("开关Kovarel专业版 ")))
        found += "main menu " + menu->windowTitle() + "\n";
    if ((program.windows.find(design.window) != nullptr) != design.backLeavesItHidden) found += "left behind or not\n";
    if (!program.windows.find("ks")->isVisible()) found += "start window not shown\n";
    if (program.ends != 0) found += "the program ended\n";
    return found;
}

QString closeBoxDifferences(const CalculatorDesign& design) {
    Program program;
    // The main menu is closed beforehand, so one found after the close box was used can only have
    // been brought up by that close.
    click(enterSwitchingModule(program), "退出");
    program.windows.show(design.window).close();
    QString found;
    if (program.windows.find(design.window)) found += "still there\n";
    if (program.windows.find(kMainMenuWindow)) found += "a main menu shown\n";
    return found;
}

QString exampleDifferences(const Example& example) {
    Program program;
    Window& window = program.windows.show(example.window);
    typeAll(window, example.typed);
    click(window, example.button);
    return differences(window, example.shown);
}

QString disagreements(const ModelCase& modelCase, const CalculatorTables& tables) {
    Program program;
    Window& window = program.windows.show(modelCase.window);
    typeAll(window, modelCase.typed);
    const FieldNumber field = [&window](std::string_view name) { return numberIn(window.text(name).toStdString()); };
    // Computed after typing but before the click: the model reads the window's live texts through
    // `field`, and "计算" overwrites the output fields. A group model, where set, takes precedence
    // over `model`.
    const Texts expected = tables.groupModel ? tables.groupModel(modelCase.window, modelCase.button, field)
                                             : tables.model(modelCase.window, field);
    click(window, modelCase.button);

    QString found = differences(window, expected);
    const QString undefinedText = QString::fromUtf8(kUndefinedText.data(), static_cast<qsizetype>(kUndefinedText.size()));
    for (const auto& [output, text] : expected) {
        // Equal texts are not enough, since window and model could both be undefined where the row
        // expects a number. With "daoxian" and Text4 at 0, for example, Text5, Text6 and Text7
        // must be undefined and Text8 must not.
        const bool undefined = window.text(output) == undefinedText;
        if (undefined != (modelCase.undefined.count(output) > 0))
            found += QStringLiteral("%1 is %2undefined\n").arg(qs(output), undefined ? "" : "not ");
    }
    // The loop above visits the model's outputs only, so a mistyped name in the row's set would
    // otherwise go unnoticed.
    for (const std::string& output : modelCase.undefined)
        if (std::none_of(expected.begin(), expected.end(), [&](const auto& entry) { return entry.first == output; }))
            found += QStringLiteral("%1 is no output of the model\n").arg(qs(output));
    return found;
}

QString sizeDifferences(const SizedControl& sized) {
    Program program;
    auto* widget = controlOf<QWidget>(program.windows.show(sized.window), sized.control);
    return widget ? sizeDifference(sized.control, widget->size(), sized.size) : qs("no " + sized.control + "\n");
}

// Each formula picture whose formula does not fit its box, and so would be cut off.
QString cutOffPictures(const CalculatorDesign& design) {
    Program program;
    Window& shown = program.windows.show(design.window);
    QString found;
    for (const ControlSpec& control : shown.kind().spec.controls) {
        auto* picture = control.kind == ControlKind::Picture ? controlOf<FormulaPicture>(shown, control.name) : nullptr;
        if (!picture) continue;
        const QSize needed = picture->sizeHint();
        // Only a formula larger than its box is reported: one needing 300×40 in a box of 276×62
        // fails on its width, while a smaller one passes.
        if (needed.width() > picture->width() || needed.height() > picture->height())
            found += sizeDifference(control.name + " needs", needed, picture->size());
    }
    return found;
}

// Runs a check over every row of a table; each failing row's findings, headed by its window.
template <typename Row, typename Check>
QString everyRow(std::span<const Row> rows, Check check) {
    // Works for the different tables because their row types all have a `window` member. An empty
    // table yields an empty text and so passes.
    QString found;
    for (const Row& row : rows)
        if (const QString wrong = check(row); !wrong.isEmpty()) found += qs(row.window) + ":\n" + wrong;
    return found;
}

}  // namespace

// NaN spreads through a model's arithmetic, so the models need no branch for undefined input;
// shown turns the result back into the undefined text.
double numberIn(std::string_view text) {
    const Value value = readNumber(text);
    return value.isDefined() ? value.number() : std::numeric_limits<double>::quiet_NaN();
}

std::string shown(double result) { return writeNumber(result); }  // a NaN or infinity makes an undefined Value

// Qt Test calls this after each test function, so windows closed in one do not linger into the
// next.
void CalculatorTest::cleanup() { destroyClosedWindows(); }

void CalculatorTest::eachOpensFromItsMenuItemAsDesigned() {
    // The whole table is run before the single QVERIFY2, because that macro leaves the function at
    // its first failure.
    const QString wrong = everyRow(tables_.designs, designDifferences);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void CalculatorTest::workedExamples() {
    const QString wrong = everyRow(tables_.workedExamples, exampleDifferences);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void CalculatorTest::failuresAgreeWithTheModel() {
    // The lambda supplies the tables, since everyRow passes a check nothing but the row while
    // disagreements also needs the model.
    const QString wrong =
        everyRow(tables_.failures, [this](const ModelCase& row) { return disagreements(row, tables_); });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void CalculatorTest::backForgetsWhatWasTyped() {
    const QString wrong = everyRow(tables_.designs, backDifferences);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void CalculatorTest::backAfterExit() {
    const QString wrong = everyRow(tables_.designs, backAfterExitDifferences);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void CalculatorTest::closeBoxShowsNoMainMenu() {
    const QString wrong = everyRow(tables_.designs, closeBoxDifferences);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void CalculatorTest::boxesAndPicturesAsDesigned() {
    // A test may leave sizedControls empty, its default; the formula pictures of its designs are
    // still checked.
    const QString wrong = everyRow(tables_.sizedControls, sizeDifferences) + everyRow(tables_.designs, cutOffPictures);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

}  // namespace kovarel::test
