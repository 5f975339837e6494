// A scroll bar with a visible focus.
#include "focus_scroll_bar.h"

#include "focus_frame.h"

#include <QKeyEvent>
#include <QPainter>

namespace kovalt {

FocusScrollBar::FocusScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setFocusPolicy(Qt::StrongFocus);
}

// QScrollBar inverts its controls for the wheel's sake, which turns Left on a horizontal bar into a
// step towards its right end; the arrows step the handle the way they point, on the screen.
void FocusScrollBar::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (orientation() != Qt::Horizontal || (key != Qt::Key_Left && key != Qt::Key_Right)) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    const bool towardsTheRight = key == Qt::Key_Right;
    triggerAction(towardsTheRight != isRightToLeft() ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
}

// The frame runs one pixel inside the edge, over the arrows, the groove and the handle alike.
void FocusScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    PaintFocusFrame(painter, rect().adjusted(1, 1, -2, -2), palette());
}

} // namespace kovalt
