// Form3, the decomposition of an inclined point force into its component Fx along the beam and Fy
// across it; "Fy in Tabelle " writes Fy into the first free force field of the window beneath.
// The window that opens it names the force fields and the values that keep the components.
#pragma once

#include "fixed_modal_dialog.h"

#include <array>
#include <cstdint>
#include <vector>

class QLineEdit;

namespace kovalt {
class NumericEdit;
class PictureBox;
} // namespace kovalt

namespace kovalt::zazidid {

/// Where the decomposition keeps its components and where Fy goes.
struct DecompositionTarget {
    double* DecomposedFx = nullptr;      ///< [N], rounded; kept after the window is gone
    double* DecomposedFy = nullptr;      ///< [N], rounded; what "Fy in Tabelle " writes
    std::vector<QLineEdit*> forceFields; ///< searched in order for the first that reads 0
};

class Form3 : public FixedModalDialog {
    Q_OBJECT
  public:
    /// Opens the decomposition modally over owner.
    static Form3* ShowModal(QWidget* owner, DecompositionTarget target);

    Form3(QWidget* owner, DecompositionTarget target);

    QLabel* Bezeichnung1 = nullptr;
    QLabel* Bezeichnung2 = nullptr;   // "F:"
    std::array<NumericEdit*, 2> fi{}; // F [N], α [degrees]
    QLabel* Bezeichnung3 = nullptr;
    QLabel* Bezeichnung4 = nullptr; // "α:"
    QLabel* Bezeichnung5 = nullptr;
    PictureBox* Bild1 = nullptr;
    QLabel* fyt = nullptr;
    QLabel* Bezeichnung6 = nullptr;
    QLabel* fxt = nullptr;
    QLabel* Bezeichnung7 = nullptr;
    QLabel* Bezeichnung8 = nullptr;
    QPushButton* Befehl3 = nullptr; // "Berechnen"
    QPushButton* Befehl4 = nullptr; // "Fy in Tabelle "
    QPushButton* Befehl1 = nullptr; // "Eingaben  löschen"
    QPushButton* Befehl2 = nullptr; // "Abbrechen"

    /// 1 only while "Berechnen" redraws the sketch: then it shows the axes without the example.
    int16_t DrawingComputedForce = 0;

  protected:
    void Form_Activate() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildControls();
    void connectHandlers();
    void Befehl1_Click();
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    void fi_KeyDown(int index, int key);

    DecompositionTarget target_;
};

} // namespace kovalt::zazidid
