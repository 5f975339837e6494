// zwilar: the continuous beam of constant section bent about two axes.
#include "beam_biaxial/ui/form14.h"
#include "beam_biaxial/ui/module1.h"

#include "common/ui/program_setup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kovalt::SetUpProgram(app);
    kovalt::zwilar::Module1 program;
    program.form14().Form_Load();
    return QApplication::exec();
}
