// Form4: the controls and their places (twips).
#include "form4.h"

#include "beam_sketch_picture.h"

#include "beam_common/ui/command_button.h"
#include "common/ui/calculator/picture_buttons.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/whole_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovalt::zazidid {
namespace {

QLabel* label(QWidget* parent, const QString& text, const QRect& place) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    return l;
}

// Each overview box is a disabled QLineEdit, so it cannot be typed into. Its accessible name gives
// the value it shows. The negative top and bottom text margins give the text more room in the
// 240-twip rows.
QLineEdit* overviewBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(place);
    box->setEnabled(false);
    box->setAccessibleName(name);
    box->setTextMargins(0, -2, 0, -2);
    // The overview cannot be typed into, yet it is there to be read: black text on the grey of a
    // box that is not editable.
    QPalette readable = box->palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, QBColor(0));
    readable.setColor(QPalette::Disabled, QPalette::Base, QColor(232, 232, 232));
    box->setPalette(readable);
    KeepTextWhole(box);
    return box;
}

} // namespace

void Form4::buildControls() {
    // The beam fields are built first, then the command strip, the sketch at 4020,390, the
    // definition buttons and the overview.
    setWindowTitle("Durchlaufträger mit gleichbleibendem Querschnitt - Einachsige Belastung");
    setFont(DefaultFont());
    buildBeamFields();
    buildCommands();
    Bild1 = new PictureBox(this);
    Bild1->setObjectName("Bild1");
    SetUpSketchPicture(Bild1, 4020, 390);
    Bild1->setAccessibleName("Trägerskizze");
    buildDefinitionButtons();
    buildOverview();
}

void Form4::buildBeamFields() {
    Frame1 = new QGroupBox("Trägerdaten:", this);
    Frame1->setGeometry(TwRect(60, 60, 3885, 2085));
    ValueRows::Geometry rows;
    // The captions in the window's face: "Trägheitsm.     I:" needs 89 px.
    rows.captionLeft = 60;
    rows.captionWidth = 1350;
    rows.boxLeft = 1425;
    rows.boxWidth = 1320;
    rows.unitLeft = 2805;
    rows.unitWidth = 1020;
    rows.top = 300;
    rows.pitch = 285;
    rows.height = 285;
    ValueRows beamRows(Frame1, 6, rows);
    static const char* const captionTexts[] = {"Trägerlänge  L:", "Koordinate dx1:",    "Koordinate dx2:",
                                               "Koordinate dx3:", "Trägheitsm.     I:", "E-Modul E:"};
    static const char* const unitTexts[] = {"[mm]", "[mm]", "[mm]", "[mm]", "[cm^4]", "[N/mm^2]"};
    // Each row gives its box and unit. Only the first five captions are kept, because captions
    // holds five.
    for (int i = 0; i < 6; ++i) {
        beamRows.setCaption(i, captionTexts[i]);
        beamRows.setUnit(i, unitTexts[i]);
        fi[i] = beamRows.box(i);
        units[i] = beamRows.unit(i);
        if (i < 5) captions[i] = beamRows.caption(i);
    }
    // The E field's caption is the button that opens the list of elastic moduli.
    beamRows.caption(5)->hide();
    Befehl6 = beam::MakeCommandButton(Frame1, "E-Modul E:", "E-Modul aus Tabelle laden",
                                      TwRect(90, 1725, 1230, 285));
}

// The command strip runs left to right along the top at 60 twips. Only "Seite speichern" is a
// picture button, placed slightly higher and taller than the rest.
void Form4::buildCommands() {
    Befehl8 = beam::MakeCommandButton(this, "Neu", "Eingabefelder löschen", TwRect(3990, 60, 645, 300));
    Command1 = beam::MakeCommandButton(this, "Drucken", "Seite ausdrucken", TwRect(4680, 60, 735, 300));
    Befehl10 =
        beam::MakeCommandButton(this, "Laden ", "Bestehende Eingabewerte laden", TwRect(5460, 60, 735, 300));
    Befehl9 =
        beam::MakeCommandButton(this, "Speichern ", "Eingabewerte speichern", TwRect(6240, 60, 900, 300));
    Picture7 = MakePictureButton(this, "Seite speichern", ButtonSymbol::Save, 7200, 30, 1125, 360);
    Befehl11 = beam::MakeCommandButton(this, "Berechnen", "Reaktionskräfte, Momente und Biegungen ermitteln",
                                       TwRect(8430, 60, 990, 300));
    Befehl14 = beam::MakeCommandButton(this, "Info ", "Info anzeigen", TwRect(9480, 60, 735, 300));
    Befehl12 = beam::MakeCommandButton(this, "Beenden", "Zurück zum Hauptmenü", TwRect(10260, 60, 900, 300));
}

void Form4::buildDefinitionButtons() {
    Frame2 = new QGroupBox("Definition - Eingaben:", this);
    Frame2->setGeometry(TwRect(60, 2190, 11145, 855));
    // The five buttons sit side by side at 105 + 2205·i twips. The fifth (i = 4) starts at 8925
    // and ends at 11070, inside the 11145-wide frame.
    const std::array<std::pair<PictureBox**, const char*>, 5> buttons = {{{&Picture5, "Trägerstützen"},
                                                                          {&Picture2, "Linke Einspannung"},
                                                                          {&Picture1, "Rechte Einspannung"},
                                                                          {&Picture3, "Einzelkräfte"},
                                                                          {&Picture4, "Streckenlasten"}}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* picture = new PictureBox(Frame2);
        picture->setGeometry(TwRect(105 + 2205 * static_cast<double>(i), 225, 2145, 555));
        picture->setButton(buttons[i].second);
        *buttons[i].first = picture;
    }
    drawPictureButtons();
}

void Form4::buildOverview() {
    Frame3 = new QGroupBox("Eingabewerte", this);
    Frame3->setGeometry(TwRect(360, 3120, 10455, 4905));
    buildOverviewSupports();
    buildOverviewPointLoads();
    buildOverviewLineLoads();
    // Picture6 goes below the support column, whose last row ends at 3180 twips.
    Picture6 = new PictureBox(Frame3);
    Picture6->setGeometry(TwRect(90, 3300, 1935, 1170));
    drawPicture6();
}

void Form4::buildOverviewSupports() {
    label(Frame3, "Stützabstände [mm] <---", TwRect(60, 240, 2220, 225));
    // Text1[0..9] hold the support distances dA to dJ. The name comes from 'A' + i, and the row
    // tops are 510 + 270·i, so the last row is at 2940.
    for (int i = 0; i < 10; ++i) {
        const QString name = QString("d%1").arg(QChar('A' + i));
        label(Frame3, name + ":", TwRect(150, 510 + i * 270, 330, 240));
        Text1[i] = overviewBox(Frame3, name, TwRect(480, 510 + i * 270, 1440, 240));
    }
}

void Form4::buildOverviewPointLoads() {
    label(Frame3, "F: Einzelkräfte [N]  ; d: Abstand einer Einzelkraft zur rechten Trägerseite  [mm]",
          TwRect(2340, 240, 8055, 225));
    // Text1[10..37] hold 14 point loads on 7 rows. Each row shows F and d of load 2k+1, then F and
    // d of load 2k+2. For example, k = 2 and j = 3 give load 6, name d6, at index 10 + 8 + 3 = 21.
    for (int k = 0; k < 7; ++k) {
        const double top = 480 + k * 255;
        for (int j = 0; j < 4; ++j) {
            const int load = 2 * k + 1 + j / 2;
            const QString name = QString(j % 2 == 0 ? "F%1" : "d%1").arg(load);
            const double left = 2340 + j * 1890;
            label(Frame3, name + ":", TwRect(left, top, 420, 240));
            Text1[10 + 4 * k + j] = overviewBox(Frame3, name, TwRect(left + 420, top, 1380, 240));
        }
    }
}

void Form4::buildOverviewLineLoads() {
    static const char* const heads[] = {"Nr.              q1 [N/mm]   ", " q2  [N/mm]  ", " ql [mm]",
                                        " d [mm]"};
    static const char* const names[] = {"q1", "q2", "ql", "d"};
    // The first heading also carries "Nr.", which is why it is 2100 twips wide while the others
    // are 1380.
    static const double headLefts[] = {2340, 4230, 5700, 7170};
    for (int j = 0; j < 4; ++j)
        label(Frame3, heads[j], TwRect(headLefts[j], 2340, j == 0 ? 2100 : 1380, 225));
    // Text1[38..73] hold nine line loads with four values each. Row r, column j is at 38 + 4r + j,
    // so row 9's d is Text1[73], the last of the 74 boxes. Row tops are 2580 + 250·r.
    for (int r = 0; r < 9; ++r) {
        const double top = 2580 + r * 250;
        label(Frame3, QString::number(r + 1), TwRect(2400, top, 300, 240));
        for (int j = 0; j < 4; ++j)
            Text1[38 + 4 * r + j] = overviewBox(Frame3, QString("%1 Nr. %2").arg(names[j]).arg(r + 1),
                                                TwRect(2760 + j * 1470, top, 1380, 240));
    }
}

} // namespace kovalt::zazidid
