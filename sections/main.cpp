// sektrum: section properties of fifteen profiles and the stresses under simple loads.
#include "sections/ui/form1.h"

#include "common/ui/program_setup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kovalt::SetUpProgram(app);
    // The program ends only through its own ways out (Beenden, the close box).
    QApplication::setQuitOnLastWindowClosed(false);
    kovalt::sektrum::Form1 window;
    window.show();
    return QApplication::exec();
}
