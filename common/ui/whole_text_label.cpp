// A label that shows its whole text, or its number rounded where even the smallest size is too wide.
#include "whole_text_label.h"

#include "whole_text.h"

#include <QPainter>
#include <QStyle>

namespace kovalt {

WholeTextLabel::WholeTextLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText); // values are shown as they stand, never read as markup
    fitter_ = new WholeTextFitter(this);
}

WholeTextLabel::WholeTextLabel(const QString& text, QWidget* parent) : WholeTextLabel(parent) {
    setText(text);
}

void WholeTextLabel::setText(const QString& text) {
    QLabel::setText(text);
    fitter_->fit();
}

QFont WholeTextLabel::normalFont() const {
    return fitter_->normalFont();
}

void WholeTextLabel::paintEvent(QPaintEvent* event) {
    // The fitter has fitted a text set through a QLabel pointer before this runs.
    if (fitter_->shownForm() == ShownForm::Whole) return QLabel::paintEvent(event);
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, LabelTextRoom(this),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), fitter_->shownText(), foregroundRole());
}

} // namespace kovalt
