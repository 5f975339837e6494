// Numeric text box.
#include "numeric_edit.h"
#include "look.h"
#include "messages.h"
#include "services.h"
#include "whole_text.h"

#include "common/core/pasted_number.h"
#include "common/core/strings.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <utility>

namespace kovalt {

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
    setFont(DefaultFont());
    KeepTextWhole(this); // a value wider than the box is shown whole while the box has no focus
}

namespace {

/// The program's overflow message (NumericEdit::setOverflowNotice).
std::optional<Notice>& overflowNotice() {
    static std::optional<Notice> notice;
    return notice;
}

} // namespace

void NumericEdit::setOverflowNotice(std::optional<Notice> notice) {
    overflowNotice() = std::move(notice);
}

void NumericEdit::insertTyped(const QString& text) {
    QString kept = numeric_ ? QString::fromStdString(FilterNumericText(text.toStdString())) : text;
    if (typedLimit_ > 0) {
        const qsizetype room = typedLimit_ - (this->text().size() - selectedText().size());
        kept = kept.left(qMax<qsizetype>(0, room));
    }
    if (!kept.isEmpty()) insert(kept);
}

// A paste is never cut to the typed length limit, and never filtered character by character: a
// number either goes in as it stands or not at all. Inserted into text already in the box, the
// result must read as one number as well; otherwise the box would show digits that Val reads as
// another number ("5" pasted into "1.2" after the point, "-1" after "3").
bool NumericEdit::insertWhole(const QString& text, std::optional<int> position) {
    if (isReadOnly()) return false;
    const int from = position ? *position : hasSelectedText() ? selectionStart() : cursorPosition();
    const int replaced = position ? 0 : static_cast<int>(selectedText().size());
    QString taken = text;
    NumberTextKind kind = NumberTextKind::Number;
    if (numeric_) {
        const PastedNumber number = ReadPastedNumber(text.toStdString());
        taken = QString::fromStdString(number.text);
        kind = number.kind;
        if (kind == NumberTextKind::Number)
            kind = KindOfNumberText(QString(this->text()).replace(from, replaced, taken).toStdString());
    }
    if (kind == NumberTextKind::Overflow) {
        if (overflowNotice())
            ShowNotice(*overflowNotice(), window());
        else
            services().beep();
    }
    if (kind != NumberTextKind::Number) return false;
    if (position) setCursorPosition(*position);
    insert(taken);
    emit numberPasted();
    return true;
}

void NumericEdit::pasteWhole() {
    insertWhole(QApplication::clipboard()->text());
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event->key(), event->modifiers());
    if (event->matches(QKeySequence::Paste)) {
        pasteWhole();
        return;
    }
    const QString typed = event->text();
    const bool printable = typed.size() == 1 && typed[0].isPrint();
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter) return; // Enter never puts anything into a box; the window's key handler acts on it.
    // Text typed with Alt, AltGr or any other modifier goes through the filter too; only the
    // shortcuts with Ctrl (copy, undo, select all, ...) are left to the line edit, which types
    // nothing for them.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool shortcut = mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (printable && !shortcut) {
        insertTyped(typed);
        return;
    }
    if (!typed.isEmpty() && !shortcut && typed[0].isPrint()) {
        insertTyped(typed); // several characters at once (a composed key)
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Dead keys and compose sequences arrive as a commit of the input method: filtered like typed
    // keys; a pending composition is not shown.
    if (!isReadOnly() && !event->commitString().isEmpty()) insertTyped(event->commitString());
    event->accept();
}

void NumericEdit::keyReleaseEvent(QKeyEvent* event) {
    emit keyReleased(event->key(), event->modifiers());
    QLineEdit::keyReleaseEvent(event);
}

void NumericEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit focusEntered(event->reason());
}

void NumericEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit focusLeft(event->reason());
}

void NumericEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Qt's paste entry carries neither a name nor a fixed text (it is translated): it is the entry
    // connected to QLineEdit::paste, by name or by pointer.
    for (QAction* action : menu->actions()) {
        const bool paste = disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
                           disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        if (paste) connect(action, &QAction::triggered, this, &NumericEdit::pasteWhole);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void NumericEdit::dragEnterEvent(QDragEnterEvent* event) {
    beforeDrag_ = Caret{cursorPosition(), selectionStart(), static_cast<int>(selectedText().size())};
    QLineEdit::dragEnterEvent(event);
}

void NumericEdit::restore(const Caret& caret) {
    if (caret.selectionStart >= 0)
        setSelection(caret.selectionStart, caret.selectionLength);
    else
        setCursorPosition(caret.cursor);
}

void NumericEdit::dropEvent(QDropEvent* event) {
    // Moving over the box showed the drop position with the cursor; a refused drop puts the cursor
    // and the selection back.
    const std::optional<Caret> before = std::exchange(beforeDrag_, std::nullopt);
    if (!event->mimeData()->hasText() || isReadOnly()) {
        event->ignore();
        return;
    }
    if (insertWhole(event->mimeData()->text(), cursorPositionAt(event->position().toPoint()))) {
        event->acceptProposedAction();
        return;
    }
    if (before) restore(*before);
    event->ignore();
}

void NumericEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The selection paste of X11 takes whole numbers only as well.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        insertWhole(QApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace kovalt
