// Form4, zazidid's main window: the beam fields, the beam sketch, the buttons that open the input
// tables and clamp the ends, the overview of the tables, and the commands of the program.
#pragma once

#include "beam_common/ui/elastic_moduli_list.h"
#include "beam_uniaxial/core/beam_check.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kovalt {
class NumericEdit;
class PictureBox;
} // namespace kovalt

namespace kovalt::zazidid {

/// zazidid's list of elastic moduli is the beam programs' one.
using beam::Form6;
class InputTableWindow;
class Modul1;

class Form4 : public QWidget {
    Q_OBJECT
  public:
    explicit Form4(Modul1& module);

    /// Places the window and loads the input tables.
    void Form_Load();
    /// The check of the beam fields: er = 1 after the message of the first failure, with the
    /// focus on the failing field; else er = 0.
    void checkform4(int16_t& er);
    /// The focus to dx1 when L holds text, else to L.
    void focusBeamFields();
    /// The elastic-moduli list while it is open.
    Form6* elasticModuliList() const;

    // Controls, by the names the program gives them.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<NumericEdit*, 6> fi{};
    std::array<QLabel*, 5> captions{};
    std::array<QLabel*, 6> units{};
    QPushButton* Befehl6 = nullptr;  // "E-Modul E:"
    QPushButton* Befehl8 = nullptr;  // "Neu"
    QPushButton* Command1 = nullptr; // "Drucken"
    QPushButton* Befehl10 = nullptr; // "Laden "
    QPushButton* Befehl9 = nullptr;  // "Speichern "
    QPushButton* Befehl11 = nullptr; // "Berechnen"
    QPushButton* Befehl14 = nullptr; // "Info "
    QPushButton* Befehl12 = nullptr; // "Beenden"
    PictureBox* Picture7 = nullptr;  // "Seite speichern"
    PictureBox* Bild1 = nullptr;     // the beam sketch
    PictureBox* Picture5 = nullptr;  // "Trägerstützen"
    PictureBox* Picture2 = nullptr;  // "Linke Einspannung"
    PictureBox* Picture1 = nullptr;  // "Rechte Einspannung"
    PictureBox* Picture3 = nullptr;  // "Einzelkräfte"
    PictureBox* Picture4 = nullptr;  // "Streckenlasten"
    PictureBox* Picture6 = nullptr;  // the explanatory drawing of the overview
    std::array<QLineEdit*, 74> Text1{};

    /// Set when the check run on entering a field has just failed.
    int16_t FieldCheckFailed = 0;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // form4_layout.cpp
    void buildControls();
    void buildBeamFields();
    void buildCommands();
    void buildDefinitionButtons();
    void buildOverview();
    void buildOverviewSupports();
    void buildOverviewPointLoads();
    void buildOverviewLineLoads();
    // form4_paint.cpp
    void drawPictureButtons();
    void drawPicture6();
    // form4.cpp
    void connectHandlers();
    void Form_Activate();
    void Befehl6_Click();
    void Befehl8_Click();
    void Befehl9_Click();
    void Befehl10_Click();
    void Befehl11_Click();
    void Befehl12_Click();
    void Befehl14_Click();
    void Command1_Click();
    void Picture1_Click();
    void Picture2_Click();
    void Picture3_Click();
    void Picture4_Click();
    void Picture5_Click();
    void Picture7_Click();
    void fi_GotFocus(int index);
    void fieldEntered(int index, Qt::FocusReason reason);
    void fi_KeyDown(int index, int key);
    void fi_KeyUp(int index);
    void NavigateBeamFields(int& index, int keyCode, int last);
    void toggleClamp(BeamEnd end);
    void showTableAfterCheck(InputTableWindow& table);

    Modul1& module_;
    QPointer<Form6> Form6_;
    /// The field that a failed check is moving the focus to (-1: none). Entering it that way only
    /// clears FieldCheckFailed, so that one failure gives one message, also when the focus arrives
    /// only once the message box has closed.
    int checkFocusTarget_ = -1;
};

} // namespace kovalt::zazidid
