// A label that acts as a link: a click on it (press and release with the left button) is signalled.
#pragma once

#include <QLabel>

namespace kovalt::manovi {

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

} // namespace kovalt::manovi
