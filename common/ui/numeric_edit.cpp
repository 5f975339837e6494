// Numeric text box.
#include "numeric_edit.h"
#include "look.h"
#include "whole_text.h"

#include "common/core/strings.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace kovalt {

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
    setFont(DefaultFont());
    KeepTextWhole(this); // a value wider than the box is shown whole while the box has no focus
}

void NumericEdit::insertFiltered(const QString& text) {
    QString kept = numeric_ ? QString::fromStdString(FilterNumericText(text.toStdString())) : text;
    if (typedLimit_ > 0) {
        const qsizetype room = typedLimit_ - (this->text().size() - selectedText().size());
        kept = kept.left(qMax<qsizetype>(0, room));
    }
    if (!kept.isEmpty()) insert(kept);
}

void NumericEdit::pasteFiltered() {
    if (isReadOnly()) return;
    insertFiltered(QApplication::clipboard()->text());
}

void NumericEdit::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event->key(), event->modifiers());
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered();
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
        insertFiltered(typed);
        return;
    }
    if (!typed.isEmpty() && !shortcut && typed[0].isPrint()) {
        insertFiltered(typed); // several characters at once (a composed key)
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Dead keys and compose sequences arrive as a commit of the input method: filtered like typed
    // keys; a pending composition is not shown.
    if (!isReadOnly() && !event->commitString().isEmpty()) insertFiltered(event->commitString());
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
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            disconnect(action, nullptr, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &NumericEdit::pasteFiltered);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void NumericEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText() || isReadOnly()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertFiltered(event->mimeData()->text());
    event->acceptProposedAction();
}

void NumericEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The selection paste of X11 goes through the filter as well.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) insertFiltered(QApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace kovalt
