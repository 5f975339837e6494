// KOVALT: the launcher of the suite.
#include "launcher/ui/form5.h"

#include "common/ui/program_setup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kovalt::SetUpProgram(app);
    // The program ends only through its own ways out (the launcher's exit, its close box, a start).
    QApplication::setQuitOnLastWindowClosed(false);
    kovalt::launcher::Form5 launcher;
    launcher.show();
    return QApplication::exec();
}
