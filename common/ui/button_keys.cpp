// The keys that press a widget serving as a button.
#include "button_keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace kovalt {
namespace {

bool PressesButton(const QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

} // namespace

ButtonKeys::ButtonKeys(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
}

// The press may unload the widget (and this filter with it, later): nothing of this object is
// used after the signal.
bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    // A disabled widget takes no key, as QWidget::event refuses it.
    if (watched != parent() || !static_cast<QWidget*>(watched)->isEnabled()) return false;
    if (event->type() == QEvent::FocusOut) {
        keyDown_ = 0; // a key that went down before the focus left presses nothing when let go
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!PressesButton(key)) return false;
    key->accept();
    if (key->isAutoRepeat()) return true;
    if (event->type() == QEvent::KeyPress) {
        keyDown_ = key->key();
        return true;
    }
    if (key->key() != keyDown_) return true;
    keyDown_ = 0;
    emit pressed();
    return true;
}

} // namespace kovalt
