// The PFC module as a user walks it: the main window and its menus, the
// picture windows, the ten pages forward and back, the values that pages
// carry from earlier pages, and leaving the module.

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

// The wizard's pages in their order, with their forward and back buttons.
struct PageButtons {
    const char* page;
    const char* forward;
    const char* back;
};
// The order of the rows is the order of the wizard: walkTo(), forward() and the letters of
// pageStates() go by this index. The buttons of "gl" differ, with forward on Command1 and back on
// Command2; the other nine pages have them on Command2 and Command3.
const PageButtons kPages[] = {
    {"gl", "Command1", "Command2"},    {"xldz", "Command2", "Command3"},  {"XL", "Command2", "Command3"},
    {"qkcf", "Command2", "Command3"},  {"qkcfq", "Command2", "Command3"}, {"fxxpz", "Command2", "Command3"},
    {"dlbch", "Command2", "Command3"}, {"dybch", "Command2", "Command3"}, {"zddsdz", "Command2", "Command3"},
    {"zddsdr", "Command2", "Command3"},
};
constexpr int kPageCount = std::size(kPages);

// "-" absent, "H" hidden, "S" shown: one letter per page, in page order.
QString pageStates(test::Program& program) {
    // For example "HHS-------" means that "gl" and "xldz" wait hidden, "XL" is on screen, and the
    // other seven have not been created or are gone again.
    QString states;
    for (const PageButtons& page : kPages) {
        Window* window = program.windows.find(page.page);
        states += !window ? '-' : window->isVisible() ? 'S' : 'H';
    }
    return states;
}

// False both for a hidden window and for an absent one; tests that need to tell them apart ask
// windows.find() themselves.
bool isShown(test::Program& program, const char* window) {
    Window* found = program.windows.find(window);
    return found && found->isVisible();
}

// For windows that a test relies on. qFatal() ends the whole run with the page's name, so callers
// get a reference and need no null check of their own.
Window& page(test::Program& program, const char* name) {
    Window* window = program.windows.find(name);
    if (!window) qFatal("page %s is absent", name);
    return *window;
}

// Enters the module the way a user does, by choosing its entry in the start window "ks" and
// pressing the button there. The tests of leaving the module depend on this, since they look for
// "ks" again afterwards.
Window& enterPfc(test::Program& program) {
    Window& ks = program.windows.show("ks");
    test::type(ks, "Combo1", "PFC模块");
    test::click(ks, "Command1");
    return page(program, "PFC");
}

// From the main window's menu to the page of that index, pressing each
// page's forward button on the way.
Window& walkTo(test::Program& program, int index) {
    // Index 0 needs the menu click alone and returns "gl". Index 3 goes on to press the forward
    // buttons of "gl", "xldz" and "XL" and returns "qkcf". The main window must exist, so
    // enterPfc() comes first.
    test::click(page(program, "PFC"), "主功率元件计算");
    for (int i = 0; i < index; ++i) test::click(page(program, kPages[i].page), kPages[i].forward);
    return page(program, kPages[index].page);
}

// Page 1 again, from the main window's menu, while later pages stay open.
Window& reopenFirstPage(test::Program& program) {
    test::click(page(program, "PFC"), "主功率元件计算");
    Window& gl = page(program, "gl");
    if (!gl.isVisible()) qFatal("page 1 is not shown");
    return gl;
}

// Presses the forward button of the named page and returns the page that follows, whether the
// click created it or showed one that still existed. The loop stops one short of the end because
// the last page's button leads back to the main window, so asking for a page after "zddsdr" is
// fatal.
Window& forward(test::Program& program, const char* from) {
    for (int i = 0; i + 1 < kPageCount; ++i)
        if (kPages[i].page == std::string(from)) {
            test::click(page(program, from), kPages[i].forward);
            return page(program, kPages[i + 1].page);
        }
    qFatal("no page after %s", from);
}

// A slot whose name ends in _data fills the table for the test of the same name, which Qt Test
// then runs once per row, with cleanup() after each. Each run builds its own Program.
class PfcWizardTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::destroyClosedWindows(); }

    void mainWindowAsDesigned() {
        test::Program program;
        Window& pfc = enterPfc(program);
        QVERIFY(pfc.isVisible());
        // The start window is hidden, not closed: it must still be found, and
        // exitLeavesThePagesWhereTheyAre() expects its choice to be kept.
        QVERIFY(!program.windows.find("ks")->isVisible());
        QCOMPARE(pfc.windowTitle(), QStringLiteral("PFCKovarel"));
        QCOMPARE(test::clientSize(pfc), QSize(521, 452));
        QCOMPARE(pfc.windowType(), Qt::Dialog);

        const QList<QAction*> bar = pfc.findChild<QMenuBar*>()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->text(), QStringLiteral("计算"));
        QCOMPARE(bar[0]->menu()->actions().size(), 1);
        QCOMPARE(bar[0]->menu()->actions()[0]->text(), QStringLiteral("主功率元件计算"));
        QCOMPARE(bar[1]->text(), QStringLiteral("看图说明"));
        QStringList pictures;
        for (QAction* item : bar[1]->menu()->actions()) pictures << item->text();
        // The menu's order is 1, 3, 2. The lists are compared in order, so sorting the menu would
        // fail here.
        QCOMPARE(pictures, (QStringList{"看图说明1", "看图说明3", "看图说明2"}));
        QCOMPARE(bar[2]->text(), QStringLiteral("退出"));
        QVERIFY(!bar[2]->menu());
    }

    void pictureItemsOpenTheWindowOfTheirNumber_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("drawing");
        QTest::newRow("1") << "看图说明1" << "tu1" << "图1" << QSize(693, 575) << QRect(0, 0, 691, 630);
        // The drawing rectangle is the picture's place in the client area and may reach outside
        // it. This one starts at y -56 and ends at row -56 + 630 - 1 = 573, so the window cuts off
        // its top and leaves the last of its own 575 rows bare.
        QTest::newRow("2") << "看图说明2" << "tu2" << "图2" << QSize(708, 575) << QRect(16, -56, 691, 630);
        QTest::newRow("3") << "看图说明3" << "tu3" << "图3" << QSize(592, 419) << QRect(288, -40, 595, 418);
    }
    void pictureItemsOpenTheWindowOfTheirNumber() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QRect, drawing);
        test::Program program;
        test::click(enterPfc(program), item.toStdString());
        Window* shown = program.windows.find(window.toStdString());
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->windowTitle(), caption);
        QCOMPARE(test::clientSize(*shown), client);
        auto* picture = test::controlOf<FormulaPicture>(*shown, "Image1");
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), drawing);
        QVERIFY(isShown(program, "PFC"));
        // Opening it again shows it as it was; its close box closes it alone.
        test::click(page(program, "PFC"), item.toStdString());
        QCOMPARE(program.windows.find(window.toStdString()), shown);
        shown->close();
        // The window must be gone from find() as soon as it is closed, before
        // destroyClosedWindows() has run.
        QCOMPARE(program.windows.find(window.toStdString()), nullptr);
        QVERIFY(isShown(program, "PFC"));
        QCOMPARE(program.ends, 0);
    }

    // Each window is a view onto its drawing, drawn one to one: it shows the
    // part of the drawing that falls inside it and nothing of the rest, and
    // the strips it does not cover stay empty.
    void pictureWindowsShowTheirPartOfTheDrawing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QSize>("authored");
        QTest::addColumn<QRect>("shownPart");  // in the drawing
        QTest::addColumn<QPoint>("shownAt");   // in the client area
        QTest::addColumn<QList<QRect>>("empty");
        // The client area of "tu1" is 693 by 575 and the drawing 691 by 630, set at the origin:
        // rows 575 to 629 fall below the window, and columns 691 and 692 stay empty.
        QTest::newRow("tu1: the top 575 rows") << "tu1" << ":/assets/tu1/Image1.svg" << QSize(691, 630)
                                                << QRect(0, 0, 691, 575) << QPoint(0, 0)
                                                << QList<QRect>{{691, 0, 2, 575}};
        // "tu2" places the same drawing at (16, -56). Of its 630 rows 630 - 56 = 574 remain, one
        // short of the window's 575, hence the empty row 574. Across, 16 + 691 = 707 leaves one of
        // 708 columns empty.
        QTest::newRow("tu2: all but the top 56 rows")
            << "tu2" << ":/assets/tu1/Image1.svg" << QSize(691, 630) << QRect(0, 56, 691, 574) << QPoint(16, 0)
            << QList<QRect>{{0, 0, 16, 575}, {707, 0, 1, 575}, {16, 574, 691, 1}};
        // "tu3" is 592 by 419 with its drawing at (288, -40), so 592 - 288 = 304 columns and 418 -
        // 40 = 378 rows are visible. That leaves 288 columns on the left and 419 - 378 = 41 rows
        // below the drawing empty.
        QTest::newRow("tu3: the left 304 columns from row 40")
            << "tu3" << ":/assets/tu3/Image1.svg" << QSize(595, 418) << QRect(0, 40, 304, 378) << QPoint(288, 0)
            << QList<QRect>{{0, 0, 288, 419}, {288, 378, 304, 41}};
    }
    void pictureWindowsShowTheirPartOfTheDrawing() {
        QFETCH(QString, window);
        QFETCH(QString, drawing);
        QFETCH(QSize, authored);
        QFETCH(QRect, shownPart);
        QFETCH(QPoint, shownAt);
        QFETCH(QList<QRect>, empty);
        // Skipped rather than failed where the drawing's resource is absent; its size and place
        // are still checked by pictureItemsOpenTheWindowOfTheirNumber().
        if (!QFile::exists(drawing)) QSKIP("the circuit drawing is not part of the program yet");
        test::Program program;
        Window& view = program.windows.show(window.toStdString());
        auto* picture = test::controlOf<FormulaPicture>(view, "Image1");
        QVERIFY(picture && picture->isLoaded());
        QCOMPARE(picture->sizeHint(), authored);
        QCOMPARE(picture->size(), authored);

        // The same drawing in a widget of its own, not clipped by a window, is the reference. It
        // has to be resized before grab(), which captures the widget at its current size.
        FormulaPicture alone(drawing);
        alone.resize(authored);
        // QImage's == treats images of different formats as unequal, so both are brought to RGB32.
        // That also makes pixel() report full alpha, as rgb() does for the ground colour below.
        const QImage whole = alone.grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto* client = view.findChild<QWidget*>(QStringLiteral("client"));
        const QImage shown = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(QRect(shownAt, shownPart.size())), whole.copy(shownPart));
        const QRgb ground = client->palette().color(QPalette::Window).rgb();
        for (const QRect& strip : empty) {
            const QImage part = shown.copy(strip);
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x) QCOMPARE(part.pixel(x, y), ground);
        }
    }

    // Each button of each page, pressed on the first pass: which pages are then
    // absent, hidden or shown. The main window stays on screen throughout.
    void navigation_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("states");
        // Entry i is the state after pressing forward on page i: that page is hidden and the next
        // one shown. The last entry differs, as page 10 is closed and the nine before it stay
        // hidden.
        const char* const afterForward[] = {"HS--------", "HHS-------", "HHHS------", "HHHHS-----", "HHHHHS----",
                                            "HHHHHHS---", "HHHHHHHS--", "HHHHHHHHS-", "HHHHHHHHHS",
                                            "HHHHHHHHH-"};  // "结束"
        // Going back closes the page and shows the one before it: from "qkcf", index 3, the result
        // is "HHS-------". Page 1 has none before it and is hidden instead, so it stays in
        // existence.
        const char* const afterBack[] = {"H---------", "S---------", "HS--------", "HHS-------", "HHHS------",
                                         "HHHHS-----", "HHHHHS----", "HHHHHHS---", "HHHHHHHS--", "HHHHHHHHS-"};
        for (int i = 0; i < kPageCount; ++i) {
            QTest::addRow("%s forward", kPages[i].page) << i << true << afterForward[i];
            QTest::addRow("%s back", kPages[i].page) << i << false << afterBack[i];
        }
    }
    void navigation() {
        QFETCH(int, index);
        QFETCH(bool, forward);
        QFETCH(QString, states);
        test::Program program;
        enterPfc(program);
        Window& current = walkTo(program, index);
        // The starting point is checked too, so a wrong result after the click cannot come from
        // the walk. For index 3 this is "HHHS------": three hidden pages, one shown and 10 - 3 - 1
        // = 6 absent.
        QCOMPARE(pageStates(program), QString(index, 'H') + 'S' + QString(kPageCount - index - 1, '-'));
        test::click(current, forward ? kPages[index].forward : kPages[index].back);
        test::destroyClosedWindows();
        QCOMPARE(pageStates(program), states);
        QVERIFY(isShown(program, "PFC"));
        QCOMPARE(program.ends, 0);
    }

    void firstPassCarriesTheEarlierPagesDesignTexts() {
        // Expected are the sources' texts, not the fields' own design texts. "Text1" of "dlbch" is
        // empty because its source, the practical resistor on "xldz", opens empty and this walk
        // does not fill it in.
        const std::vector<std::tuple<const char*, const char*, const char*>> carried = {
            {"qkcf", "Text1", "60"},   {"qkcf", "Text9", "80"},   {"qkcfq", "Text1", "260"}, {"fxxpz", "Text1", "601"},
            {"dlbch", "Text1", ""},    {"dlbch", "Text2", "100"}, {"dlbch", "Text3", "400"}, {"dlbch", "Text4", "180"},
            {"dybch", "Text1", "250"}, {"dybch", "Text2", "60"},  {"dybch", "Text3", "450"}, {"dybch", "Text4", "400"},
            {"zddsdz", "Text1", "80"}, {"zddsdz", "Text2", "601"}, {"zddsdr", "Text2", "3.3"},
        };
        test::Program program;
        enterPfc(program);
        walkTo(program, kPageCount - 1);
        for (const auto& [name, field, text] : carried) QCOMPARE(page(program, name).text(field), QString(text));
    }

    // Each source is given a text of its own that no design text has, with a
    // trailing zero that a conversion to a number would drop, before the
    // page that copies it is created.
    void everyCarriedFieldTakesItsSourceCharacterForCharacter() {
        struct Carried {
            const char* page;
            const char* field;
            const char* source;
            const char* sourceField;
            bool editable;
        };
        const Carried carried[] = {
            {"qkcf", "Text1", "gl", "Text3", true},       {"qkcf", "Text9", "gl", "Text2", true},
            {"qkcfq", "Text1", "gl", "Text11", true},     {"fxxpz", "Text1", "qkcfq", "Text3", true},
            {"dlbch", "Text1", "xldz", "Text5", false},   {"dlbch", "Text2", "gl", "Text4", false},
            {"dlbch", "Text3", "gl", "Text5", false},     {"dlbch", "Text4", "gl", "Text12", false},
            {"dybch", "Text1", "gl", "Text1", true},      {"dybch", "Text2", "gl", "Text3", true},
            {"dybch", "Text3", "gl", "Text13", true},     {"dybch", "Text4", "gl", "Text5", true},
            {"zddsdz", "Text1", "gl", "Text2", false},    {"zddsdz", "Text2", "qkcfq", "Text3", false},
            {"zddsdr", "Text2", "zddsdz", "Text5", true},
        };
        // Names the source in its text, for example "gl.Text30" for "Text3" of "gl", so a field
        // that copied from the wrong place shows which one it took.
        auto sourceText = [](const Carried& c) { return QString::fromUtf8(c.source) + "." + c.sourceField + "0"; };

        test::Program program;
        enterPfc(program);
        Window* current = &walkTo(program, 0);
        // On each page the copies are checked first, then the texts that later pages will take are
        // typed. Every source page in the table comes before its target, so its texts are in place
        // when forward() creates the target. A source used twice, such as "Text3" of "gl", gets
        // the same text both times.
        for (int i = 0; i < kPageCount; ++i) {
            for (const Carried& c : carried) {
                if (c.page == std::string(kPages[i].page)) {
                    QCOMPARE(current->text(c.field), sourceText(c));
                    QCOMPARE(test::controlOf<QLineEdit>(*current, c.field)->isEnabled(), c.editable);
                }
                if (c.source == std::string(kPages[i].page)) test::type(*current, c.sourceField, sourceText(c));
            }
            if (i + 1 < kPageCount) current = &forward(program, kPages[i].page);
        }
    }

    // A page that still exists is shown as it was left: its copies are not
    // refreshed from sources changed since it was created.
    void aPageKeepsTheCopiesItWasCreatedWith() {
        test::Program program;
        enterPfc(program);
        Window& qkcf = walkTo(program, 3);
        test::type(reopenFirstPage(program), "Text3", "50");
        Window* current = &forward(program, "gl");
        current = &forward(program, "xldz");
        current = &forward(program, "XL");
        // Three steps from page 1 lead to index 3 again, and the pointer shows that it is the very
        // page created before the change.
        QCOMPARE(current, &qkcf);
        QCOMPARE(qkcf.text("Text1"), QStringLiteral("60"));
        // The pages after it are created now, and copy what gl holds now.
        for (const char* from : {"qkcf", "qkcfq", "fxxpz", "dlbch"}) current = &forward(program, from);
        // current is now "dybch", whose "Text2" has the same source as "Text1" of "qkcf". One pass
        // thus holds both 60 and 50, depending on when each page was created.
        QCOMPARE(current->text("Text2"), QStringLiteral("50"));
    }

    void backThenForwardCreatesThePageAnewWithFreshCopies() {
        test::Program program;
        enterPfc(program);
        Window& qkcf = walkTo(program, 3);
        // The edit and the computed results mark this instance, so that the checks at the end can
        // tell a new page from the old one shown again.
        test::type(qkcf, "Text4", "3");
        test::click(qkcf, "Command1");
        test::type(reopenFirstPage(program), "Text3", "50");
        test::click(qkcf, "Command3");  // 上一步
        QCOMPARE(program.windows.find("qkcf"), nullptr);
        Window& fresh = forward(program, "XL");
        QCOMPARE(fresh.text("Text4"), QStringLiteral("1.5"));
        QCOMPARE(fresh.text("Text5"), QStringLiteral(" "));
        // 50 is read from "gl" at this second creation, while "Text9" is 80 because its source was
        // not changed.
        QCOMPARE(fresh.text("Text1"), QStringLiteral("50"));
        QCOMPARE(fresh.text("Text9"), QStringLiteral("80"));
    }

    void backShowsThePreviousPageAsItWasLeft() {
        test::Program program;
        enterPfc(program);
        Window& qkcf = walkTo(program, 3);
        test::type(qkcf, "Text4", "3");
        test::click(qkcf, "Command1");
        const QString pole = qkcf.text("Text5");
        // Makes sure that the click did compute something; had it left the blank, the comparison
        // at the end would prove nothing.
        QVERIFY(pole != QStringLiteral(" "));
        Window& qkcfq = forward(program, "qkcf");
        test::click(qkcfq, "Command3");  // 上一步
        QCOMPARE(program.windows.find("qkcfq"), nullptr);
        QCOMPARE(program.windows.find("qkcf"), &qkcf);
        QVERIFY(qkcf.isVisible());
        QCOMPARE(qkcf.text("Text4"), QStringLiteral("3"));
        QCOMPARE(qkcf.text("Text5"), pole);
    }

    // A source closed by its close box is created again, hidden, with its
    // design texts, when a later page copies from it, and it stays open.
    void anAbsentSourceIsCreatedHiddenWithItsDesignTexts() {
        test::Program program;
        enterPfc(program);
        Window& dlbch = walkTo(program, 6);
        Window& gl = reopenFirstPage(program);
        // 300 is typed and then lost with the page, so the 250 expected below shows that the copy
        // came from a newly created "gl".
        test::type(gl, "Text1", "300");
        gl.close();
        QCOMPARE(program.windows.find("gl"), nullptr);

        Window& dybch = forward(program, "dlbch");
        QCOMPARE(dybch.text("Text1"), QStringLiteral("250"));
        QCOMPARE(dybch.text("Text2"), QStringLiteral("60"));
        QCOMPARE(dybch.text("Text3"), QStringLiteral("450"));
        Window& recreated = page(program, "gl");
        QVERIFY(!recreated.isVisible());
        QCOMPARE(recreated.text("Text6"), QStringLiteral(" "));  // its own Load ran
        QVERIFY(!dlbch.isVisible());

        // The same hidden instance is the source of the next copy.
        recreated.setText("Text2", "90");
        // "Text1" of "zddsdz" takes "Text2" of "gl". The design text there is 80, so 90 proves
        // that the hidden page was used again and not replaced.
        QCOMPARE(forward(program, "dybch").text("Text1"), QStringLiteral("90"));
        QCOMPARE(program.ends, 0);
    }

    // A page shown on its own creates every source it needs, each with its own Load.
    void sourcesOfSourcesAreCreatedWithTheirOwnCopies() {
        test::Program program;
        // Nothing else is open, and "zddsdz" needs "qkcfq", which in turn needs "gl". Both have to
        // be created on the way without coming on screen.
        Window& zddsdz = program.windows.show("zddsdz");
        QCOMPARE(zddsdz.text("Text2"), QStringLiteral("601"));
        Window& qkcfq = page(program, "qkcfq");
        QVERIFY(!qkcfq.isVisible());
        QCOMPARE(qkcfq.text("Text2"), QStringLiteral(" "));
        QCOMPARE(qkcfq.text("Text1"), page(program, "gl").text("Text11"));
        QVERIFY(!page(program, "gl").isVisible());
    }

    void exitLeavesThePagesWhereTheyAre_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("退出") << false;
        QTest::newRow("close box") << true;
    }
    void exitLeavesThePagesWhereTheyAre() {
        QFETCH(bool, closeBox);
        test::Program program;
        Window& pfc = enterPfc(program);
        Window& xldz = walkTo(program, 1);
        test::type(xldz, "Text5", "0.3");
        // The menu entry and the close box must have the same effect, so the checks from here on
        // are shared by both rows.
        if (closeBox) pfc.close(); else test::click(pfc, "退出");
        test::destroyClosedWindows();
        QCOMPARE(program.windows.find("PFC"), nullptr);
        Window& ks = page(program, "ks");
        QVERIFY(ks.isVisible());
        QCOMPARE(ks.text("Combo1"), QStringLiteral("PFC模块"));
        QCOMPARE(pageStates(program), QStringLiteral("HS--------"));
        QCOMPARE(xldz.text("Text5"), QStringLiteral("0.3"));
        QCOMPARE(program.ends, 0);

        // Back to page 1 and once more back: a new main window.
        test::click(xldz, "Command3");
        test::click(page(program, "gl"), "Command2");
        // The old main window was closed above, so going back from page 1 has to create one.
        Window& fresh = page(program, "PFC");
        QVERIFY(fresh.isVisible());
        QCOMPARE(fresh.windowTitle(), QStringLiteral("PFCKovarel"));
        QCOMPARE(test::clientSize(fresh), QSize(521, 452));
        QCOMPARE(program.ends, 0);

        // The start window enters the module again with its choice as it stands.
        test::click(fresh, "退出");
        test::click(ks, "Command1");
        QVERIFY(isShown(program, "PFC"));
        QVERIFY(!ks.isVisible());
    }

    void exitWithNothingElseOpenKeepsTheProgramRunning() {
        test::Program program;
        enterPfc(program).close();
        QVERIFY(isShown(program, "ks"));
        QCOMPARE(program.ends, 0);
    }

    // After "结束" pages 1 to 9 wait hidden as they were left; the next pass
    // shows them so and creates page 10 anew with a fresh copy.
    void finishReturnsToTheMainWindow() {
        test::Program program;
        enterPfc(program);
        Window& zddsdr = walkTo(program, 9);
        test::type(page(program, "gl"), "Text1", "300");
        test::type(zddsdr, "Text1", "65");
        test::click(page(program, "PFC"), "退出");  // "结束" shows a new one
        test::click(zddsdr, "Command2");
        test::destroyClosedWindows();
        QCOMPARE(pageStates(program), QStringLiteral("HHHHHHHHH-"));
        Window& newPfc = page(program, "PFC");
        QVERIFY(newPfc.isVisible());

        test::click(newPfc, "主功率元件计算");
        Window* current = &page(program, "gl");
        QCOMPARE(current->text("Text1"), QStringLiteral("300"));
        // Eight steps, kPageCount - 2, lead from "gl" to "zddsdz" at index 8, the page before the
        // last.
        for (int i = 0; i < kPageCount - 2; ++i) current = &forward(program, kPages[i].page);
        test::type(*current, "Text5", "4.7");
        Window& again = forward(program, "zddsdz");
        QCOMPARE(again.text("Text2"), QStringLiteral("4.7"));
        // 65 was typed here on the first pass. The design text 100 shows that page 10 was created
        // again and not shown as it was left.
        QCOMPARE(again.text("Text1"), QStringLiteral("100"));
    }

    // A user's whole first pass, pressing "计算" on every page, with the
    // resistor chosen on page 2 written in.
    void aFirstPassComputesEveryPage() {
        // Entry i belongs to kPages[i], so the two tables have to keep the same order. The texts
        // are compared in full, up to fifteen significant digits, so even rearranged arithmetic
        // can alter a last digit and fail here.
        const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>> results = {
            {"gl", {{"Text6", "4.41875"}, {"Text7", "0.88375"}, {"Text8", "0.72"}, {"Text10", "425"}}},
            {"xldz", {{"Text4", "0.245"}}},
            {"XL", {{"Text2", "1.53846153846154"}}},
            {"qkcf", {{"Text5", "18.0633326912673"}, {"Text6", "0.0968726283284194"}, {"Text7", "2.29775"},
                      {"Text8", "3.83653973577898"}}},
            {"qkcfq", {{"Text2", "606.666666666667"}}},
            {"fxxpz", {{"Text2", "150.25"}}},
            {"dlbch", {{"Text5", "0.936"}, {"Text6", "15.9235668789809"}, {"Text8", "3.6504"},
                       {"Text9", "2739.42581634889"}, {"Text10", "436.214301966384"}}},
            {"dybch", {{"Text6", "1.84300542580797"}, {"Text7", "0.0325555200000001"}, {"Text8", "45.3352049252836"},
                       {"Text9", "74.7320533470262"}, {"Text10", "0.44791239554606"}}},
            {"zddsdz", {{"Text3", "9.96176626591231"}}},
            {"zddsdr", {{"Text3", "3.03030303030303"}}},
        };
        test::Program program;
        enterPfc(program);
        Window* current = &walkTo(program, 0);
        for (int i = 0; i < kPageCount; ++i) {
            // The box opens empty and "dlbch" copies it when it is created. It must be filled
            // before the walk goes on, or page 7 would show its results as undefined, as the next
            // test expects.
            if (i == 1) test::type(*current, "Text5", "0.25");
            // On "gl" the compute button is Command3, because Command1 is the forward button
            // there.
            test::click(*current, i == 0 ? "Command3" : "Command1");  // 计算
            for (const auto& [field, text] : results[i].second)
                QCOMPARE(current->text(field), QString::fromUtf8(text));
            if (i + 1 < kPageCount) current = &forward(program, kPages[i].page);
        }
    }

    // Left empty, the practical values that page 7 carries leave its results
    // undefined, for the user to see at a glance.
    void anEmptyPracticalValueLeavesTheCurrentLoopUndefined_data() {
        QTest::addColumn<QString>("sense");
        QTest::addColumn<QString>("inductance");
        QTest::newRow("no sense resistor") << "" << "180";
        QTest::newRow("no inductance") << "0.25" << "";
    }
    void anEmptyPracticalValueLeavesTheCurrentLoopUndefined() {
        QFETCH(QString, sense);
        QFETCH(QString, inductance);
        test::Program program;
        enterPfc(program);
        // Both values must be typed before "dlbch" is created, because it copies them at that
        // moment and keeps its copies.
        test::type(walkTo(program, 0), "Text12", inductance);
        test::type(forward(program, "gl"), "Text5", sense);
        Window* dlbchPage = nullptr;
        for (const char* from : {"xldz", "XL", "qkcf", "qkcfq", "fxxpz"}) dlbchPage = &forward(program, from);
        Window& dlbch = *dlbchPage;
        QCOMPARE(dlbch.text("Text1"), sense);
        QCOMPARE(dlbch.text("Text4"), inductance);
        test::click(dlbch, "Command1");
        // One missing value is expected to mark all five results. "Text7" is not among them, as it
        // is an input with a text of its own.
        for (const char* output : {"Text5", "Text6", "Text8", "Text9", "Text10"})
            QCOMPARE(dlbch.text(output), QStringLiteral("未定义"));
    }
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::PfcWizardTest)
#include "pfc_wizard_test.moc"
