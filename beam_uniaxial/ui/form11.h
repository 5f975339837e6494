// Form11, the please-wait panel shown while the solver runs.
#pragma once

#include <QWidget>

namespace kovalt::zazidid {

class Form11 : public QWidget {
    Q_OBJECT
  public:
    Form11();

    /// Shows the panel for the time the solver holds the program. No event runs meanwhile, so
    /// under X the panel's look is handed to the X server first, which paints it whenever the
    /// panel is on the screen.
    void showWhileSolving();

  protected:
    /// The caption's text, centred on a raised panel.
    void paintEvent(QPaintEvent* event) override;

  private:
    /// The native window whose look was handed to the X server (or tried to be).
    WId lookHandedOver_ = 0;
};

} // namespace kovalt::zazidid
