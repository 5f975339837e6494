// form14: the controls and their places (twips).
#include "form14.h"

#include "sketch_picture.h"

#include "beam_common/ui/command_button.h"
#include "common/ui/calculator/picture_buttons.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kovalt::zwilar {
namespace {

/// The longest text a user may type into a field; text set by the program is never cut.
constexpr int kTypedLengthLimit = 15;

// Creates a caption at a fixed place on the given parent. The caller keeps the returned label only
// where it changes later, as the wait panel does with Label28 and Label48.
QLabel* label(QWidget* parent, const QString& text, const QRect& place) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    return l;
}

// Every input field gets the typed length limit and an accessible name. The name tells fields with
// the same caption apart, as "d1 x-Achse" and "d1 y-Achse". The caller stores the field in eingabe
// at its index.
NumericEdit* field(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = new NumericEdit(parent);
    box->setGeometry(place);
    box->setTypedLengthLimit(kTypedLengthLimit);
    box->setAccessibleName(name);
    return box;
}

} // namespace

// The order matters. buildAxis places its controls inside Frame2 and Frame1, so both frames must
// exist before it runs. setTabOrderByIndex comes last because it reads every eingabe entry, and
// each one must be filled by then.
void Form14::buildControls() {
    setWindowTitle("Doppelbiegung: Durchlaufträger mit gleichbleibendem Querschnitt");
    setFont(DefaultFont());
    buildCommands();
    buildBeamFields();
    Bild1 = new PictureBox(this);
    Bild1->setObjectName("Bild1");
    SetUpSketchPicture(Bild1, 570, 1140);
    Bild1->setAccessibleName("Trägerskizze x-Achse");
    bild2 = new PictureBox(this);
    bild2->setObjectName("bild2");
    SetUpSketchPicture(bild2, 570, 4710);
    bild2->setAccessibleName("Trägerskizze y-Achse");
    Frame2 = new QGroupBox("Definition x-Achse: Trägheitsmoment, Lagerung und Lasten", this);
    Frame2->setGeometry(TwRect(5100, 1080, 5535, 1035));
    Frame1 = new QGroupBox("Definition y-Achse: Trägheitsmoment, Lagerung und Lasten ", this);
    Frame1->setGeometry(TwRect(5100, 4650, 5535, 1035));
    // The last argument is where the axis's load tables begin on the window. Frame2 ends at 1080 +
    // 1035 = 2115 and Frame1 at 4650 + 1035 = 5685, so each table starts 75 twips below its frame.
    buildAxis(Axis::X, Frame2, 2190);
    buildAxis(Axis::Y, Frame1, 5760);
    buildWaitPanel();
    setTabOrderByIndex();
}

void Form14::buildCommands() {
    // The commands stand in three rows, with tops 30, 360 and 690 twips; the picture button of the
    // second row starts at 330.
    Befehl8 = beam::MakeCommandButton(this, "Neu", "Eingabefelder löschen", TwRect(7140, 30, 795, 285));
    Command1 = beam::MakeCommandButton(this, "Drucken", "Seite ausdrucken", TwRect(7980, 30, 765, 285));
    Befehl10 =
        beam::MakeCommandButton(this, "Laden ", "Bestehende Eingabewerte laden", TwRect(8790, 30, 795, 285));
    Befehl9 =
        beam::MakeCommandButton(this, "Speichern ", "Eingabewerte speichern", TwRect(9630, 30, 915, 285));
    Picture7 = MakePictureButton(this, "Seite speichern", ButtonSymbol::Save, 7140, 330, 1125, 360);
    Command3 = beam::MakeCommandButton(this, "Träger zeichnen", "Träger nach Eingabewert zeichnen",
                                       TwRect(8250, 360, 1395, 285));
    Command4 = beam::MakeCommandButton(this, "F zerlegen",
                                       "Einzelkraft in waagerechte und horizontale Komponente zerlegen",
                                       TwRect(9690, 360, 885, 285));
    Befehl14 = beam::MakeCommandButton(this, "Info ", "Info anzeigen", TwRect(7140, 690, 765, 285));
    Befehl11 = beam::MakeCommandButton(this, "Berechnen", "Reaktionskräfte, Momente und Biegungen ermitteln",
                                       TwRect(7950, 690, 1425, 285));
    Befehl12 = beam::MakeCommandButton(this, "Beenden", "Zurück zum Hauptmenü", TwRect(9420, 690, 1155, 285));
}

void Form14::buildBeamFields() {
    // The captions in the window's face: the row is a little wider than designed, as far as the
    // commands beside it leave room.
    label(this, "Trägerlänge   L [mm]:", TwRect(90, 510, 1800, 285));
    eingabe[kFieldLength] = field(this, "Trägerlänge L", TwRect(1920, 480, 1440, 315));
    // The E field's caption is the button that opens the list of elastic moduli.
    Command2 = beam::MakeCommandButton(this, "E-Modul [N/mm^2]:", "", TwRect(3420, 480, 1770, 315));
    eingabe[kFieldModulus] = field(this, "E-Modul", TwRect(5250, 480, 1500, 315));
}

// Inertia and support fields go into the group box, so their coordinates are relative to the
// frame. The load tables go onto the window at the absolute top given. Each field lands in eingabe
// at the index that the helpers compute for the axis.
void Form14::buildAxis(Axis axis, QGroupBox* frame, double top) {
    const bool x = axis == Axis::X;
    // The x axis carries the loads Fy and qy, and the y axis carries Fx and qx, matching the way
    // Form3 hands its components over.
    const QString force = x ? "Fy" : "Fx", q = x ? "qy" : "qx", side = x ? " x-Achse" : " y-Achse";
    label(frame, QString("Trägheitsmoment %1 [cm^4]:").arg(x ? "Ix" : "Iy"), TwRect(120, 300, 2400, 285));
    eingabe[InertiaField(axis)] =
        field(frame, QString("Trägheitsmoment %1").arg(x ? "Ix" : "Iy"), TwRect(2550, 270, 1500, 285));
    for (int i = 0; i < kSupportSlots; ++i) {
        // Support slot i is named by the letter 'A' + i, and its field starts at 390 + 1230·i. For
        // example, i = 2 gives "dC", with the field at 2850 twips inside the frame.
        const QString name = QString("d%1").arg(QChar('A' + i));
        label(frame, name + ":", TwRect(90 + 1230 * i, 660, 300, 285));
        eingabe[SupportField(axis, i)] = field(frame, name + side, TwRect(390 + 1230 * i, 630, 900, 285));
    }
    label(frame, "[mm]", TwRect(5010, 660, 480, 285));

    label(this, QString("Einzelkräfte %1 [N], Abstand d [mm]:").arg(force), TwRect(120, top, 5000, 255));
    for (int k = 0; k < kPointLoadRows; ++k) {
        // Point loads fill two columns, two per row. Even k goes at left 120 and odd k at 3360,
        // and each row is 300 twips lower. For example, k = 3 gives left 3360 and rowTop = top +
        // 600, the second row below the heading.
        const double left = 120 + (k % 2) * 3240, rowTop = top + 300 * (1 + k / 2);
        const QString n = QString::number(k + 1);
        label(this, force + n + ":", TwRect(left, rowTop + 15, 420, 285));
        eingabe[ForceField(axis, k)] = field(this, force + n, TwRect(left + 420, rowTop, 1230, 285));
        label(this, "d" + n + ":", TwRect(left + 1710, rowTop + 15, 330, 285));
        eingabe[PointDistField(axis, k)] =
            field(this, "d" + n + side, TwRect(left + 2040, rowTop, 1080, 285));
    }

    // The line-load table has four columns, each 960 twips apart from 6840 on. Its headings sit on
    // the same line as the point-load heading, and the row numbers stand just left of the table at
    // 6630.
    const QString heads[] = {q + "1[N/mm]", q + "2[N/mm]", "ql[mm]  ", " d[mm]"};
    const QString names[] = {q + "1", q + "2", "ql", "d"};
    for (int j = 0; j < 4; ++j)
        label(this, heads[j], TwRect(6840 + 960 * j, top, 930, 255));
    for (int r = 0; r < kLineLoadRows; ++r) {
        const double rowTop = top + 300 * (1 + r);
        label(this, QString::number(r + 1), TwRect(6630, rowTop + 15, 210, 285));
        for (int j = 0; j < 4; ++j)
            eingabe[LineLoadField(axis, r, j)] =
                field(this, QString("%1 Nr. %2%3").arg(names[j]).arg(r + 1).arg(side),
                      TwRect(6840 + 960 * j, rowTop, 930, 285));
    }
}

// The panel starts hidden and is raised over the window only during a calculation. Label48 starts
// by naming the x axis.
void Form14::buildWaitPanel() {
    Picture9 = new QFrame(this);
    Picture9->setGeometry(TwRect(3930, 3750, 3645, 735));
    Picture9->setFrameShape(QFrame::Panel);
    Picture9->setFrameShadow(QFrame::Raised);
    Picture9->setAutoFillBackground(true);
    Label28 = label(Picture9, "Bitte warten ! Berechnung läuft ....", TwRect(120, 90, 3400, 285));
    Label48 = label(Picture9, "----> x-Achse <----", TwRect(120, 390, 3400, 285));
    for (QLabel* l : {Label28, Label48})
        l->setAlignment(Qt::AlignCenter);
    Picture9->hide();
}

// Tab moves from field i to field i + 1 in index order, whatever the fields' places on screen or
// their parents. Every one of the kFieldCount fields must therefore be built before this runs.
void Form14::setTabOrderByIndex() {
    for (int i = 0; i + 1 < kFieldCount; ++i)
        setTabOrder(eingabe[i], eingabe[i + 1]);
}

} // namespace kovalt::zwilar
