// Value rows of the calculator windows.
#include "value_rows.h"

#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"

#include <QLabel>
#include <QPalette>

namespace kovalt {

ValueRows::ValueRows(QWidget* parent, int count, const Geometry& g) {
    for (int row = 0; row < count; ++row) {
        const double top = g.top + row * g.pitch;
        auto* caption = new QLabel("Bezeichnungxxxxxxx:", parent);
        caption->setGeometry(TwRect(g.captionLeft, top, g.captionWidth, g.height));
        caption->setFont(DefaultFont());
        auto* box = new NumericEdit(parent);
        box->setGeometry(TwRect(g.boxLeft, top, g.boxWidth, g.height));
        box->setTypedLengthLimit(kTypedLength);
        caption->setBuddy(box);
        auto* unit = new QLabel("Einheit", parent);
        unit->setGeometry(TwRect(g.unitLeft, top, g.unitWidth, g.height));
        unit->setFont(DefaultFont());
        captions_.push_back(caption);
        boxes_.push_back(box);
        units_.push_back(unit);
    }
}

void ValueRows::setCaptionFont(const QFont& font) {
    for (QLabel* caption : captions_)
        caption->setFont(font);
}

void ValueRows::setShown(int row, bool shown) {
    caption(row)->setVisible(shown);
    box(row)->setVisible(shown);
    unit(row)->setVisible(shown);
}

bool ValueRows::isShown(int row) const {
    return !caption(row)->isHidden();
}

void ValueRows::setCaption(int row, const QString& text) {
    caption(row)->setText(text);
    box(row)->setAccessibleName(AccessibleCaption(text));
}

void ValueRows::setUnit(int row, const QString& text) {
    unit(row)->setText(text);
}

void ValueRows::setResultRow(int row, const QColor& colour) {
    for (QWidget* widget : {static_cast<QWidget*>(caption(row)), static_cast<QWidget*>(unit(row))}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, colour);
        widget->setPalette(palette);
    }
    NumericEdit* value = box(row);
    QPalette palette = value->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, colour);
    value->setPalette(palette);
    value->setEnabled(false);
}

void ValueRows::applyCaseLabels(std::span<const std::string_view> captions,
                                std::span<const std::string_view> units, int lastRow, int rowsCovered) {
    for (int row = 0; row < rowsCovered && row < count(); ++row) {
        setShown(row, row <= lastRow);
        if (row > lastRow) continue;
        const auto at = static_cast<size_t>(row);
        if (at < captions.size())
            setCaption(row, QString::fromUtf8(captions[at].data(), captions[at].size()));
        if (at < units.size()) setUnit(row, QString::fromUtf8(units[at].data(), units[at].size()));
    }
}

void ValueRows::clearValues() {
    for (NumericEdit* value : boxes_)
        value->clear();
}

QStringList ValueRows::shownValues() const {
    QStringList values;
    for (int row = 0; row < count(); ++row)
        if (isShown(row)) values << box(row)->text();
    return values;
}

void ValueRows::forwardKeys(const std::function<void(int row, int key)>& onKeyDown) {
    for (int row = 0; row < count(); ++row)
        QObject::connect(box(row), &NumericEdit::keyPressed, box(row),
                         [onKeyDown, row](int key, Qt::KeyboardModifiers) { onKeyDown(row, key); });
}

QString ValueRows::AccessibleCaption(const QString& caption) {
    QString text = caption.simplified();
    if (text.endsWith(':')) text.chop(1);
    return text.trimmed();
}

} // namespace kovalt
