// Form11: a raised panel over the main window whose caption says that the calculation runs. The main
// window is on the screen already, so painting the panel at once puts it there too, whatever the
// platform, while the solver keeps the program from handling events.
#include "form11.h"

#include "common/ui/look.h"

#include <QPainter>

namespace kovalt::zazidid {

Form11::Form11(QWidget& mainWindow) : QWidget(&mainWindow) {
    setObjectName("Form11");
    setWindowTitle("Bitte warten - Berechnung läuft....");
    setAccessibleName(windowTitle());
    setFixedSize(Tw(6000), Tw(600));
    hide();
}

void Form11::showWhileSolving() {
    const QWidget& main = *parentWidget();
    move((main.width() - width()) / 2, (main.height() - height()) / 2);
    show();
    raise();
    repaint();
}

void Form11::paintEvent(QPaintEvent*) {
    // A raised panel of the design: a black outline, white above and left, grey below and right.
    QPainter painter(this);
    const QRect panel = rect();
    painter.fillRect(panel, palette().window());
    painter.setPen(QBColor(0));
    painter.drawRect(panel.adjusted(0, 0, -1, -1));
    painter.setPen(QBColor(15));
    painter.drawLine(1, 1, panel.width() - 3, 1);
    painter.drawLine(1, 1, 1, panel.height() - 3);
    painter.setPen(QBColor(8));
    painter.drawLine(1, panel.height() - 2, panel.width() - 2, panel.height() - 2);
    painter.drawLine(panel.width() - 2, 1, panel.width() - 2, panel.height() - 2);
    painter.setPen(QBColor(0));
    painter.drawText(panel, Qt::AlignCenter, windowTitle());
}

} // namespace kovalt::zazidid
