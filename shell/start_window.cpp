// The start window `ks`: the module choice, the door into every module.

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include "common/window.h"
#include "common/window_registry.h"

namespace kovarel {

namespace {

const char* const kProgramTitle = "Kovarel专业版";
const char* const kNoChoice = " ";

// The module texts of the combo box, in the order "登录" compares them, with the
// main window each enters and the caption it gives that window.
struct ModuleChoice {
    const char* text;
    const char* mainWindow;
    const char* caption;
};
const ModuleChoice kModules[] = {
    {"电源模块", "开关Kovarel", "开关Kovarel专业版"},
    {"PFC模块", "PFC", "PFCKovarel"},
    {"环路模块", "Quelmar", "Kovarel-环路专题"},
};

void enterModule(const ModuleChoice& module, WindowRegistry& windows) {
    windows.touch(module.mainWindow).setCaption(QString::fromUtf8(module.caption));
    windows.show(module.mainWindow);
    windows.hide("ks");
}

// Wide enough that a window manager's frame shows the whole title "Kovarel专业版"
// beside its buttons; the box would otherwise shrink to its one short line.
constexpr int kMessageWidth = 260;

void askForAChoice(Window& start) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramTitle), QStringLiteral("请选择您要进入的模块"),
                    QMessageBox::Ok, &start);
    // A plain "OK": no button of the program carries the style's icons.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        text->setAlignment(Qt::AlignCenter);
        text->setMinimumWidth(kMessageWidth - 2 * box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    }
    box.exec();
}

// The Click of "登录": the combo text is compared exactly, case and blanks included.
void login(Window& start) {
    const QString choice = start.text("Combo1");
    for (const ModuleChoice& module : kModules) {
        if (choice == QString::fromUtf8(module.text)) {
            enterModule(module, start.registry());
            return;
        }
    }
    if (choice == QString::fromUtf8(kNoChoice)) askForAChoice(start);
}

WindowKind startWindow() {
    WindowKind kind;
    kind.spec = {
        .name = "ks",
        .caption = "欢迎使用Kovarel软件专业版    V15.0",
        .clientWidth = 339,
        .clientHeight = 306,
        .frame = Frame::Sizable,
        .icon = Icon::Program,
        .points = 10.5,
        .menus = {{"文件", "文件", {{"退出", "退出"}}}},
        .controls = {
            label("Label3", {24, 192, 97, 17}, "请选择模块").font(12).inColour(kBlue),
            comboBox("Combo1", {136, 192, 137, 20}, {"电源模块", "PFC模块", "环路模块"}).font(9),
            label("Label1", {288, 184, 17, 25}, "*").font(15.75).inColour(kRed),
            button("Command1", {128, 240, 73, 25}, "登录"),
        },
    };
    kind.load = [](Window& start) { start.setText("Combo1", QString::fromUtf8(kNoChoice)); };
    kind.clicks = {
        {"Command1", login},
        {"退出", [](Window& start) { start.registry().end(); }},
    };
    return kind;
}

const WindowKindRegistration registration{startWindow()};

}  // namespace

}  // namespace kovarel
