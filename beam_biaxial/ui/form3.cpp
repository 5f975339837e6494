// zwilar's force decomposition.
#include "form3.h"

#include "common/core/number_form.h"
#include "common/ui/numeric_edit.h"

#include <QPushButton>
#include <QTimer>

namespace kovalt::zwilar {
namespace {

/// π as zwilar's decomposition has always written it.
constexpr double kZwilarPi = 3.141592654;

// The geometry is fixed in twips. The two pointers are stored, not their values, and the handlers
// read through them, so the doubles must stay valid as long as the window exists.
beam::DecompositionSetup setupOf(double* DecomposedFx, double* DecomposedFy) {
    beam::DecompositionSetup s;
    s.widthTw = 6960;
    s.heightTw = 2805;
    s.headingTw = QRect(3450, 90, 3165, 435);
    s.frameTopTw = 1650;
    s.frameBottomTw = 2730;
    s.fyTopTw = 1890;
    s.fxTopTw = 2310;
    s.typedLengthLimit = 0; // both fields take text of any length
    s.pi = kZwilarPi;
    s.zeroForceMessage = "Berechnung nicht möglich F=0";
    // Components are formatted with Str; the widget argument is not used.
    s.componentText = [](double value, QWidget*) { return QString::fromStdString(Str(value)); };
    s.DecomposedFx = DecomposedFx;
    s.DecomposedFy = DecomposedFy;
    return s;
}

} // namespace

// The buttons must exist before connectHandlers, which connects each of them.
Form3::Form3(QWidget* owner, DecompositionFields fields, double* DecomposedFx, double* DecomposedFy)
    : DecompositionWindow(owner, setupOf(DecomposedFx, DecomposedFy)), fields_(std::move(fields)) {
    Befehl3 = addButton("Berechnen", QString(), 2970, 1770, 1515, 435);
    Befehl4 = addButton("Fy in Tabelle ", QString(), 4560, 1770, 1515, 435);
    Befehl1 = addButton("Neu", QString(), 6150, 1770, 720, 945);
    Befehl2 = addButton("Abbrechen", QString(), 2970, 2280, 1515, 435);
    Command1 = addButton("Fx in Tabelle ", QString(), 4560, 2280, 1515, 435);
    connectHandlers();
}

void Form3::connectHandlers() {
    connect(Befehl3, &QPushButton::clicked, this, &Form3::Befehl3_Click);
    connect(Befehl4, &QPushButton::clicked, this, &Form3::Befehl4_Click);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Befehl1, &QPushButton::clicked, this, &Form3::Befehl1_Click);
    connect(Befehl2, &QPushButton::clicked, this, &Form3::Befehl2_Click);
}

void Form3::showEvent(QShowEvent* event) {
    DecompositionWindow::showEvent(event);
    // After the window is up, so that the platform's own focus handling does not move it again.
    QTimer::singleShot(0, this, [this] { fi[0]->setFocus(); });
}

void Form3::Befehl3_Click() {
    CalculateComponents();
}

// Fy goes to the x-axis force fields, with the notice used for a zero component; Command1 does the
// same for Fx and the y-axis fields.
void Form3::Befehl4_Click() {
    HandOverComponent(*setup_.DecomposedFy, "Kein Eintrag: Fy=0", fields_.fy);
}

void Form3::Command1_Click() {
    HandOverComponent(*setup_.DecomposedFx, "Kein Eintrag: Fx=0", fields_.fx);
}

void Form3::Befehl1_Click() {
    ClearComponents();
    fi[0]->setFocus();
}

void Form3::Befehl2_Click() {
    ClearComponents();
    hide();
}

// Behaves exactly like Befehl2_Click: the window is cleared before it is hidden.
void Form3::Form_Deactivate() {
    ClearComponents();
    hide();
}

} // namespace kovalt::zwilar
