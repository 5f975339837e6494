// DOZOVUDUZ: the unit converter of the suite. It runs as one copy at a time.
#include "unit_converter/ui/form1.h"

#include "common/ui/look.h"
#include "common/ui/single_copy.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A second start leaves the running copy alone and ends before it shows anything.
    if (kovalt::AnotherCopyIsRunning(QStringLiteral("DOZOVUDUZ"))) return 0;
    QApplication::setFont(kovalt::DefaultFont());
    kovalt::converter::Form1 window;
    window.show();
    return QApplication::exec();
}
