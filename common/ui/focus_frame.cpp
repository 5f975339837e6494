// The dotted focus frame.
#include "focus_frame.h"

#include <QPainter>
#include <QPalette>

namespace kovalt {

void PaintFocusFrame(QPainter& painter, const QRect& frame, const QPalette& palette) {
    if (frame.width() < 2 || frame.height() < 2) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette.color(QPalette::Base), 0));
    painter.drawRect(frame);
    QPen dots(palette.color(QPalette::WindowText), 0);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(frame);
    painter.restore();
}

} // namespace kovalt
