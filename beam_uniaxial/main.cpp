// zazidid: the continuous beam of constant section loaded in one plane.
#include "beam_uniaxial/ui/form4.h"
#include "beam_uniaxial/ui/modul1.h"

#include "common/ui/program_setup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kovalt::SetUpProgram(app);
    kovalt::zazidid::Modul1 program;
    program.form4().show();
    return QApplication::exec();
}
