// dorna: surface pressure of contacts, threads and joints.
#include "surface_pressure/ui/form1.h"

#include "common/ui/program_setup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kovalt::SetUpProgram(app);
    kovalt::dorna::Form1 window;
    window.show();
    return QApplication::exec();
}
