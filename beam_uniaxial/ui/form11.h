// Form11, the please-wait panel over the main window while the solver runs.
#pragma once

#include <QWidget>

namespace kovalt::zazidid {

class Form11 : public QWidget {
    Q_OBJECT
  public:
    /// A hidden panel over the main window, which holds it.
    explicit Form11(QWidget& mainWindow);

    /// Shows the panel in the middle of the main window, painted on the window's surface before
    /// this returns: the solver then holds the program, and no event runs until it is done.
    void showWhileSolving();

  protected:
    /// The caption's text, centred on a raised panel.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kovalt::zazidid
