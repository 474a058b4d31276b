#include <QApplication>

#include "common/fonts.h"
#include "common/window_registry.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The registry decides when the program ends, not the last-window rule of Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(kovarel::songti(9));

    kovarel::WindowRegistry windows;
    windows.show("ks");
    return QApplication::exec();
}
