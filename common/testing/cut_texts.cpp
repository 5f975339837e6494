// Texts of a window that are not shown whole and legible, measured as they are drawn.
#include "cut_texts.h"

#include "common/ui/look.h"
#include "common/ui/whole_text.h"

#include <algorithm>
#include <climits>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

namespace kovalt::testing {

namespace {

// A box or button may cover a caption's text by one pixel: the side bearing of its last glyph.
constexpr int kTouching = 1;
// The least blank between the texts of two captions on one line [px]; with the side bearings of
// their glyphs it keeps them apart as a blank between two words does.
constexpr int kApart = 2;

QString Name(const QWidget* widget, const QString& text) {
    QString name = widget->objectName();
    if (name.isEmpty()) name = widget->accessibleName();
    if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
    return QStringLiteral("%1 \"%2\"").arg(name, text);
}

ShownForm FormOf(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit && edit->hasFocus())
        return ShownForm::Whole;
    const WholeTextFitter* fitter = FitterOf(widget);
    return fitter ? fitter->shownForm() : ShownForm::Whole;
}

QString WholeText(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->displayText();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    return {};
}

// The text as the widget draws it now.
QString Drawn(const QWidget* widget) {
    return FormOf(widget) == ShownForm::Whole ? WholeText(widget) : FitterOf(widget)->shownText();
}

bool IsPlainText(const QLabel* label) {
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// Whether the widget draws a text of its own font.
bool ShowsText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return !edit->displayText().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return !button->text().isEmpty();
    return qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QMenuBar*>(widget);
}

QString BelowFloor(const QWidget* widget) {
    if (!ShowsText(widget)) return {};
    const int pixels = QFontInfo(widget->font()).pixelSize();
    if (pixels >= kSmallestTextPixels) return {};
    return QStringLiteral("%1: drawn at %2 px, below %3 px")
        .arg(Name(widget, WholeText(widget)))
        .arg(pixels)
        .arg(kSmallestTextPixels);
}

// Whether the drawn text is the whole text as the form says: its number rounded, its start
// before "…", or the start of the typed text before the mark " …" (the mark alone where no
// character fits).
bool DrawnAsItsForm(const QString& whole, const QString& drawn, ShownForm form) {
    switch (form) {
    case ShownForm::Rounded:
        if (!drawn.isEmpty() && drawn.count(QLatin1Char('#')) == drawn.size()) return true;
        for (int digits = 1; digits <= 17; ++digits)
            if (WithRoundedNumber(whole, digits) == drawn) return true;
        return false;
    case ShownForm::Shortened:
        return drawn.endsWith(QChar(0x2026)) && whole.startsWith(drawn.chopped(1));
    case ShownForm::Start: {
        const QString mark = QStringLiteral(" ") + QChar(0x2026);
        if (drawn == mark.trimmed()) return true;
        return drawn.size() > mark.size() && drawn.endsWith(mark) &&
               whole.startsWith(drawn.chopped(mark.size()));
    }
    case ShownForm::Whole:
        return drawn == whole;
    }
    return false;
}

// A value drawn shortened: rounded or ended by "…" only where the program set it, from its start
// only where the user typed it, and always with its whole text as tooltip and description.
QString ShortenedFault(const QWidget* widget) {
    const ShownForm form = FormOf(widget);
    if (form == ShownForm::Whole) return {};
    const QString whole = WholeText(widget), drawn = Drawn(widget);
    QStringList faults;
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    const bool typed = edit && edit->isModified();
    if (typed != (form == ShownForm::Start))
        faults << (typed ? QStringLiteral("typed text changed")
                         : QStringLiteral("text set by the program cut"));
    if (!DrawnAsItsForm(whole, drawn, form)) faults << QStringLiteral("not the text shortened");
    if (widget->toolTip() != whole) faults << QStringLiteral("tooltip \"%1\"").arg(widget->toolTip());
    if (widget->accessibleDescription() != whole)
        faults << QStringLiteral("description \"%1\"").arg(widget->accessibleDescription());
    if (faults.isEmpty()) return {};
    return QStringLiteral("%1: drawn as \"%2\", %3")
        .arg(Name(widget, whole), drawn, faults.join(QStringLiteral(", ")));
}

QString CutLineEdit(const QLineEdit* edit) {
    const QString text = Drawn(edit);
    if (text.isEmpty()) return {};
    const QFontMetrics metrics(edit->font());
    const QRect room = LineEditTextRoom(edit);
    QStringList faults;
    // The line edit scrolls as soon as its text and the cursor behind it do not fit.
    const int width = metrics.horizontalAdvance(text) + 1;
    if (width > room.width()) faults << QStringLiteral("text %1 px, room %2 px").arg(width).arg(room.width());
    if (metrics.height() > room.height())
        faults << QStringLiteral("text height %1 px, room %2 px").arg(metrics.height()).arg(room.height());
    if (faults.isEmpty()) return {};
    return QStringLiteral("%1: %2").arg(Name(edit, text), faults.join(QStringLiteral(", ")));
}

// Height and widest word of a word-wrapped text laid out as QLabel does, in the given room.
QStringList CutWrapped(const QString& text, const QFont& font, Qt::Alignment align, const QRect& room) {
    const QFontMetrics metrics(font);
    QString widestWord;
    int widestWordWidth = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const int width = metrics.horizontalAdvance(word);
        if (width > widestWordWidth) {
            widestWordWidth = width;
            widestWord = word;
        }
    }
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), 100000), int(align) | Qt::TextWordWrap, text);
    QStringList faults;
    if (widestWordWidth > room.width())
        faults << QStringLiteral("word \"%1\" %2 px, room %3 px")
                      .arg(widestWord)
                      .arg(widestWordWidth)
                      .arg(room.width());
    if (needed.height() > room.height())
        faults << QStringLiteral("wrapped height %1 px, room %2 px").arg(needed.height()).arg(room.height());
    return faults;
}

// What keeps the label's text, drawn in the font, from fitting its room.
QStringList LabelFaults(const QLabel* label, const QString& text, const QFont& font) {
    const QRect room = LabelTextRoom(label);
    if (label->wordWrap()) return CutWrapped(text, font, label->alignment(), room);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height =
        metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).height();
    QStringList faults;
    if (width > room.width()) faults << QStringLiteral("text %1 px, room %2 px").arg(width).arg(room.width());
    if (height > room.height())
        faults << QStringLiteral("text height %1 px, room %2 px").arg(height).arg(room.height());
    return faults;
}

QString CutLabel(const QLabel* label) {
    const QString text = Drawn(label);
    if (text.isEmpty() || !IsPlainText(label)) return {};
    const QStringList faults = LabelFaults(label, text, label->font());
    if (faults.isEmpty()) return {};
    return QStringLiteral("%1: %2").arg(Name(label, text), faults.join(QStringLiteral(", ")));
}

int StretchOf(const QFont& font) {
    return font.stretch() > 0 ? font.stretch() : 100;
}

// A caption set in a smaller or narrower cut of its parent's font, without which it would not fit.
QString ShrunkenCaption(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    if (!parent || FitterOf(label) || !label->testAttribute(Qt::WA_SetFont) || label->text().isEmpty() ||
        !IsPlainText(label))
        return {};
    const QFont own = label->font();
    const QFont base = parent->font();
    // Another family, weight, slant or hinting is a face of its own design.
    if (own.family() != base.family() || own.bold() != base.bold() || own.italic() != base.italic() ||
        own.hintingPreference() != base.hintingPreference())
        return {};
    const int ownPixels = QFontInfo(own).pixelSize(), basePixels = QFontInfo(base).pixelSize();
    if (ownPixels >= basePixels && StretchOf(own) >= StretchOf(base)) return {};
    if (LabelFaults(label, label->text(), base).isEmpty()) return {};
    return QStringLiteral("%1: caption shrunk to %2 px at %3 %, its window's face is %4 px at %5 %")
        .arg(Name(label, label->text()))
        .arg(ownPixels)
        .arg(StretchOf(own))
        .arg(basePixels)
        .arg(StretchOf(base));
}

// Where a label's text is drawn, in its parent's coordinates.
QRect LabelTextRect(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QRect room = LabelTextRoom(label);
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QString shown = Drawn(label);
    QRect text = metrics.boundingRect(room, flags, shown);
    if (!shown.contains(QLatin1Char('\n'))) { // blanks at either end draw nothing
        qsizetype first = 0, last = shown.size();
        while (first < last && shown.at(first).isSpace())
            ++first;
        while (last > first && shown.at(last - 1).isSpace())
            --last;
        text.setLeft(text.left() + metrics.horizontalAdvance(shown.left(first)));
        text.setRight(text.right() - metrics.horizontalAdvance(shown.mid(last)));
    }
    return text.intersected(room).translated(label->pos());
}

bool HasShownText(const QLabel* label) {
    return !label->text().isEmpty() && IsPlainText(label);
}

// Two texts touch when they share more than a pixel row and less than kApart pixels lie between
// them across; a negative gap is an overlap.
bool Touch(const QRect& a, const QRect& b) {
    const int rows = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    const int gap = std::max(a.left(), b.left()) - std::min(a.right(), b.right()) - 1;
    return rows > kTouching && gap < kApart;
}

// A sibling drawn over the label's text (an opaque control stacked above it), or another label's
// text touching or overlapping it.
QString CoveredLabel(const QLabel* label, const QWidget* window) {
    const QWidget* parent = label->parentWidget();
    if (!parent || !HasShownText(label)) return {};
    const QRect text = LabelTextRect(label);
    if (!parent->rect().contains(text))
        return QStringLiteral("%1: text reaches outside its parent").arg(Name(label, label->text()));
    bool above = false; // siblings after the label in the list of children are drawn over it
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (sibling == label) above = true;
        if (!above || !sibling || sibling == label || sibling->isWindow() || !sibling->isVisibleTo(window))
            continue;
        if (const auto* other = qobject_cast<const QLabel*>(sibling)) {
            if (!HasShownText(other)) continue;
            const QRect otherText = LabelTextRect(other);
            if (Touch(text, otherText))
                return QStringLiteral("%1: text touches %2 (%3 and %4 px across)")
                    .arg(Name(label, label->text()), Name(other, other->text()))
                    .arg(text.left())
                    .arg(otherText.left());
            continue;
        }
        if (!qobject_cast<const QLineEdit*>(sibling) && !qobject_cast<const QAbstractButton*>(sibling) &&
            !qobject_cast<const QAbstractScrollArea*>(sibling) && !sibling->autoFillBackground())
            continue;
        const QRect overlap = sibling->geometry().intersected(text);
        if (overlap.width() > kTouching && overlap.height() > kTouching)
            return QStringLiteral("%1: text covered by %2 (%3 x %4 px)")
                .arg(Name(label, label->text()), Name(sibling, WholeText(sibling)))
                .arg(overlap.width())
                .arg(overlap.height());
    }
    return {};
}

bool Checked(const QWidget* widget, const QWidget* window) {
    return widget == window || widget->isVisibleTo(window);
}

QStringList Faults(const QWidget* widget, const QWidget* window) {
    QStringList faults;
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        faults << CutLineEdit(edit);
        if (faults.back().isEmpty() && widget != window &&
            !edit->parentWidget()->rect().contains(edit->geometry()))
            faults.back() =
                QStringLiteral("%1: box reaches outside its parent").arg(Name(edit, edit->text()));
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        faults << CutLabel(label) << ShrunkenCaption(label);
        if (faults.front().isEmpty() && widget != window) faults << CoveredLabel(label, window);
    }
    faults << BelowFloor(widget) << ShortenedFault(widget);
    faults.removeAll(QString());
    return faults;
}

} // namespace

QStringList CutTexts(const QWidget* window) {
    QStringList cut;
    if (Checked(window, window)) cut << Faults(window, window);
    for (const QWidget* widget : window->findChildren<const QWidget*>())
        if (Checked(widget, window)) cut << Faults(widget, window);
    return cut;
}

void ExpectNoCutTexts(const QWidget* window) {
    const QStringList cut = CutTexts(window);
    if (cut.isEmpty()) return;
    const QString message =
        QStringLiteral("cut texts in %1:\n  %2")
            .arg(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                : window->objectName(),
                 cut.join(QStringLiteral("\n  ")));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

int SmallestTextPixels(const QWidget* window) {
    int smallest = INT_MAX;
    const auto measure = [&](const QWidget* widget) {
        if (Checked(widget, window) && ShowsText(widget))
            smallest = std::min(smallest, QFontInfo(widget->font()).pixelSize());
    };
    measure(window);
    for (const QWidget* widget : window->findChildren<const QWidget*>())
        measure(widget);
    return smallest;
}

} // namespace kovalt::testing
