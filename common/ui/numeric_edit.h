// The numeric text box of the suite: typed keys (with any modifier, and what an input method
// commits) pass NumericKeyFilter, with an optional length limit. Pasted and dropped text is taken
// only as one whole number (ReadPastedNumber), so that the box never holds a number other than the
// one pasted; a number beyond the range of a double gets the program's overflow message.
#pragma once

#include "common/core/notice.h"

#include <QLineEdit>
#include <optional>

namespace kovalt {

class NumericEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit NumericEdit(QWidget* parent = nullptr);

    /// Typed input may not make the text longer than this (0: no limit). Text set by the program
    /// is never cut.
    void setTypedLengthLimit(int limit) { typedLimit_ = limit; }
    int typedLengthLimit() const { return typedLimit_; }

    /// Whether keys pass the numeric filter and pastes must be numbers (a text box of the suite that
    /// takes any text turns it off; it pastes as a plain line edit does).
    void setNumericFilter(bool on) { numeric_ = on; }

    /// The message that every numeric box of the program shows when a pasted or dropped number, or
    /// the box text it would make, lies beyond the range of a double. Each program sets its own;
    /// without one (nullopt) such a paste is refused with a beep.
    static void setOverflowNotice(std::optional<Notice> notice);

  signals:
    /// Every key press, before the filter (navigation handlers of the windows).
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    /// Every key release (key-up handlers).
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    /// A pasted or dropped number went into the box: the windows check the box's new text as they
    /// do after a typed key (a paste from the context menu or a drop releases no key).
    void numberPasted();
    void focusEntered(Qt::FocusReason reason);
    void focusLeft(Qt::FocusReason reason);

  public slots:
    /// Pastes the clipboard as a whole number (replacing the selection, or at the cursor). The box
    /// keeps what it had (text, cursor, selection, modified flag) when the clipboard does not hold
    /// one number, when the box text would no longer read as one number, or after the overflow
    /// message.
    void pasteWhole();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    /// Where the cursor and selection stood before a drag moved the cursor over the box.
    struct Caret {
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };

    void insertTyped(const QString& text);
    /// Inserts pasted text at position (at the cursor, over the selection, when there is none);
    /// false when it is refused.
    bool insertWhole(const QString& text, std::optional<int> position = std::nullopt);
    void restore(const Caret& caret);

    int typedLimit_ = 0;
    bool numeric_ = true;
    std::optional<Caret> beforeDrag_;
};

} // namespace kovalt
