// dorna: surface pressure of contacts, threads and joints.
#include "surface_pressure/ui/form1.h"

#include "common/ui/look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(kovalt::DefaultFont());
    kovalt::dorna::Form1 window;
    window.show();
    return QApplication::exec();
}
