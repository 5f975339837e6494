// A scroll bar that takes the focus by Tab and by a click and shows it with the suite's dotted
// focus frame, which the style does not draw for a scroll bar. The keys move it as QScrollBar's
// keys do, with the same signals as a drag, except that Left and Right move a horizontal bar's
// handle the way they point.
#pragma once

#include <QScrollBar>

namespace kovalt {

class FocusScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit FocusScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kovalt
