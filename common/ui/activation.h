// Activation as the windows of the suite see it: a window's activate handler runs when it is first
// shown and when it becomes the active window after another window of the same program, but not
// when a message box or file dialog that it opened closes, nor on a switch from another program.
#pragma once

#include <QObject>
#include <functional>

class QWidget;
class QFocusEvent;

namespace kovalt {

class ActivationWatcher : public QObject {
    Q_OBJECT
  public:
    /// Watches window; onActivate runs as described above.
    ActivationWatcher(QWidget* window, std::function<void()> onActivate);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<void()> onActivate_;
    bool shownSinceHide_ = false;
    quint64 id_;
};

/// A got-focus event that a handler should take: not focus coming back because the window was
/// re-activated or a popup closed.
bool IsUserFocus(const QFocusEvent* event);

} // namespace kovalt
