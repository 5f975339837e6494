// The wrapping menu bar of the converter.
#include "quantity_menu_bar.h"

#include "common/ui/look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

namespace kovalt::converter {
namespace {
constexpr int kEntryPadding = 7; // [pixels] on each side of a caption, as a menu bar spaces them
constexpr int kBarMargin = 1;    // [pixels] around the entries
} // namespace

QuantityMenuBar::QuantityMenuBar(QWidget* parent) : QWidget(parent) {
    // The height is fixed rather than stretched by a layout; the owner sets it from
    // heightForWidth.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName("Menüleiste");
    // An application-wide filter receives key events for every object in the program; eventFilter
    // narrows them to this bar's entries and window.
    qApp->installEventFilter(this); // Alt and F10 act wherever the focus is in the window
}

QToolButton* QuantityMenuBar::addEntry(const QString& controlName, const QString& caption) {
    auto* entry = new QToolButton(this);
    entry->setObjectName(controlName);
    entry->setText(caption);
    entry->setAccessibleName(caption);
    entry->setAutoRaise(true);
    // Out of the tab chain like a menu; the keyboard reaches the bar by F10 or Alt.
    entry->setFocusPolicy(Qt::NoFocus);
    entry->setFont(DefaultFont());
    entry->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 2px %1px; }"
                       "QToolButton:hover, QToolButton:focus, QToolButton:pressed {"
                       " background: palette(highlight); color: palette(highlighted-text); }")
            .arg(kEntryPadding));
    // The new entry is placed at once at the present width, and updateGeometry tells any layout
    // that the bar's height may have changed.
    entries_ << entry;
    arrange(width(), true);
    updateGeometry();
    return entry;
}

int QuantityMenuBar::lineHeight() const {
    return fontMetrics().height() + 6;
}

// Greedy wrapping at a given width: entries go left to right, and one that would cross the right
// margin starts a new line. For example, at width 200 with entry widths 60, 70 and 80 and a line
// height of 20, the first two fit (1 + 60 + 70 = 131), 131 + 80 > 199 wraps the third, and the
// result is 21 + 20 + 1 + 1 = 43. With move false it only measures.
int QuantityMenuBar::arrange(int width, bool move) const {
    int x = kBarMargin, y = kBarMargin;
    const int h = lineHeight();
    for (QToolButton* entry : entries_) {
        const int w = entry->fontMetrics().horizontalAdvance(entry->text()) + 2 * kEntryPadding;
        // The x > kBarMargin test keeps an entry wider than the whole bar on its own line instead
        // of opening an empty line before it.
        if (x > kBarMargin && x + w > width - kBarMargin) {
            x = kBarMargin;
            y += h;
        }
        if (move) entry->setGeometry(x, y, w, h);
        x += w;
    }
    // The extra pixel is the row where paintEvent draws the dividing line.
    return y + h + kBarMargin + 1; // the line under the bar
}

int QuantityMenuBar::heightForWidth(int width) const {
    return arrange(width, false);
}

QSize QuantityMenuBar::sizeHint() const {
    // Without a parent, the hint is based on a width of 400 pixels.
    const int w = parentWidget() ? parentWidget()->width() : 400;
    return {w, heightForWidth(w)};
}

int QuantityMenuBar::lineCount() const {
    // Inverts arrange's height: in the example above, (43 − 2 − 1) / 20 gives 2 lines.
    return entries_.isEmpty() ? 0 : (heightForWidth(width()) - 2 * kBarMargin - 1) / lineHeight();
}

void QuantityMenuBar::resizeEvent(QResizeEvent*) {
    arrange(width(), true);
}

void QuantityMenuBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::Mid));
    // Draws in the bottom pixel row, the one arrange reserves with its extra pixel.
    p.drawLine(0, height() - 1, width(), height() - 1);
}

void QuantityMenuBar::enterWithKeyboard() {
    if (entries_.isEmpty() || !isVisible()) return;
    QWidget* current = QApplication::focusWidget();
    // The focus widget is remembered only when it is not already an entry, so a second F10 inside
    // the bar keeps the original return target.
    if (!current || !entries_.contains(qobject_cast<QToolButton*>(current))) returnFocus_ = current;
    entries_.first()->setFocus(Qt::ShortcutFocusReason);
}

void QuantityMenuBar::leaveKeyboard() {
    // The QPointer is null if the remembered widget was deleted; in that case, or if it is hidden,
    // focus is only cleared from an entry of this bar.
    if (returnFocus_ && returnFocus_->isVisible())
        returnFocus_->setFocus(Qt::ShortcutFocusReason);
    else if (QWidget* focused = QApplication::focusWidget(); focused && focused->parentWidget() == this)
        focused->clearFocus();
    returnFocus_ = nullptr;
}

bool QuantityMenuBar::entryKey(QToolButton* entry, int key) {
    const int i = static_cast<int>(entries_.indexOf(entry));
    const int n = static_cast<int>(entries_.size());
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // The movement wraps around. With 13 entries, Right from index 12 gives 13 % 13 = 0, and
        // Left from 0 gives (0 + 13 − 1) % 13 = 12. Adding n keeps the operand non-negative, since
        // % of a negative number is negative in C++.
        entries_[(i + 1) % n]->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        entries_[(i + n - 1) % n]->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_Home:
        entries_.first()->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_End:
        entries_.last()->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Focus goes back before the click, so the entry's handler runs with the keyboard where it
        // was before F10 or Alt.
        leaveKeyboard();
        entry->click();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
        leaveKeyboard();
        return true;
    default:
        // Any other key is not consumed and reaches the entry as usual.
        return false;
    }
}

// Alt pressed and released with no other key between, or F10, in this bar's window.
bool QuantityMenuBar::windowKey(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window() || !widget->isWidgetType() || !isVisible()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) {
        // Every key press resets the flag, so it holds only for a fresh Alt press. For example,
        // with Alt then F, the press of F clears it and the Alt release does not enter the bar.
        altAlone_ = key->key() == Qt::Key_Alt && !key->isAutoRepeat();
        // F10 with a modifier, such as Shift+F10, is left alone; returning true consumes the key
        // so nothing else sees it.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            enterWithKeyboard();
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease && key->key() == Qt::Key_Alt && altAlone_) {
        altAlone_ = false;
        enterWithKeyboard();
        return true;
    }
    return false;
}

bool QuantityMenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    if (auto* entry = qobject_cast<QToolButton*>(watched); entry && entries_.contains(entry)) {
        // Only presses are handled at an entry; releases there pass through.
        if (event->type() == QEvent::KeyPress) return entryKey(entry, static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    // The application-wide filter sees each key once per receiver; take it only at the focus widget.
    if (watched != QApplication::focusWidget() && watched != window()) return false;
    return windowKey(watched, event);
}

} // namespace kovalt::converter
