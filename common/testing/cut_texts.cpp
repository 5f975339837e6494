// Cut texts of a window, measured as they are drawn.
#include "cut_texts.h"

#include "common/ui/whole_text.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace kovalt::testing {

namespace {

// Texts that touch by a pixel (the side bearing of a glyph) are not yet covered.
constexpr int kTouching = 1;

QString Name(const QWidget* widget, const QString& text) {
    QString name = widget->objectName();
    if (name.isEmpty()) name = widget->accessibleName();
    if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
    return QStringLiteral("%1 \"%2\"").arg(name, text);
}

QString CutLineEdit(const QLineEdit* edit) {
    const QString text = edit->displayText();
    if (text.isEmpty()) return {};
    const QFontMetrics metrics(edit->font());
    // The line edit scrolls as soon as its text and the cursor behind it do not fit.
    const int width = metrics.horizontalAdvance(text) + 1;
    const QRect room = LineEditTextRoom(edit);
    QStringList faults;
    if (width > room.width()) faults << QStringLiteral("text %1 px, room %2 px").arg(width).arg(room.width());
    if (metrics.height() > room.height())
        faults << QStringLiteral("text height %1 px, room %2 px").arg(metrics.height()).arg(room.height());
    if (faults.isEmpty()) return {};
    return QStringLiteral("%1: %2").arg(Name(edit, text), faults.join(QStringLiteral(", ")));
}

// Height and widest line of a word-wrapped text laid out as QLabel does, in the given width.
QString CutWrapped(const QLabel* label, const QRect& room) {
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    QString widestWord;
    int widestWordWidth = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const int width = metrics.horizontalAdvance(word);
        if (width > widestWordWidth) {
            widestWordWidth = width;
            widestWord = word;
        }
    }
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                              int(label->alignment()) | Qt::TextWordWrap, text);
    QStringList faults;
    if (widestWordWidth > room.width())
        faults << QStringLiteral("word \"%1\" %2 px, room %3 px")
                      .arg(widestWord)
                      .arg(widestWordWidth)
                      .arg(room.width());
    if (needed.height() > room.height())
        faults << QStringLiteral("wrapped height %1 px, room %2 px").arg(needed.height()).arg(room.height());
    if (faults.isEmpty()) return {};
    return QStringLiteral("%1: %2").arg(Name(label, text), faults.join(QStringLiteral(", ")));
}

QString CutLabel(const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || label->textFormat() == Qt::RichText) return {};
    if (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)) return {};
    const QRect room = LabelTextRoom(label);
    if (label->wordWrap()) return CutWrapped(label, room);
    const QFontMetrics metrics(label->font());
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height =
        metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).height();
    QStringList faults;
    if (width > room.width()) faults << QStringLiteral("text %1 px, room %2 px").arg(width).arg(room.width());
    if (height > room.height())
        faults << QStringLiteral("text height %1 px, room %2 px").arg(height).arg(room.height());
    if (faults.isEmpty()) return {};
    return QStringLiteral("%1: %2").arg(Name(label, text), faults.join(QStringLiteral(", ")));
}

// Where a label's text is drawn, in its parent's coordinates.
QRect LabelTextRect(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QRect room = LabelTextRoom(label);
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QString shown = label->text();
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
    return !label->text().isEmpty() && label->textFormat() != Qt::RichText &&
           !(label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// A sibling drawn over the label's text: an opaque control stacked above it, or another label's
// text in the same place.
QString CoveredLabel(const QLabel* label, const QWidget* window) {
    const QWidget* parent = label->parentWidget();
    if (!parent || !HasShownText(label)) return {};
    const QRect text = LabelTextRect(label);
    if (!parent->rect().contains(text))
        return QStringLiteral("%1: text reaches outside its parent").arg(Name(label, label->text()));
    bool above = false; // siblings after the label in the list of children are drawn over it
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        const QString siblingText =
            qobject_cast<const QLabel*>(sibling) ? qobject_cast<const QLabel*>(sibling)->text() : QString();
        if (sibling == label) above = true;
        if (!above || !sibling || sibling == label || sibling->isWindow() || !sibling->isVisibleTo(window))
            continue;
        QRect cover;
        if (const auto* other = qobject_cast<const QLabel*>(sibling)) {
            if (HasShownText(other)) cover = LabelTextRect(other);
        } else if (qobject_cast<const QLineEdit*>(sibling) || qobject_cast<const QAbstractButton*>(sibling) ||
                   qobject_cast<const QAbstractScrollArea*>(sibling) || sibling->autoFillBackground()) {
            cover = sibling->geometry();
        }
        const QRect overlap = cover.intersected(text);
        if (overlap.width() > kTouching && overlap.height() > kTouching)
            return QStringLiteral("%1: text covered by %2 (%3 x %4 px)")
                .arg(Name(label, label->text()), Name(sibling, siblingText))
                .arg(overlap.width())
                .arg(overlap.height());
    }
    return {};
}

} // namespace

QStringList CutTexts(const QWidget* window) {
    QStringList cut;
    const auto check = [&](const QWidget* widget) {
        if (widget != window && !widget->isVisibleTo(window)) return;
        QString fault;
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            fault = CutLineEdit(edit);
            if (fault.isEmpty() && widget != window &&
                !edit->parentWidget()->rect().contains(edit->geometry()))
                fault = QStringLiteral("%1: box reaches outside its parent").arg(Name(edit, edit->text()));
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            fault = CutLabel(label);
            if (fault.isEmpty() && widget != window) fault = CoveredLabel(label, window);
        }
        if (!fault.isEmpty()) cut << fault;
    };
    check(window);
    for (const QWidget* widget : window->findChildren<const QWidget*>())
        check(widget);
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

} // namespace kovalt::testing
