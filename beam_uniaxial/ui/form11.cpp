// Form11: a small window whose caption says that the calculation runs. It shows the same text in
// its client area, so that it is read however the window manager draws the caption.
#include "form11.h"

#include "server_painted.h"

#include "common/ui/look.h"
#include "common/ui/window_placement.h"

#include <QPainter>

namespace kovalt::zazidid {

Form11::Form11() {
    setWindowTitle("Bitte warten - Berechnung läuft....");
    SetFixedSizeWindowFlags(this, Qt::Window, false);
    // It tells, it takes nothing: the main window keeps the activation while it is shown.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Wide enough for the window manager to draw the whole caption beside its buttons.
    SetFixedClientSize(this, 6000, 300);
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
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(QBColor(0));
    painter.drawText(rect(), Qt::AlignCenter, windowTitle());
}

} // namespace kovalt::zazidid
