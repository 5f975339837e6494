// Activation watcher.
#include "activation.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace kovalt {
namespace {
QPointer<QWidget>& lastActive() {
    static QPointer<QWidget> window;
    return window;
}
} // namespace

ActivationWatcher::ActivationWatcher(QWidget* window, std::function<void()> onActivate)
    : QObject(window), window_(window), onActivate_(std::move(onActivate)) {
    window->installEventFilter(this);
}

QWidget* ActivationWatcher::lastActiveWindow() { return lastActive(); }

bool ActivationWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
    case QEvent::Hide:
        shownSinceHide_ = false;
        break;
    case QEvent::Show:
        // Shown by the program: this is the first activation, whether or not the window manager
        // activates the window (it may refuse to give a newly started program the focus).
        if (!event->spontaneous() && !shownSinceHide_) {
            shownSinceHide_ = true;
            lastActive() = window_;
            if (onActivate_) onActivate_();
        }
        break;
    case QEvent::WindowActivate: {
        const bool fromOtherWindow = lastActive() && lastActive() != window_;
        const bool firstSinceShown = !shownSinceHide_;
        shownSinceHide_ = true;
        lastActive() = window_;
        if ((firstSinceShown || fromOtherWindow) && onActivate_) onActivate_();
        break;
    }
    default:
        break;
    }
    return false;
}

bool IsUserFocus(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace kovalt
