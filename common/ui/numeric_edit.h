// The numeric text box of the suite: typed keys (with any modifier, and what an input method
// commits) pass NumericKeyFilter, pasted and dropped text is filtered the same way, and an optional
// length limit applies to typed input only.
#pragma once

#include <QLineEdit>

namespace kovalt {

class NumericEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit NumericEdit(QWidget* parent = nullptr);

    /// Typed input may not make the text longer than this (0: no limit). Text set by the program
    /// is never cut.
    void setTypedLengthLimit(int limit) { typedLimit_ = limit; }
    int typedLengthLimit() const { return typedLimit_; }

    /// Whether keys pass the numeric filter (a text box of the suite that takes any text turns it off).
    void setNumericFilter(bool on) { numeric_ = on; }

  signals:
    /// Every key press, before the filter (navigation handlers of the windows).
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    /// Every key release (key-up handlers).
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    void focusEntered(Qt::FocusReason reason);
    void focusLeft(Qt::FocusReason reason);

  public slots:
    /// Pastes the clipboard through the filter.
    void pasteFiltered();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void insertFiltered(const QString& text);
    int typedLimit_ = 0;
    bool numeric_ = true;
};

} // namespace kovalt
