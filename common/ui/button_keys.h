// The keys that press a widget serving as a button that is no QAbstractButton (a picture, a link).
#pragma once

#include <QObject>

class QWidget;

namespace kovalt {

/// Presses its widget by key: Space, Return and keypad Enter, with no modifier but Shift, press it
/// once per press, when let go after going down on it. Repeated presses and releases of a held
/// key are taken and ignored, so that nothing of it reaches the window or message that the press
/// opens, and a key let go here after it went down elsewhere (closing a message that the press
/// opened), or before the focus left and came back, presses nothing.
class ButtonKeys : public QObject {
    Q_OBJECT
  public:
    /// Watches the keys of the widget; lives as long as the widget.
    explicit ButtonKeys(QWidget* widget);

  signals:
    /// The widget is pressed; the receiver may hide or unload it (with deleteLater).
    void pressed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int keyDown_ = 0; ///< the key that went down on the widget and presses it when let go
};

} // namespace kovalt
