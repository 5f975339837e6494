// Form11: a small panel whose caption says that the calculation runs. The caption is the panel's
// text; the panel goes on the screen without the window manager, which would frame it only after
// the solver has held the program for the time of a round trip through it.
#include "form11.h"

#include "server_painted.h"

#include "common/ui/look.h"
#include "common/ui/window_placement.h"

#include <QPainter>

namespace kovalt::zazidid {

Form11::Form11() {
    setWindowTitle("Bitte warten - Berechnung läuft....");
    // No title bar and no controls: a panel above the program's windows for the solver's time.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    // It tells, it takes nothing: the main window keeps the activation while it is shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetFixedClientSize(this, 6000, 600);
    CentreOn(this, 6000, 600);
}

void Form11::showWhileSolving() {
    if (lookHandedOver_ != winId()) {
        LetServerPaint(*this, grab().toImage());
        lookHandedOver_ = winId();
    }
    show();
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
