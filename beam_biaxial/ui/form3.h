// Form3 of zwilar, "Einzelkraft zerlegen": both components of an inclined force go to the main
// window, Fy to the point loads of the x axis and Fx to those of the y axis. Loaded once, then only
// hidden; every closing clears it.
#pragma once

#include "beam_common/ui/decomposition_window.h"

#include <vector>

class QLineEdit;
class QPushButton;

namespace kovalt::zwilar {

/// The force fields that receive the components, searched in order.
struct DecompositionFields {
    std::vector<QLineEdit*> fy; ///< the six x-axis force fields eingabe(7), (9), .. (17)
    std::vector<QLineEdit*> fx; ///< the six y-axis force fields eingabe(36), (38), .. (46)
};

class Form3 : public beam::DecompositionWindow {
    Q_OBJECT
  public:
    /// The components are kept in DecomposedFx and DecomposedFy [N].
    Form3(QWidget* owner, DecompositionFields fields, double* DecomposedFx, double* DecomposedFy);

    QPushButton* Befehl3 = nullptr;  // "Berechnen"
    QPushButton* Befehl4 = nullptr;  // "Fy in Tabelle "
    QPushButton* Befehl1 = nullptr;  // "Neu"
    QPushButton* Befehl2 = nullptr;  // "Abbrechen"
    QPushButton* Command1 = nullptr; // "Fx in Tabelle "

  protected:
    /// Another window of the program became active: cleared and hidden, as "Abbrechen".
    void Form_Deactivate() override;
    /// The focus goes to the force whenever the window comes up.
    void showEvent(QShowEvent* event) override;

  private:
    void connectHandlers();
    void Befehl3_Click();
    void Befehl4_Click();
    void Command1_Click();
    void Befehl1_Click();
    void Befehl2_Click();

    DecompositionFields fields_;
};

} // namespace kovalt::zwilar
