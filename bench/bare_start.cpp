// The start window as a bare Qt program would write it: one plain widget with
// the same controls, texts, fonts, geometry, icon and menu bar, and nothing
// else linked in. scripts/bench times it from exec to mapped beside the
// program itself.

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "common/fonts.h"

namespace {

// The label is a child of parent, which owns it, and place is in parent's coordinates. Nothing
// resizes it later, so text wraps to that width and must fit the given height.
QLabel* colouredLabel(const QString& text, QRect place, double points, QColor colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    label->setFont(kovarel::songti(points));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Closing the window leaves exec running, so the process has to be ended from outside, for
    // instance by a signal.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(kovarel::songti(9));

    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    window.setWindowTitle(QStringLiteral("欢迎使用Kovarel软件专业版    V15.0"));
    window.setWindowIcon(QIcon(QStringLiteral(":/assets/icons/program.svg")));
    window.setFont(kovarel::songti(10.5));

    auto* bar = new QMenuBar(&window);
    bar->setNativeMenuBar(false);
    bar->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 5px; }"));
    bar->addMenu(QStringLiteral("文件"))->addAction(QStringLiteral("退出"));
    // Asked for once the menu is in the bar. The rest moves down by it: a height of 22 puts the
    // client at y = 22 and makes the window 328 high.
    const int menuHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, 339, menuHeight);

    auto* client = new QWidget(&window);
    client->setGeometry(0, menuHeight, 339, 306);
    colouredLabel(QStringLiteral("请选择模块"), {24, 192, 97, 17}, 12, Qt::blue, client);
    auto* combo = new QComboBox(client);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("电源模块"), QStringLiteral("PFC模块"), QStringLiteral("环路模块")});
    // Adding items to an empty box selects the first one, so the edit text is replaced by a blank
    // afterwards.
    combo->setEditText(QStringLiteral(" "));
    combo->setGeometry(136, 192, 137, 20);
    combo->setFont(kovarel::songti(9));
    colouredLabel(QStringLiteral("*"), {288, 184, 17, 25}, 15.75, Qt::red, client);
    auto* login = new QPushButton(QStringLiteral("登录"), client);
    login->setGeometry(128, 240, 73, 25);
    login->setFont(kovarel::songti(10.5));

    window.resize(339, 306 + menuHeight);
    // The window's own centre is subtracted to get its top left corner: on an available area 1920
    // wide starting at 0, x is 959 - 169 = 790.
    window.move(QGuiApplication::primaryScreen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
