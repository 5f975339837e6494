// Form3, the decomposition of an inclined point force into its component Fx along the beam and Fy
// across it; "Fy in Tabelle " writes Fy into the first free force field of the window beneath.
// The window that opens it names the force fields and the values that keep the components.
#pragma once

#include "beam_common/ui/decomposition_window.h"

#include <vector>

class QLineEdit;

namespace kovalt::zazidid {

/// Where the decomposition keeps its components and where Fy goes.
struct DecompositionTarget {
    double* DecomposedFx = nullptr;      ///< [N], rounded; kept after the window is gone
    double* DecomposedFy = nullptr;      ///< [N], rounded; what "Fy in Tabelle " writes
    std::vector<QLineEdit*> forceFields; ///< searched in order for the first that reads 0
};

class Form3 : public beam::DecompositionWindow {
    Q_OBJECT
  public:
    /// Opens the decomposition modally over owner.
    static Form3* ShowModal(QWidget* owner, DecompositionTarget target);

    Form3(QWidget* owner, DecompositionTarget target);

    QLabel* Bezeichnung8 = nullptr;
    QPushButton* Befehl3 = nullptr; // "Berechnen"
    QPushButton* Befehl4 = nullptr; // "Fy in Tabelle "
    QPushButton* Befehl1 = nullptr; // "Eingaben  löschen"
    QPushButton* Befehl2 = nullptr; // "Abbrechen"

  protected:
    void Form_Activate() override;

  private:
    void buildControls();
    void connectHandlers();
    void Befehl1_Click();
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();

    std::vector<QLineEdit*> forceFields_;
};

} // namespace kovalt::zazidid
