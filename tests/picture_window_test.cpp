// A picture that shows another window's drawing, at its authored size, placed
// partly outside its window: the window shows only the part inside it.

#include <QImage>
#include <QTest>

#include "common/formula_picture.h"
#include "tests/window_test_support.h"

namespace kovarel {
namespace {

// The program icon (32 x 32) seen through a 20 x 20 window, its top-left
// corner 8 pixels above and to the left of the window's.
WindowKind viewOntoTheIcon() {
    WindowKind kind;
    kind.spec = {.name = "窥图", .caption = "窥图", .clientWidth = 20, .clientHeight = 20,
                 .controls = {picture("program", {-8, -8, 32, 32}, "svg").fromAssetOf("icons")}};
    return kind;
}
const WindowKindRegistration registration{viewOntoTheIcon()};

QImage drawn(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

class PictureWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { test::destroyClosedWindows(); }

    void showsThePartOfAnotherWindowsDrawingThatFallsInside() {
        test::Program program;
        Window& window = program.windows.show("窥图");
        auto* picture = test::controlOf<FormulaPicture>(window, "program");
        QVERIFY(picture && picture->isLoaded());
        QCOMPARE(picture->geometry(), QRect(-8, -8, 32, 32));
        QCOMPARE(picture->sizeHint(), picture->size());  // one to one, not scaled

        FormulaPicture whole(QStringLiteral(":/assets/icons/program.svg"));
        whole.resize(32, 32);
        const QImage expected = drawn(whole).copy(8, 8, 20, 20);
        auto* client = window.findChild<QWidget*>(QStringLiteral("client"));
        QCOMPARE(drawn(*client), expected);
    }
};

}  // namespace
}  // namespace kovarel

QTEST_MAIN(kovarel::PictureWindowTest)
#include "picture_window_test.moc"
