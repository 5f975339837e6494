// A label for a computed value: a text wider than the label is drawn narrower to fit, never cut,
// so that a long number keeps its exponent in view.
#pragma once

#include <QLabel>

namespace kovalt {

class WholeTextLabel : public QLabel {
    Q_OBJECT
  public:
    explicit WholeTextLabel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kovalt
