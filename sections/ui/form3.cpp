// Form3: heading, two texts, the picture of the four load cases and the button back; unloaded when
// left (it is made anew at the next opening).
#include "form3.h"
#include "stress_sketches.h"

#include "common/ui/activation.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_placement.h"

#include <QLabel>
#include <QPushButton>

namespace kovalt::sektrum {
namespace {
constexpr double kWidth = 7200;
} // namespace

Form3::Form3() : QWidget(nullptr) {
    setWindowTitle("Info");
    // No close box: the window is left by its button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(DefaultFont());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    SetFixedClientSize(this, kWidth, 5640);

    heading = new PictureBox(this);
    heading->setGeometry(TwRect(120, 120, kWidth - 240, 600));
    heading->setPicture(InfoHeadingPicture(heading->size()));
    Label1 = new QLabel(
        QString::fromUtf8(
            "Die Berechnung erfolgt nach Eingabe der geometrischen Profilabmaße. Bei unsymmetrischen "
            "Profilen werden jeweils die Schwerpunkte und die verschiedenen Widerstandsmomente be- "
            "rechnet. Die verschiedenen axialen Widerstandsmomente entstehen durch eine unmittige "
            "Lage des Profilschwerpunktes -> W1=I/e1 ; W2=I/e2.      "),
        this);
    Label1->setGeometry(TwRect(120, 780, kWidth - 240, 1020));
    Label1->setWordWrap(true);
    loadCases = new PictureBox(this);
    loadCases->setGeometry(TwRect(120, 1860, kWidth - 240, 1680));
    loadCases->setPicture(LoadCasesPicture(loadCases->size()));
    Label2 = new QLabel(
        QString::fromUtf8(
            "Die Menüpunkte /Zug/, /Druck/, /Biegung/ und /Torsion/ enthalten Zusatzberechnungen zur "
            "Ermittlung der auftretenden Spannung durch Einwirkung einer Kraft oder eines Momentes am "
            "Profil. Über /Profilwerte entnehmen/ ist die Übernahme des zugehörigen  Profilwertes "
            "möglich. Die Tabellen geben einige Überschlagswerte für eine zulässige Spannung - "
            "bezogen auf den Lastfall- im Maschinenbau wieder."),
        this);
    Label2->setGeometry(TwRect(120, 3600, kWidth - 240, 1320));
    Label2->setWordWrap(true);
    zurueck = new QPushButton(QString::fromUtf8("Zurück"), this);
    zurueck->setGeometry(TwRect((kWidth - 1500) / 2, 5040, 1500, 450));
    connect(zurueck, &QPushButton::clicked, this, &Form3::zurueck_Click);
    // Known as a window of the program, so that going back to the profile window activates it.
    new ActivationWatcher(this, {});
}

void Form3::zurueck_Click() {
    close();
}

} // namespace kovalt::sektrum
