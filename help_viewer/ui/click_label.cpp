// A label that acts as a link.
#include "click_label.h"

#include "common/ui/button_keys.h"
#include "common/ui/focus_frame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace kovalt::manovi {

// Tab reaches the link and a click leaves the focus where it is, as with the picture buttons.
ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setContentsMargins(kFrameRoom, kFrameRoom, kFrameRoom, kFrameRoom);
    setFocusPolicy(Qt::TabFocus);
    connect(new ButtonKeys(this), &ButtonKeys::pressed, this, &ClickLabel::clicked);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// The click may unload the page that holds this label; nothing of this label is used after it.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

// The frame keeps one pixel clear of the text on every side, in the link's own colour.
void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    const QRect text =
        style()->itemTextRect(fontMetrics(), contentsRect(), int(alignment()), isEnabled(), this->text());
    QPainter painter(this);
    // QPainter::drawRect draws one pixel beyond the right and bottom of its rectangle.
    const QPoint room(kFrameRoom, kFrameRoom);
    PaintFocusFrame(painter, QRect(text.topLeft() - room, text.bottomRight() + room - QPoint(1, 1)),
                    palette());
}

} // namespace kovalt::manovi
