// Picture box as a button: the keys that press it, its focus frame and what a screen reader
// learns of it.
#include "picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace kovalt {
namespace {

// A picture box to assistive technology: a button while it serves as one, with the press action
// of a button; otherwise a plain part of its window.
class PictureBoxAccessible : public QAccessibleWidget {
  public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box) {}

    QAccessible::Role role() const override {
        return box()->isButton() ? QAccessible::Button : QAccessibleWidget::role();
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->isButton()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && box()->isButton()) {
            if (box()->isEnabled()) box()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && box()->isButton()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

  private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* pictureBoxAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(PictureBox::staticMetaObject.className())) return nullptr;
    auto* box = qobject_cast<PictureBox*>(object);
    return box ? new PictureBoxAccessible(box) : nullptr;
}

} // namespace

void PictureBox::setButton(const QString& caption) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureBoxAccessible);
        return true;
    }();
    (void)factoryInstalled;
    button_ = true;
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PictureBox::click() {
    emit clicked();
}

bool PictureBox::pressesButton(const QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

// A key presses the button when it is let go after going down on it, once however long it is
// held: its repeated presses and releases are taken and ignored. So a held key acts once and
// nothing of it reaches the window or message that the button opens, and a key let go here after
// it went down elsewhere (closing a message that the button opened) does not press it again.
void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (!button_ || !pressesButton(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) keyDown_ = event->key();
}

void PictureBox::keyReleaseEvent(QKeyEvent* event) {
    if (!button_ || !pressesButton(event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || event->key() != keyDown_) return;
    keyDown_ = 0;
    click();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (button_) update();
}

// A key that went down before the focus left presses nothing when it is let go.
void PictureBox::focusOutEvent(QFocusEvent* event) {
    keyDown_ = 0;
    QWidget::focusOutEvent(event);
    if (button_) update();
}

// Dots of the window's text colour between dots of its base colour, one pixel wide, seen on light
// faces and dark ones alike. They run one pixel inside the edge, over the inner line of a face's
// bevel: a caption keeps a margin of two pixels, so that no dot ever covers a letter.
void PictureBox::paintFocusFrame(QPainter& painter) const {
    const QRect frame = rect().adjusted(border_ + 1, border_ + 1, -border_ - 2, -border_ - 2);
    if (frame.width() < 2 || frame.height() < 2) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::Base), 0));
    painter.drawRect(frame);
    QPen dots(palette().color(QPalette::WindowText), 0);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(frame);
    painter.restore();
}

} // namespace kovalt
