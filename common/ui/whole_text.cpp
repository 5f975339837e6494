// Values shown whole in line edits and labels.
#include "whole_text.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kovalt {

namespace {

// The narrowest face that still reads well; below it the size shrinks.
constexpr int kNarrowestStretch = 70;
constexpr int kStretchStep = 2;
constexpr int kSmallestPixelSize = 5;

int Widest(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QFont Smaller(QFont font) {
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() - 1);
    else
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

bool CanShrink(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() > kSmallestPixelSize
                                : QFontMetrics(font).height() > kSmallestPixelSize;
}

// The width a text needs in the widget: a line edit scrolls as soon as the cursor behind the text
// does not fit.
int Room(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return LineEditTextRoom(edit).width() - 1;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return LabelTextRoom(label).width();
    return widget->width();
}

QString ShownText(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->displayText();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    return {};
}

} // namespace

QFont WholeTextFont(const QFont& normal, const QString& text, int width) {
    if (width <= 0 || Widest(normal, text) <= width) return normal;
    QFont font = normal;
    // Narrowed and small faces read far better smoothed than as bare pixels.
    font.setStyleStrategy(QFont::PreferAntialias);
    for (int stretch = 100 - kStretchStep; stretch >= kNarrowestStretch; stretch -= kStretchStep) {
        font.setStretch(stretch);
        if (Widest(font, text) <= width) return font;
    }
    while (CanShrink(font)) {
        font = Smaller(font);
        if (Widest(font, text) <= width) return font;
    }
    return font;
}

QRect LineEditTextRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    constexpr int horizontalMargin = 2; // what QLineEdit keeps free on each side of its text
    return room.marginsRemoved(edit->textMargins()).adjusted(horizontalMargin, 0, -horizontalMargin, 0);
}

QRect LabelTextRoom(const QLabel* label) {
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight) room.setRight(room.right() - indent);
        if (align & Qt::AlignTop) room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    return room;
}

WholeTextFitter::WholeTextFitter(QWidget* widget)
    : QObject(widget), widget_(widget), normal_(widget->font()),
      normalInherited_(!widget->testAttribute(Qt::WA_SetFont)) {
    setObjectName(QStringLiteral("wholeTextFitter"));
    widget->installEventFilter(this);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            // A text the program set shows from its start. The cursor of a text the user edits stays
            // where it is: a fitted text is drawn whole wherever the cursor stands.
            fitText(!edit->isModified());
        });
}

void WholeTextFitter::fit() {
    fitText(false);
}

void WholeTextFitter::fitText(bool toStart) {
    if (widget_->hasFocus() && qobject_cast<QLineEdit*>(widget_)) return apply(normal_, false);
    fittedText_ = ShownText(widget_);
    const QFont font = WholeTextFont(normal_, fittedText_, Room(widget_));
    apply(font, !(font == normal_));
    auto* edit = qobject_cast<QLineEdit*>(widget_);
    if (fitted_ && edit && toStart) edit->setCursorPosition(0); // the start of the text stays in view
}

void WholeTextFitter::apply(const QFont& font, bool fitted) {
    if (fitted == fitted_ && (!fitted || widget_->font() == font)) return;
    applying_ = true;
    if (!fitted && normalInherited_)
        widget_->setFont(QFont()); // back to the font of the parent
    else
        widget_->setFont(font);
    applying_ = false;
    fitted_ = fitted;
}

bool WholeTextFitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_) return false;
    switch (event->type()) {
    case QEvent::FontChange:
        if (!applying_) {
            normal_ = widget_->font();
            normalInherited_ = !widget_->testAttribute(Qt::WA_SetFont);
            fitted_ = false;
            fit();
        }
        break;
    case QEvent::FocusIn:
        if (qobject_cast<QLineEdit*>(widget_)) apply(normal_, false);
        break;
    case QEvent::FocusOut:
    case QEvent::Resize:
        fit();
        break;
    case QEvent::Paint: // a text set past the fitter (a label through a QLabel pointer)
        if (ShownText(widget_) != fittedText_) fitText(false);
        break;
    default:
        break;
    }
    return false;
}

WholeTextFitter* KeepTextWhole(QLineEdit* edit) {
    if (auto* fitter = edit->findChild<WholeTextFitter*>(QString(), Qt::FindDirectChildrenOnly))
        return fitter;
    return new WholeTextFitter(edit);
}

WholeTextFitter* KeepTextWhole(QLabel* label) {
    if (auto* fitter = label->findChild<WholeTextFitter*>(QString(), Qt::FindDirectChildrenOnly))
        return fitter;
    return new WholeTextFitter(label);
}

} // namespace kovalt
