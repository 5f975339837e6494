// Values shown whole and legible in line edits and labels.
#include "whole_text.h"

#include "look.h"

#include "common/core/shortened_number.h"

#include <algorithm>
#include <vector>

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kovalt {

namespace {

// The condensed face of the suite font, clean only from 11 px up: smaller, hinted without
// smoothing, its round digits turn square ("0" reads as "D", "8" as "B"), and narrower stretches,
// drawn by squeezing the glyphs, do so at every size.
constexpr int kCondensed = QFont::SemiCondensed;
constexpr int kSmallestCondensedPixels = 11;
// More significant digits than Str ever writes.
constexpr int kMostDigits = 17;

int Widest(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The faces tried in turn: the normal font, its condensed face at the same size, then smaller sizes
// of the regular face down to the floor. Style strategy and hinting stay those of the normal font,
// so that fitted text looks like the rest of its window.
std::vector<QFont> Faces(const QFont& normal) {
    const int size = QFontInfo(normal).pixelSize();
    std::vector<QFont> faces{normal};
    if ((normal.stretch() > 0 ? normal.stretch() : 100) > kCondensed && size >= kSmallestCondensedPixels) {
        faces.push_back(normal);
        faces.back().setStretch(kCondensed);
    }
    for (int pixels = size - 1; pixels >= kSmallestTextPixels; --pixels) {
        faces.push_back(normal);
        faces.back().setPixelSize(pixels);
        faces.back().setStretch(QFont::Unstretched);
    }
    return faces;
}

// The width a text may take in the widget: a line edit scrolls as soon as the cursor behind the
// text does not fit.
int Room(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return LineEditTextRoom(edit).width() - 1;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return LabelTextRoom(label).width();
    return widget->width();
}

QString TextOf(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->displayText();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    return {};
}

struct Shown {
    ShownForm form;
    QString text;
    QFont font;
};

// Where the number that ends a text starts, its leading blanks included: 0 for a number alone,
// after the caption for a caption and a number ("Fy: -12.5" → 3); -1 when no number ends it.
qsizetype NumberStart(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && !text.at(i - 1).isSpace() && text.at(i - 1) != QLatin1Char(':')) continue;
        if (!ShortenedNumber(text.mid(i).toStdString(), kMostDigits).empty()) return i;
    }
    return -1;
}

// The start of a typed text, as many whole characters as fit in width [px] before the mark "…"
// that says it goes on. A blank keeps the mark apart, so that it is never read as part of the
// number ("123456789012" is never taken for 1234567).
QString TypedStart(const QFont& font, const QString& text, int width) {
    const QFontMetrics metrics(font);
    const QString mark = QStringLiteral(" ") + QChar(0x2026);
    // The longest start that fits, halving the range each time: a pasted number may have thousands
    // of digits, and this runs at every paint.
    qsizetype fits = 0, tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype count = (fits + tooLong) / 2;
        if (metrics.horizontalAdvance(text.left(count) + mark) <= width)
            fits = count;
        else
            tooLong = count;
    }
    return fits > 0 ? text.left(fits) + mark : mark.trimmed();
}

// What to draw for a text that does not fit even at the smallest size.
Shown Shortened(const QFont& normal, const QString& text, int width, bool typed) {
    if (typed) return {ShownForm::Start, TypedStart(normal, text, width), normal};
    const QFont smallest = Faces(normal).back();
    if (const qsizetype start = NumberStart(text); start >= 0) {
        for (int digits = kMostDigits; digits >= 1; --digits) {
            const QString rounded = WithRoundedNumber(text, digits);
            if (std::optional<QFont> font = FittingFont(normal, rounded, width))
                return {ShownForm::Rounded, rounded, *font};
        }
        if (start == 0) { // not even one digit fits: marks, as a spreadsheet cell shows
            const int mark = QFontMetrics(smallest).horizontalAdvance(QLatin1Char('#'));
            return {ShownForm::Rounded, QString(std::max(1, width / std::max(1, mark)), QLatin1Char('#')),
                    smallest};
        }
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = QFontMetrics(smallest).elidedText(line, Qt::ElideRight, width);
    const QString elided = lines.join(QLatin1Char('\n'));
    return {ShownForm::Shortened, elided, FittingFont(normal, elided, width).value_or(smallest)};
}

Shown Choose(const QFont& normal, const QString& text, int width, bool typed) {
    if (width <= 0) return {ShownForm::Whole, text, normal};
    if (std::optional<QFont> font = FittingFont(normal, text, width)) return {ShownForm::Whole, text, *font};
    return Shortened(normal, text, width, typed);
}

QStyleOptionFrame FrameOption(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

QPalette::ColorGroup GroupOf(const QWidget* widget) {
    if (!widget->isEnabled()) return QPalette::Disabled;
    return widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

// A line edit without the focus, drawn as QLineEdit draws itself, with the shown text.
void PaintLineEdit(QLineEdit* edit, const QString& shown, bool fromStart) {
    QPainter painter(edit);
    const QStyleOptionFrame option = FrameOption(edit);
    edit->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, edit);
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    painter.setClipRect(contents);
    const QFontMetrics metrics(edit->font());
    const Qt::Alignment align = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
    constexpr int verticalMargin = 1, horizontalMargin = 2; // those of QLineEdit
    int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    if (align & Qt::AlignTop) top = contents.y() + verticalMargin;
    if (align & Qt::AlignBottom) top = contents.bottom() + 1 - metrics.height() - verticalMargin;
    const QRect line(contents.x() + horizontalMargin, top, contents.width() - 2 * horizontalMargin,
                     metrics.height());
    const Qt::Alignment horizontal = fromStart ? Qt::AlignLeft : (align & Qt::AlignHorizontal_Mask);
    painter.setFont(edit->font());
    painter.setPen(edit->palette().color(GroupOf(edit), QPalette::Text));
    // Clipped by the contents, as QLineEdit clips its text, not by the line.
    painter.drawText(line, int(horizontal | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), shown);
}

} // namespace

std::optional<QFont> FittingFont(const QFont& normal, const QString& text, int width) {
    for (const QFont& face : Faces(normal))
        if (Widest(face, text) <= width) return face;
    return std::nullopt;
}

QString WithRoundedNumber(const QString& text, int digits) {
    const qsizetype start = NumberStart(text);
    if (start < 0) return {};
    // The caption before the number and the blanks that lead it stay as they stand; the sign place
    // of the suite's number form is one of those blanks.
    qsizetype end = start;
    while (end < text.size() && text.at(end).isSpace())
        ++end;
    QString rounded = QString::fromStdString(ShortenedNumber(text.mid(start).toStdString(), digits));
    if (rounded.isEmpty()) return {};
    if (end > start && rounded.startsWith(QLatin1Char(' '))) rounded.remove(0, 1);
    return text.left(end) + rounded;
}

QRect LineEditTextRoom(const QLineEdit* edit) {
    const QStyleOptionFrame option = FrameOption(edit);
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
    : QObject(widget), widget_(widget), normal_(widget->font()), fitted_(widget->font()),
      normalInherited_(!widget->testAttribute(Qt::WA_SetFont)) {
    setObjectName(QStringLiteral("wholeTextFitter"));
    widget->installEventFilter(this);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            // A text the program set shows from its start. The cursor of a text the user edits stays
            // where it is.
            fitText(!edit->isModified());
        });
}

void WholeTextFitter::fit() {
    fitText(false);
}

void WholeTextFitter::fitText(bool toStart) {
    auto* edit = qobject_cast<QLineEdit*>(widget_);
    fittedText_ = TextOf(widget_);
    const Shown shown = Choose(normal_, fittedText_, Room(widget_), edit && edit->isModified());
    form_ = shown.form;
    shown_ = shown.text;
    fitted_ = shown.font;
    describe(form_ == ShownForm::Whole ? QString() : fittedText_);
    if (edit && edit->hasFocus()) {
        apply(normal_);
        return;
    }
    apply(fitted_);
    if (edit && toStart && !(fitted_ == normal_ && form_ == ShownForm::Whole)) edit->setCursorPosition(0);
    widget_->update();
}

void WholeTextFitter::apply(const QFont& font) {
    const bool inherit = font == normal_ && normalInherited_;
    const bool own = widget_->testAttribute(Qt::WA_SetFont);
    if (inherit ? !own : own && widget_->font() == font) return;
    applying_ = true;
    widget_->setFont(inherit ? QFont() : font); // QFont(): back to the font of the parent
    applying_ = false;
}

void WholeTextFitter::describe(const QString& text) {
    if (text == described_) return;
    if (described_.isEmpty()) {
        ownToolTip_ = widget_->toolTip();
        ownDescription_ = widget_->accessibleDescription();
    }
    widget_->setToolTip(text.isEmpty() ? ownToolTip_ : text);
    widget_->setAccessibleDescription(text.isEmpty() ? ownDescription_ : text);
    described_ = text;
}

bool WholeTextFitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_) return false;
    auto* edit = qobject_cast<QLineEdit*>(widget_);
    switch (event->type()) {
    case QEvent::FontChange:
        if (!applying_) {
            normal_ = widget_->font();
            normalInherited_ = !widget_->testAttribute(Qt::WA_SetFont);
            fit();
        }
        break;
    case QEvent::FocusIn:
        if (edit) {
            apply(normal_);
            edit->update();
        }
        break;
    case QEvent::FocusOut:
    case QEvent::Resize:
        fit();
        break;
    case QEvent::Paint:
        if (TextOf(widget_) != fittedText_) fitText(false); // a label set through a QLabel pointer
        if (edit && !edit->hasFocus() && form_ != ShownForm::Whole) {
            PaintLineEdit(edit, shown_, form_ == ShownForm::Start);
            return true;
        }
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

const WholeTextFitter* FitterOf(const QWidget* widget) {
    return widget->findChild<const WholeTextFitter*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace kovalt
