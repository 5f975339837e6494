// Picture box as a button: the keys that press it, how it shows its focus and its state, and what
// a screen reader learns of it.
#include "picture_box.h"

#include "button_keys.h"
#include "focus_frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// The face as the style draws a disabled button's label: its black in the disabled button text
// colour (ink), its white as white, every tone between in proportion, no colour left.
QImage DisabledFace(const QImage& face, const QColor& ink) {
    QImage greyed = face.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < greyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(greyed.scanLine(y));
        for (int x = 0; x < greyed.width(); ++x) {
            const int tone = qGray(line[x]);
            const auto toWhite = [tone](int from) { return from + (255 - from) * tone / 255; };
            line[x] = qRgb(toWhite(ink.red()), toWhite(ink.green()), toWhite(ink.blue()));
        }
    }
    return greyed;
}

} // namespace

void PictureBox::setButton(const QString& caption) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureBoxAccessible);
        return true;
    }();
    (void)factoryInstalled;
    if (!button_) connect(new ButtonKeys(this), &ButtonKeys::pressed, this, &PictureBox::click);
    button_ = true;
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PictureBox::click() {
    emit clicked();
}

// The focus frame runs one pixel inside the edge, over the inner line of a face's bevel: a caption
// keeps a margin of two pixels, so that no dot ever covers a letter.
void PictureBox::paintButton(QPainter& painter) const {
    if (isEnabled())
        painter.drawImage(border_, border_, image());
    else
        painter.drawImage(border_, border_,
                          DisabledFace(image(), palette().color(QPalette::Disabled, QPalette::ButtonText)));
    if (hasFocus())
        PaintFocusFrame(painter, rect().adjusted(border_ + 1, border_ + 1, -border_ - 2, -border_ - 2),
                        palette());
}

} // namespace kovalt
