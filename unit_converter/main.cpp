// DOZOVUDUZ: the unit converter of the suite. It runs as one copy at a time.
#include "unit_converter/ui/form1.h"

#include "common/ui/program_setup.h"
#include "common/ui/single_copy.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A second start leaves the running copy alone and ends before it shows anything.
    if (kovalt::AnotherCopyIsRunning(QStringLiteral("DOZOVUDUZ"))) return 0;
    kovalt::SetUpProgram(app);
    kovalt::converter::Form1 window;
    window.show();
    return QApplication::exec();
}
