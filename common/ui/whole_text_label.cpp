// A label that shows its whole text.
#include "whole_text_label.h"

#include "whole_text.h"

namespace kovalt {

WholeTextLabel::WholeTextLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText); // values are shown as they stand, never read as markup
    fitter_ = KeepTextWhole(this);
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

} // namespace kovalt
