// Form13, result page 2: the bending moments, the support forces and the support moments, with the
// sketch and the bending-moment diagram. It prints its own window.
#pragma once

#include "result_page_window.h"

#include <array>

namespace kovalt::zazidid {

class Form13 : public ResultPageWindow {
    Q_OBJECT
  public:
    explicit Form13(Modul1& module);

    /// The print button: the question, then the window itself on the printer.
    void PrintResultPage2();

    PictureBox* bild1 = nullptr;    // the sketch
    PictureBox* biege = nullptr;    // bending-moment diagram
    PictureBox* pic1 = nullptr;     // hidden: a still image over the sketch while printing
    PictureBox* pic4 = nullptr;     // hidden: a still image over the diagram while printing
    PictureBox* Picture1 = nullptr; // "Seite drucken"
    PictureBox* Picture6 = nullptr; // "Seite speichern"
    PictureBox* Picture4 = nullptr; // "Abbrechen"
    PictureBox* Picture5 = nullptr; // "1 Querkräfte Durchbiegung"
    PictureBox* Picture2 = nullptr; // "3 Maximalwerte Übersicht"
    std::array<QLabel*, 8> fe{};    // moments at dx1..dx3 and the largest
    std::array<QLabel*, 24> we{};   // extreme moments and their positions
    std::array<QLabel*, 36> lg{};   // support moment, force and position of the bearings A..L

  protected:
    void Form_Activate() override;
    void Form_Paint() override;

  private:
    void buildControls();
    void buildValueColumn();
    void buildExtremeTable();
    void buildBearingTable();
    void connectHandlers();
    void coverWithStillImage(PictureBox* cover, PictureBox* picture);
    void Picture1_Click();
    void Picture2_Click();
    void Picture4_Click();
    void Picture5_Click();
    void Picture6_Click();
};

} // namespace kovalt::zazidid
