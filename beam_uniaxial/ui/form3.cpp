// Form3: the force decomposition.
#include "form3.h"

#include "number_field.h"

#include "beam_uniaxial/core/force_decomposition_pi.h"

#include "common/ui/numeric_edit.h"

#include <QLabel>
#include <QPushButton>

namespace kovalt::zazidid {
namespace {

// Builds the setup of the shared decomposition window for this program. The pointers for Fx and Fy
// are copied from the target, so every write through setup_ reaches doubles that belong to the
// opening window and outlive this one.
beam::DecompositionSetup setupOf(const DecompositionTarget& target) {
    beam::DecompositionSetup s;
    s.widthTw = 7170;
    s.heightTw = 3570;
    s.headingTw = QRect(3450, 120, 3615, 435);
    s.frameTopTw = 1800;
    s.frameBottomTw = 2880;
    s.fyTopTw = 2040;
    s.fxTopTw = 2460;
    s.typedLengthLimit = 14;
    // The decomposition uses the program's own value of pi from force_decomposition_pi.h.
    s.pi = kDecompositionPi;
    s.zeroForceMessage = "Kraft = 0";
    // Components are shown as text through FormatNumberRight13, with the window as owner, into a
    // fresh QString.
    s.componentText = [](double value, QWidget* owner) {
        QString number;
        FormatNumberRight13(value, number, owner);
        return number;
    };
    s.DecomposedFx = target.DecomposedFx;
    s.DecomposedFy = target.DecomposedFy;
    return s;
}

} // namespace

// The window is created with new and returned after showModal. The caller decides what happens to
// it afterwards.
Form3* Form3::ShowModal(QWidget* owner, DecompositionTarget target) {
    auto* window = new Form3(owner, std::move(target));
    window->showModal();
    return window;
}

// The base class is initialised before forceFields_. setupOf therefore reads target before its
// field list is moved out, and it only copies the two pointers anyway.
Form3::Form3(QWidget* owner, DecompositionTarget target)
    : beam::DecompositionWindow(owner, setupOf(target)), forceFields_(std::move(target.forceFields)) {
    buildControls();
    connectHandlers();
}

void Form3::buildControls() {
    // The label is placed in twips at 3000,1860 and is 3840 by 1140. Word wrap and top-left
    // alignment below let the long text fill that box.
    Bezeichnung8 = addLabel("Der senkrechte Kraftanteil Fy ist für das Auftreten von Biegemoment und "
                            "Durchbiegung verantwortlich. Die horizontale Komponente Fx wirkt auf vorhandene "
                            "(Träger-) Festlager.",
                            3000, 1860, 3840, 1140); // higher than designed: the suite's font is wider
    Bezeichnung8->setWordWrap(true);
    Bezeichnung8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Befehl3 = addButton("Berechnen", "Komponenten berechnen", 150, 3060, 1515, 435);
    Befehl4 =
        addButton("Fy in Tabelle ", "Senkrechten Kraftanteil in Tabelle eintragen", 1800, 3060, 1515, 435);
    Befehl1 = addButton("Eingaben  löschen", "Eingabefelder F und Alpha löschen", 3450, 3060, 1740, 435);
    Befehl2 = addButton("Abbrechen", "Menü schließen", 5550, 3060, 1515, 435);
}

void Form3::connectHandlers() {
    connect(Befehl1, &QPushButton::clicked, this, &Form3::Befehl1_Click);
    connect(Befehl2, &QPushButton::clicked, this, &Form3::Befehl2_Click);
    connect(Befehl3, &QPushButton::clicked, this, &Form3::Befehl3_Click);
    connect(Befehl4, &QPushButton::clicked, this, &Form3::Befehl4_Click);
    // Each input field in fi gets the shared check that runs after input.
    for (NumericEdit* field : fi)
        CheckFieldAfterInput(field, this);
}

void Form3::Form_Activate() {
    // Each activation resets both kept components to 0. Until "Berechnen" has run again, "Fy in
    // Tabelle " therefore hands over Fy = 0, for which the message "Kein Eintrag: Fy=0" is
    // supplied.
    fi[0]->setFocus();
    *setup_.DecomposedFx = 0;
    *setup_.DecomposedFy = 0;
}

void Form3::Befehl3_Click() {
    CalculateComponents();
}

void Form3::Befehl4_Click() {
    // Fy goes to the force fields named by the opening window, searched in their given order.
    HandOverComponent(*setup_.DecomposedFy, "Kein Eintrag: Fy=0", forceFields_);
}

void Form3::Befehl1_Click() {
    // After clearing, the focus goes back to the first input so a new force can be typed at once.
    ClearComponents();
    fi[0]->setFocus();
}

void Form3::Befehl2_Click() {
    Unload();
}

} // namespace kovalt::zazidid
