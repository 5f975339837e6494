// Form15, result page 3: the overview of the largest shear force, bending moment and deflection,
// with the sketch and all three diagrams.
#pragma once

#include "result_page_window.h"

#include <array>

namespace kovalt::zazidid {

class Form15 : public ResultPageWindow {
    Q_OBJECT
  public:
    explicit Form15(Modul1& module);

    PictureBox* Bild1 = nullptr;    // the sketch
    PictureBox* quer = nullptr;     // shear-force diagram
    PictureBox* biege = nullptr;    // bending-moment diagram
    PictureBox* biege2 = nullptr;   // copy of the deflection diagram
    QLabel* Label1 = nullptr;       // in biege2: no deflection without E·I
    PictureBox* Pic4 = nullptr;     // hidden: the report's picture in place of the deflection diagram
    PictureBox* Picture2 = nullptr; // "Seite drucken"
    PictureBox* Picture6 = nullptr; // "Seite speichern"
    PictureBox* Picture4 = nullptr; // "Abbrechen"
    PictureBox* Picture5 = nullptr; // "1 Querkräfte Durchbiegung"
    PictureBox* Picture1 = nullptr; // "2 Lagerkräfte Momente"
    std::array<QLabel*, 6> fq{};    // largest shear force, moment, deflection and their positions

  protected:
    void Form_Activate() override;
    void Form_Paint() override;

  private:
    void buildControls();
    void connectHandlers();
    void Picture1_Click();
    void Picture2_Click();
    void Picture4_Click();
    void Picture5_Click();
    void Picture6_Click();
};

} // namespace kovalt::zazidid
