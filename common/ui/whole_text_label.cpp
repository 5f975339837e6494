// A label that shows its whole text.
#include "whole_text_label.h"

#include <QPainter>

namespace kovalt {

WholeTextLabel::WholeTextLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText); // values are shown as they stand, never read as markup
}

void WholeTextLabel::paintEvent(QPaintEvent* event) {
    const QRect area = contentsRect();
    const int advance = fontMetrics().horizontalAdvance(text());
    if (advance <= area.width() || area.width() <= 0) return QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.translate(area.left(), area.top());
    painter.scale(static_cast<double>(area.width()) / advance, 1.0);
    painter.drawText(QRect(0, 0, advance, area.height()), int(alignment()), text());
}

} // namespace kovalt
