// A label for a value: a text wider than the label is shown in a narrower face or smaller size of
// the same font (its own font, as a screen reader reports it), never below the smallest text size;
// a number wider even then is drawn rounded, its whole text in the tooltip and the accessible
// description. text() is always the whole text.
#pragma once

#include <QLabel>

namespace kovalt {

class WholeTextFitter;

class WholeTextLabel : public QLabel {
    Q_OBJECT
  public:
    explicit WholeTextLabel(QWidget* parent = nullptr);
    WholeTextLabel(const QString& text, QWidget* parent);

    /// Sets the text and fits it.
    void setText(const QString& text);
    /// The font of a text that fits.
    QFont normalFont() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    WholeTextFitter* fitter_;
};

} // namespace kovalt
