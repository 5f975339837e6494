// manovi: the help viewer of the suite.
#include "help_viewer/ui/mdi_form1.h"

#include "common/ui/look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(kovalt::DefaultFont());
    kovalt::manovi::MDIForm1 frame;
    frame.show();
    return QApplication::exec();
}
