// manovi: the help viewer of the suite. It runs as one copy at a time.
#include "help_viewer/ui/mdi_form1.h"

#include "common/ui/program_setup.h"
#include "common/ui/single_copy.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A second start leaves the running copy alone and ends before it shows anything.
    if (kovalt::AnotherCopyIsRunning(QStringLiteral("manovi"))) return 0;
    kovalt::SetUpProgram(app);
    kovalt::manovi::MDIForm1 frame;
    frame.show();
    return QApplication::exec();
}
