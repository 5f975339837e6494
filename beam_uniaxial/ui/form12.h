// Form12, the comparison for the load case just calculated: since f·I = fv·Iv for a beam of
// constant section, it gives the maximum deflection fv of another moment of inertia Iv, or the Iv
// that a wanted deflection fv needs, without a new calculation.
#pragma once

#include "beam_common/ui/fixed_modal_dialog.h"

#include <array>

class QGroupBox;
class QLineEdit;

namespace kovalt {
class NumericEdit;
}

namespace kovalt::zazidid {

class Form12 : public beam::FixedModalDialog {
    Q_OBJECT
  public:
    /// Opens the comparison modally over owner (result page 1) with the module's moment of inertia
    /// [cm^4] and the maximum deflection [mm] as page 1 shows it.
    static void ShowModal(QWidget* owner, double momentOfInertia, const QString& shownMaxDeflection);

    Form12(QWidget* owner, double momentOfInertia, const QString& shownMaxDeflection);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr; // I [cm^4]
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr; // f [mm]
    std::array<QLabel*, 2> Label3{};
    std::array<NumericEdit*, 2> Text3{}; // Iv [cm^4], fv [mm]
    QPushButton* Command1 = nullptr;     // "Berechnung Iv oder fv"
    QPushButton* Command2 = nullptr;     // "Menü schließen"
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* Frame1 = nullptr; // "Info !"
    QLabel* Label6 = nullptr;

  protected:
    void Form_Activate() override;

  private:
    void buildControls();
    void connectHandlers();
    void Command1_Click();
    void Command2_Click();
    void Text3_KeyDown(int index, int key);

    double momentOfInertia_;
    QString shownMaxDeflection_;
};

} // namespace kovalt::zazidid
