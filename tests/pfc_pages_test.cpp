// The ten pages of the PFC wizard as the user sees them when each opens on a
// first pass with every default: caption, size, every field with its caption,
// text, width and state, the buttons, the hints, and the formula pictures with
// their sizes and places.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

// One expected text box. The defaults let a row stop early: "Text6" of "gl" gives no width and no
// label name, so its width is not checked and its label is looked up as "CaptionText6".
struct FieldExpectation {
    const char* field;
    const char* caption;  // of the label left of it; nullptr for the right box of a pair
    const char* opening;  // its text when the page opens
    int width = 0;        // 0 where the design gives none
    bool enabled = true;
    const char* label = nullptr;  // the caption label's name where the design numbers it
};

struct PageExpectation {
    const char* page;
    const char* caption;
    QSize client;
    std::vector<FieldExpectation> fields;
    // left to right in the button row: "计算", back, forward
    std::vector<std::pair<const char*, const char*>> buttons;
    const char* hint;  // over the practical values; nullptr where the page has none
};

// Both hints are compared as whole strings. kEnter and kAs differ in a single character, so a page
// has to be listed with the one it really shows, and the two cannot be merged.
const char* const kEnter = "根据以上计算请填入实际可行数值";
const char* const kAs = "根据以上计算请填如实际可行数值";

// The table is built on the first call and shared by the tests that loop over it. Texts are
// matched exactly: "" and " " are different openings, and the trailing blanks in the captions of
// "XL" and the mix of full-width and ASCII brackets count too.
const std::vector<PageExpectation>& pages() {
    static const std::vector<PageExpectation> all = {
        {"gl", "功率元件", {536, 543},
         {{"Text1", "输出功率（W）", "250", 129},
          {"Text2", "输入电压范围（V）", "80", 49},
          {"Text11", nullptr, "260", 49},
          {"Text3", "电网频率（Hz）", "60", 129},
          {"Text4", "开关频率（KHz）", "100", 129},
          {"Text5", "输出电压（V）", "400", 129},
          {"Text6", "电感最大电流（A）", " "},
          {"Text7", "电感增量电流（A）", " "},
          {"Text8", "最大占空比", " "},
          {"Text10", "所需要电容（uF）", " "},
          {"Text13", "实际电容量（uF）", "450"},
          {"Text12", "实际电感量（uH）", "180"}},
         {{"Command3", "计算"}, {"Command2", "上一步"}, {"Command1", "下一步"}},
         kEnter},
        {"xldz", "限流电阻", {311, 400},
         {{"Text1", "电感量(uH)", "980", 113},
          {"Text2", "开关频率(KHZ)", "100", 113},
          {"Text3", "输出电压(V)", "400", 113},
          {"Text4", "限流电阻Rs(R)", "", 113},
          {"Text5", "实际限流电阻Rs(R)", "", 113}},
         {{"Command1", "计算"}, {"Command3", "上一步"}, {"Command2", "下一步"}},
         kEnter},
        {"XL", "限流设置 ", {288, 313},
         {{"Text1", "Rpk1(K)", "10", 129}, {"Text2", "Rpk2(K)", " "}, {"Text3", "实际Rpk2(K)", "1.5"}},
         {{"Command1", "计算"}, {"Command3", "上一步 "}, {"Command2", "下一步"}},
         kAs},
        {"qkcf", "前馈乘方", {568, 431},
         {{"Text1", "电网频率（Hz）", "60", 137},
          {"Text2", "Rff1(k)", "91", 137},
          {"Text3", "Rff2(k)", "91", 137},
          {"Text4", "%THD", "1.5", 137},
          {"Text9", "最低输入交流（V）", "80", 137},
          {"Text5", "前馈滤波器极点（Hz）", " ", 137},
          {"Text6", "Cff1(uF)", " ", 137},
          {"Text8", "Cff2(uF)", " ", 137},
          {"Text7", "Rff1(k)", " ", 137}},
         {{"Command1", "计算"}, {"Command3", "上一步"}, {"Command2", "下一步"}},
         nullptr},
        {"qkcfq", "前馈乘法器", {313, 291},
         {{"Text1", "最高交流输入(V)", "260"}, {"Text2", "Rvac(K)", " "}, {"Text3", "实际可行Rvac(K)", "601", 89}},
         {{"Command1", "计算"}, {"Command3", "上一步"}, {"Command2", "下一步"}},
         kAs},
        {"fxxpz", "非线性偏置", {278, 236},
         {{"Text1", "Rvac(K)", "601"}, {"Text2", "Rb1(K)", " "}},
         {{"Command1", "计算"}, {"Command3", "上一步"}, {"Command2", "下一步"}},
         nullptr},
        {"dlbch", "电流补偿环计算", {549, 488},
         {{"Text1", "限流电阻(Ω)", "", 137, false, "Label1"},
          {"Text2", "开关频率(KHZ)", "100", 137, false, "Label2"},
          {"Text3", "输出电压(V)", "400", 137, false, "Label3"},
          {"Text4", "升压电感感量(uH)", "180", 137, false, "Label4"},
          {"Text7", "Rmo(K)", "3.9", 137, true, "Label5"},
          {"Text5", "电流环增益", " ", 137, true, "Label6"},
          {"Text6", "电流环穿越频率(KHZ)", " ", 137, true, "Label7"},
          {"Text9", "零点补偿电容(PF)", " ", 137, true, "Label8"},
          {"Text10", "极点补偿电容(PF)", " ", 137, true, "Label9"},
          {"Text8", "增益补偿电阻(K)", " ", 137, true, "Label10"}},
         {{"Command1", "计算"}, {"Command3", "上一步"}, {"Command2", "下一步"}},
         nullptr},
        {"dybch", "电压补偿环计算", {553, 528},
         {{"Text1", "输出功率(W)", "250", 113, true, "Label1"},
          {"Text2", "输入电网频率(Hz)", "60", 113, true, "Label2"},
          {"Text3", "输出滤波电容(uF)", "450", 113, true, "Label3"},
          {"Text4", "输出电压(V)", "400", 113, true, "Label4"},
          {"Text5", "分压电阻上端(K)", "91", 113, true, "Label5"},
          {"Text6", "输出电压纹波(V)", " ", 113, true, "Label6"},
          {"Text7", "电压控制环增益(倍)", " ", 113, true, "Label7"},
          {"Text8", "极点频率(Hz)", " ", 113, true, "Label8"},
          {"Text9", "反馈补偿电阻(K)", " ", 113, true, "Label9"},
          {"Text10", "反馈补偿电容(uF)", " ", 113, true, "Label10"}},
         {{"Command1", "计算"}, {"Command3", "上一步"}, {"Command2", "下一步"}},
         nullptr},
        {"zddsdz", "振荡定时电阻", {289, 349},
         {{"Text1", "最低交流输入(V)", "80", 113, false},
          {"Text2", "Rvac（K）", "601", 113, false},
          {"Text3", "定时电阻（K）", " ", 113},
          {"Text5", "实际定时电阻（K）", "3.3", 113}},
         {{"Command1", "计算"}, {"Command3", "上一步"}, {"Command2", "下一步"}},
         kAs},
        {"zddsdr", "振荡定时电容", {321, 380},
         {{"Text1", "开关频率(KHZ)", "100", 121},
          {"Text2", "振荡定时电阻(K)", "3.3", 121},
          {"Text3", "振荡定时电容(nF)", " ", 121},
          {"Text4", "实际定时电容（nF）", "2.88", 73}},
         {{"Command1", "计算"}, {"Command3", "上一步"}, {"Command2", "结束"}},
         kAs},
    };
    return all;
}

// The carried fields' own design texts, which their copies replace at once.
const std::vector<std::tuple<const char*, const char*, const char*>> kOwnDesignTexts = {
    {"qkcf", "Text1", "60"},    {"qkcf", "Text9", "80"},    {"qkcfq", "Text1", "260"}, {"fxxpz", "Text1", "620"},
    {"dlbch", "Text1", "0.25"}, {"dlbch", "Text2", "100"},  {"dlbch", "Text3", "400"}, {"dlbch", "Text4", "980"},
    {"dybch", "Text1", "150"},  {"dybch", "Text2", "50"},   {"dybch", "Text3", "250"}, {"dybch", "Text4", "400"},
    {"zddsdz", "Text1", "80"},  {"zddsdz", "Text2", "620"}, {"zddsdr", "Text2", "15"},
};

// A picture and the size it must have. With mayGrow set, size turns from an exact value into a
// lower bound: "Image3" of "dybch" may be larger than 536 by 62 but not smaller.
struct PictureExpectation {
    const char* page;
    const char* picture;
    QSize size;
    bool mayGrow = false;  // a mended formula, longer than the one the size was made for
};

const std::vector<PictureExpectation> kPictures = {
    {"gl", "Image1", {333, 62}},    {"gl", "Image2", {257, 62}},    {"gl", "Image3", {449, 62}},
    {"gl", "Image4", {425, 62}},    {"gl", "Image5", {240, 31}},    {"xldz", "Image1", {277, 62}},
    {"XL", "Image1", {192, 31}},    {"qkcf", "Image1", {372, 31}},  {"qkcf", "Image2", {261, 62}},
    {"qkcf", "Image3", {261, 62}},  {"qkcf", "Image4", {261, 62}},  {"qkcfq", "Image1", {261, 62}},
    {"fxxpz", "Image1", {188, 31}}, {"dlbch", "Image1", {325, 62}}, {"dlbch", "Image2", {397, 62}},
    {"dlbch", "Image3", {240, 32}}, {"dlbch", "Image4", {397, 62}}, {"dlbch", "Image5", {397, 62}},
    {"dybch", "Image1", {457, 62}}, {"dybch", "Image2", {277, 62}}, {"dybch", "Image3", {536, 62}, true},
    {"dybch", "Image4", {297, 62}}, {"dybch", "Image5", {489, 62}}, {"zddsdz", "Image1", {193, 62}, true},
    {"zddsdr", "Image1", {321, 62}},
};

QWidget* widgetOf(Window& window, const char* name) { return qobject_cast<QWidget*>(window.control(name)); }

// A picture drawn on its own onto a transparent sheet: whatever it leaves
// transparent shows the page, or a picture under it, through.
QImage drawnAlone(QWidget& picture) {
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill leftovers could count as ink in
    // inkOf(), which goes by alpha alone.
    image.fill(Qt::transparent);
    // Passing DrawChildren alone drops DrawWindowBackground from render()'s default flags. With it
    // the widget's background would be painted first and could make the whole sheet opaque.
    picture.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Smallest rectangle around the pixels that are not fully transparent, faint edges included.
// Uniting with a null QRect gives the other rectangle, so the first pixel found starts the box.
// Ink at (3, 5) and (10, 2) gives x 3, y 2, width 8, height 4; an image without ink gives a null
// rectangle.
QRect inkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Qt Test runs the private slots as separate tests and calls cleanup() after each. A failing check
// returns from its slot, so the pages after the first bad one are not looked at.
class PfcPagesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::destroyClosedWindows(); }

    void everyPageOpensAsDesigned() {
        for (const PageExpectation& expected : pages()) {
            // A new Program for each page keeps one page's windows from affecting the next. Fields
            // that copy from another page then show that source's opening text instead of their
            // own: "Text1" of "fxxpz" opens with 601, although its own design text is 620.
            test::Program program;
            Window& page = program.windows.show(expected.page);
            const QString name = QString::fromUtf8(expected.page);
            QCOMPARE(page.windowTitle(), QString::fromUtf8(expected.caption));
            QCOMPARE(test::clientSize(page), expected.client);
            for (const FieldExpectation& field : expected.fields) {
                const QString what = name + " " + field.field;
                auto* edit = test::controlOf<QLineEdit>(page, field.field);
                QVERIFY2(edit && edit->isVisible(), qPrintable(what));
                QCOMPARE(edit->text(), QString::fromUtf8(field.opening));
                QCOMPARE(edit->isEnabled(), field.enabled);
                QCOMPARE(edit->height(), 25);
                if (field.width) QCOMPARE(edit->width(), field.width);
                if (!field.caption) continue;
                // Labels without a given name are called "Caption" plus the field's name, for
                // example "CaptionText1". The std::string is needed, since two C strings cannot be
                // joined with +.
                const std::string label = field.label ? field.label : "Caption" + std::string(field.field);
                auto* caption = test::controlOf<QLabel>(page, label);
                QVERIFY2(caption && caption->isVisible(), qPrintable(what));
                QCOMPARE(caption->text(), QString::fromUtf8(field.caption));
                // left of its field, in its row
                QVERIFY2(caption->geometry().right() < edit->x(), qPrintable(what));
                // The label's top has to fall within the field's rows. QRect::bottom() is y +
                // height - 1, so for a field 25 high at y 100 the label may start at 100 to 123.
                QVERIFY2(caption->y() >= edit->y() && caption->y() < edit->geometry().bottom(), qPrintable(what));
            }

            QList<QPushButton*> row;
            for (const auto& [button, caption] : expected.buttons) {
                auto* push = test::controlOf<QPushButton>(page, button);
                QVERIFY2(push, button);
                QCOMPARE(push->text(), QString::fromUtf8(caption));
                // The buttons of "fxxpz" are 73 wide, those of the other pages 65. Wrapping the
                // literal in std::string makes this a comparison of characters instead of
                // pointers.
                QCOMPARE(push->size(), QSize(expected.page == std::string("fxxpz") ? 73 : 65, 25));
                row << push;
            }
            // The table lists the buttons from left to right, so comparing neighbours is enough:
            // the same y as the first, and a start beyond the last pixel column of the one before.
            // Touching buttons pass, overlapping ones fail.
            for (int i = 1; i < row.size(); ++i) {
                QCOMPARE(row[i]->y(), row[0]->y());
                QVERIFY(row[i]->x() > row[i - 1]->geometry().right());
            }

            if (expected.hint) {
                auto* hint = test::controlOf<QLabel>(page, "Label13");
                QVERIFY(hint);
                QCOMPARE(hint->text(), QString::fromUtf8(expected.hint));
                // pixelSize() gives -1 for a font sized in points, so this also requires that the
                // size was set in pixels. At 96 dots per inch 12 points are 12 * 96 / 72 = 16
                // pixels.
                QCOMPARE(hint->font().pixelSize(), 16);  // 12 points
                QVERIFY(hint->font().bold());
                QCOMPARE(hint->palette().color(QPalette::WindowText), QColor(0, 0, 255));
                QVERIFY(hint->fontMetrics().horizontalAdvance(hint->text()) <= hint->width());
            }
            auto* heading = test::controlOf<QLabel>(page, "Label15");
            QVERIFY(heading);
            QCOMPARE(heading->text(), QStringLiteral("所用公式："));
            QCOMPARE(heading->font().pixelSize(), 16);
            QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        }
    }

    // Reads the window's specification without opening it, because an open page already shows the
    // copy. "Text4" of "dlbch" has 980 here but opens with 180, the text it takes from "gl".
    void carriedFieldsHaveTheirOwnDesignTextsUnderTheCopies() {
        for (const auto& [page, field, design] : kOwnDesignTexts) {
            const WindowKind* kind = findWindowKind(page);
            QVERIFY(kind);
            auto control = std::find_if(kind->spec.controls.begin(), kind->spec.controls.end(),
                                        [&](const ControlSpec& spec) { return spec.name == field; });
            QVERIFY(control != kind->spec.controls.end());
            QCOMPARE(control->role, Role::Carried);
            QCOMPARE(QString::fromStdString(control->text), QString::fromUtf8(design));
        }
    }

    void powerStagePageShowsItsNotesAndTheInductorItCarries() {
        test::Program program;
        Window& gl = program.windows.show("gl");
        QCOMPARE(gl.text("Label1"), QStringLiteral("到"));
        QCOMPARE(gl.text("Label2"), QStringLiteral("所需要电感（uH）"));
        QCOMPARE(gl.text("Label3"), QStringLiteral("请参见《电感计算》"));
        // "到" between the two boxes of the input range
        QVERIFY(widgetOf(gl, "Text2")->geometry().right() < widgetOf(gl, "Label1")->x());
        QVERIFY(widgetOf(gl, "Label1")->geometry().right() < widgetOf(gl, "Text11")->x());
        // the designed inductance is a practical value, under the hint beside the capacitance
        const QRect hint = widgetOf(gl, "Label13")->geometry();
        // Both boxes must begin below the hint's last pixel row; the next two checks put them in
        // one row, above the formula heading.
        for (const char* practical : {"Text13", "Text12"}) QVERIFY(widgetOf(gl, practical)->y() > hint.bottom());
        QCOMPARE(widgetOf(gl, "Text12")->y(), widgetOf(gl, "Text13")->y());
        QVERIFY(widgetOf(gl, "Text12")->y() < widgetOf(gl, "Label15")->y());

        Window& qkcfq = program.windows.show("qkcfq");
        QCOMPARE(qkcfq.text("Label1"), QStringLiteral("510串91"));
        const QRect field = widgetOf(qkcfq, "Text3")->geometry(), note = widgetOf(qkcfq, "Label1")->geometry();
        QVERIFY(note.left() > field.right() && note.top() > field.top() && note.top() < field.bottom());
    }

    // Nothing of a page stands outside it or on another control; fields of one
    // column may share a border.
    void controlsStayInsideTheirPageAndApart() {
        for (const PageExpectation& expected : pages()) {
            test::Program program;
            Window& page = program.windows.show(expected.page);
            const WindowSpec& spec = page.kind().spec;
            const QRect client(0, 0, spec.clientWidth, spec.clientHeight);
            QList<std::pair<QString, QRect>> boxes;
            for (const ControlSpec& control : spec.controls) {
                const QRect box = widgetOf(page, control.name.c_str())->geometry();
                QVERIFY2(client.contains(box), qPrintable(QString::fromUtf8(expected.page) + " " +
                                                          QString::fromStdString(control.name)));
                // Pictures must fit the page as well but stay out of the overlap check, because
                // those of "dybch" overlap on purpose;
                // overlappingPicturesHideNoneOfEachOthersText() deals with them.
                if (control.kind != ControlKind::Picture) boxes.append({QString::fromStdString(control.name), box});
            }
            // Compares each pair once. Taking one pixel row off the bottom of both boxes lets
            // stacked fields share a border: a box at y 10, 25 high, covers rows 10 to 34 and is
            // tested as 10 to 33, so a box starting at 34 passes and one starting at 33 fails.
            // Side by side, no shared column is allowed.
            for (int i = 0; i < boxes.size(); ++i)
                for (int j = i + 1; j < boxes.size(); ++j)
                    QVERIFY2(!boxes[i].second.adjusted(0, 0, 0, -1).intersects(boxes[j].second.adjusted(0, 0, 0, -1)),
                             qPrintable(QString::fromUtf8(expected.page) + " " + boxes[i].first + " " + boxes[j].first));
        }
    }

    void formulaPicturesHaveTheirSizesAndShowTheirWholeFormula() {
        for (const PictureExpectation& expected : kPictures) {
            test::Program program;
            Window& page = program.windows.show(expected.page);
            const QString what = QString::fromUtf8(expected.page) + " " + expected.picture;
            auto* picture = qobject_cast<FormulaPicture*>(widgetOf(page, expected.picture));
            QVERIFY2(picture && picture->isLoaded() && picture->isVisible(), qPrintable(what));
            const QSize size = picture->size();
            // A mended formula is held to a minimum size; the check against sizeHint() below still
            // makes sure that the larger box holds the whole of it.
            if (expected.mayGrow) {
                QVERIFY2(size.width() >= expected.size.width() && size.height() >= expected.size.height(),
                         qPrintable(what));
            } else {
                QCOMPARE(size, expected.size);
            }
            // The hint is the room the formula needs. Matching the expected size is not enough,
            // since a formula could still be cut off inside it.
            const QSize needed = picture->sizeHint();
            QVERIFY2(needed.width() <= size.width() && needed.height() <= size.height(),
                     qPrintable(what + QStringLiteral(" needs %1x%2").arg(needed.width()).arg(needed.height())));
            QCOMPARE(picture->font().pixelSize(), 14);
            QCOMPARE(picture->palette().color(picture->foregroundRole()), QColor(Qt::black));
        }
    }

    // The five pictures of the voltage loop overlap, each the next by 14 pixels:
    // transparent grounds, and no formula reaching into another's.
    void overlappingPicturesHideNoneOfEachOthersText() {
        test::Program program;
        Window& dybch = program.windows.show("dybch");
        QList<QRect> inks;
        QWidget* previous = nullptr;
        for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5"}) {
            QWidget* picture = widgetOf(dybch, name);
            if (previous) {
                QCOMPARE(picture->x(), previous->x());
                // bottom() + 1 is the first row below the previous picture. With that picture at y
                // 0 and 62 high, the next one starts at 61 + 1 - 14 = 48.
                QCOMPARE(picture->y(), previous->geometry().bottom() + 1 - 14);
            }
            const QImage alone = drawnAlone(*picture);
            // A transparent corner shows that the picture does not fill its own ground. An opaque
            // ground would cover the rows it shares with its neighbour.
            QCOMPARE(qAlpha(alone.pixel(alone.width() - 1, alone.height() - 1)), 0);
            const QRect ink = inkOf(alone);
            // An empty rectangle intersects nothing, so without this a blank picture would pass
            // the last check.
            QVERIFY(!ink.isEmpty());
            inks << ink.translated(picture->pos());
            previous = picture;
        }
        // Checks all ten pairs, not just neighbours. It is the ink that must be apart, in page
        // coordinates; the boxes themselves overlap. The message gives the index of the upper
        // picture of the pair.
        for (int i = 0; i < inks.size(); ++i)
            for (int j = i + 1; j < inks.size(); ++j) QVERIFY2(!inks[i].intersects(inks[j]), qPrintable(QString::number(i)));
    }
};

}  // namespace
}  // namespace kovarel

// Supplies main(), so this file becomes a test program of its own. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(kovarel::PfcPagesTest)
#include "pfc_pages_test.moc"
