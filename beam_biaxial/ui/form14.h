// form14, zwilar's main window: the 60 input fields of both axes, the two beam sketches, the wait
// panel of the calculation, and the commands of the program.
#pragma once

#include "beam_biaxial/core/model.h"

#include <QWidget>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kovalt {
class NumericEdit;
class PictureBox;
} // namespace kovalt

namespace kovalt::zwilar {

class Module1;

class Form14 : public QWidget {
    Q_OBJECT
  public:
    explicit Form14(Module1& module);
    ~Form14() override;

    /// Places the window, makes it the sketch target and puts the focus into field 0.
    void Form_Load();
    /// Fills the 60 fields from the input file named by CurrentFile; a file that cannot be read
    /// whole is refused with its message and leaves the fields as they were (false then).
    bool loaddat();

    /// The wait panel over the window, naming the axis being solved, painted at once: the solver
    /// holds the program, and no pending event may run before it (no user input during a road).
    void showWaitPanel(Axis axis);
    void hideWaitPanel();
    /// Puts a modulus [N/mm^2] into the E field.
    void setModulus(const QString& modulus);

    // Controls, by the names the program gives them.
    std::array<NumericEdit*, kFieldCount> eingabe{};
    QPushButton* Befehl8 = nullptr;  // "Neu"
    QPushButton* Command1 = nullptr; // "Drucken"
    QPushButton* Befehl10 = nullptr; // "Laden "
    QPushButton* Befehl9 = nullptr;  // "Speichern "
    PictureBox* Picture7 = nullptr;  // "Seite speichern"
    QPushButton* Command3 = nullptr; // "Träger zeichnen"
    QPushButton* Command4 = nullptr; // "F zerlegen"
    QPushButton* Command2 = nullptr; // "E-Modul [N/mm^2]:", the caption of field 1
    QPushButton* Befehl14 = nullptr; // "Info "
    QPushButton* Befehl11 = nullptr; // "Berechnen"
    QPushButton* Befehl12 = nullptr; // "Beenden"
    PictureBox* Bild1 = nullptr;     // sketch of the x axis
    PictureBox* bild2 = nullptr;     // sketch of the y axis
    QFrame* Picture9 = nullptr;      // the wait panel
    QLabel* Label28 = nullptr;
    QLabel* Label48 = nullptr;
    QGroupBox* Frame2 = nullptr; // x axis
    QGroupBox* Frame1 = nullptr; // y axis

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // form14_layout.cpp
    void buildControls();
    void buildCommands();
    void buildBeamFields();
    void buildAxis(Axis axis, QGroupBox* frame, double top);
    void buildWaitPanel();
    void setTabOrderByIndex();
    // form14.cpp
    void connectHandlers();
    void Befehl8_Click();
    void Befehl9_Click();
    void Befehl10_Click();
    void Befehl11_Click();
    void Befehl12_Click();
    void Befehl14_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Picture7_Click();
    void eingabe_GotFocus(int index);
    void eingabe_LostFocus(int index);
    void eingabe_KeyDown(int index, int key);
    /// Both sketches anew: the y sketch only when the x check passed.
    void redrawSketches();

    Module1& module_;
};

} // namespace kovalt::zwilar
