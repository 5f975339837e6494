// A label that acts as a link: a click on it (press and release with the left button) is signalled,
// and so are Space, Return and keypad Enter while Tab gave it the focus, which a dotted frame
// around its text shows.
#pragma once

#include <QLabel>

namespace kovalt::manovi {

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    /// The room around the text in which the focus frame stands, clear of the letters [px]: the
    /// label is that much larger on every side than its text needs.
    static constexpr int kFrameRoom = 2;

    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool pressed_ = false;
};

} // namespace kovalt::manovi
