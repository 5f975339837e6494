// Form3: the force decomposition.
#include "form3.h"

#include "form3_sketch.h"
#include "number_field.h"

#include "beam_uniaxial/core/force_decomposition.h"

#include "common/core/number_form.h"
#include "common/ui/look.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/picture_box.h"
#include "common/ui/services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace kovalt::zazidid {
namespace {

constexpr int16_t kRoundingDigits = 4;

QString componentCaption(const char* name, double value, QWidget* owner) {
    QString number;
    FormatNumberRight13(value, number, owner);
    return QString(name) + ": " + number;
}

} // namespace

Form3* Form3::ShowModal(QWidget* owner, DecompositionTarget target) {
    auto* window = new Form3(owner, std::move(target));
    window->showModal();
    return window;
}

Form3::Form3(QWidget* owner, DecompositionTarget target)
    : FixedModalDialog(owner, "Einzelkraft zerlegen", 7170, 3570), target_(std::move(target)) {
    buildControls();
    connectHandlers();
    DrawDecompositionSketch(*Bild1, DrawingComputedForce);
}

void Form3::buildControls() {
    Bezeichnung1 =
        addLabel("Zerlegung einer schrägen Einzelkraft  in die Komponenten Fx und Fy:", 3450, 120, 3615, 435);
    Bezeichnung2 = addLabel("F:", 3900, 750, 240, 255);
    Bezeichnung3 = addLabel("[N]", 6000, 720, 315, 315);
    Bezeichnung4 = addLabel("α:", 3900, 1200, 240, 315);
    Bezeichnung5 = addLabel("[Grad]", 6000, 1200, 840, 315);
    const QRect places[] = {TwRect(4290, 720, 1590, 315), TwRect(4275, 1200, 1590, 315)};
    const char* const names[] = {"Kraft F", "Winkel α"};
    for (int i = 0; i < 2; ++i) {
        fi[i] = new NumericEdit(this);
        fi[i]->setGeometry(places[i]);
        fi[i]->setTypedLengthLimit(14);
        fi[i]->setAccessibleName(names[i]);
    }
    Bild1 = new PictureBox(this);
    Bild1->setObjectName("Bild1");
    Bild1->setGeometry(TwRect(75, 0, 3240, 1575));
    Bild1->setAccessibleName("Skizze der Kraftzerlegung");
    SetUpDecompositionPicture(*Bild1);
    fyt = addLabel("Fy: ..", 300, 2040, 1965, 255);
    Bezeichnung6 = addLabel("[N]", 2400, 2040, 315, 255);
    fxt = addLabel("Fx: ..", 300, 2460, 2040, 255);
    Bezeichnung7 = addLabel("[N]", 2400, 2460, 315, 315);
    Bezeichnung8 = addLabel("Der senkrechte Kraftanteil Fy ist für das Auftreten von Biegemoment und "
                            "Durchbiegung verantwortlich. Die horizontale Komponente Fx wirkt auf vorhandene "
                            "(Träger-) Festlager.",
                            3000, 1860, 3840, 1140); // higher than designed: the suite's font is wider

    for (QLabel* text : {Bezeichnung1, Bezeichnung8}) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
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
    for (int i = 0; i < 2; ++i) {
        NumericEdit* field = fi[i];
        connect(field, &NumericEdit::keyPressed, this, [this, i](int key) { fi_KeyDown(i, key); });
        connect(field, &NumericEdit::keyReleased, this, [field] { CheckFieldOnKeyUp(field); });
    }
}

void Form3::Form_Activate() {
    fi[0]->setFocus();
    *target_.DecomposedFx = 0;
    *target_.DecomposedFy = 0;
}

void Form3::paintEvent(QPaintEvent*) {
    // The frame round the two results.
    QPainter p(this);
    p.setPen(QBColor(0));
    p.drawRect(QRect(QPoint(Tw(75), Tw(1800)), QPoint(Tw(2775), Tw(2880))));
}

void Form3::Befehl3_Click() {
    const double force = Val(fi[0]->text().toStdString());
    if (force == 0) {
        MsgBox("Kraft = 0", "Abbruch", kMsgOk, this);
        return;
    }
    beam::ForceComponents c = beam::DecomposeForce(force, Val(fi[1]->text().toStdString()));
    // Without the rounding library nothing is shown, so that no unrounded component is handed over.
    if (!Rounder(c.Fy, kRoundingDigits, this) || !Rounder(c.Fx, kRoundingDigits, this)) return;
    *target_.DecomposedFy = c.Fy;
    *target_.DecomposedFx = c.Fx;
    fyt->setText(componentCaption("Fy", c.Fy, this));
    fxt->setText(componentCaption("Fx", c.Fx, this));
    DrawingComputedForce = 1;
    DrawDecompositionSketch(*Bild1, DrawingComputedForce);
    DrawForceComponents(*Bild1, c.Fx, c.Fy);
    DrawingComputedForce = 0;
}

void Form3::Befehl4_Click() {
    const double fy = *target_.DecomposedFy;
    if (fy == 0) {
        MsgBox("Kein Eintrag: Fy=0", "Kräfte", kMsgOk, this);
        return;
    }
    std::vector<std::string> texts;
    for (const QLineEdit* field : target_.forceFields)
        texts.push_back(field->text().toStdString());
    const std::optional<size_t> free = beam::FirstFreeForceField(texts);
    if (!free) {
        MsgBox("Tabelle voll !", "Kräfte", kMsgOk, this);
        return;
    }
    QString text;
    FormatNumberRight13(fy, text, this);
    if (!text.isEmpty()) target_.forceFields[*free]->setText(text);
}

void Form3::Befehl1_Click() {
    fxt->setText("Fx:..");
    fyt->setText("Fy:..");
    for (NumericEdit* field : fi)
        field->clear();
    *target_.DecomposedFx = 0;
    *target_.DecomposedFy = 0;
    DrawDecompositionSketch(*Bild1, DrawingComputedForce);
    fi[0]->setFocus();
}

void Form3::Befehl2_Click() {
    Unload();
}

void Form3::fi_KeyDown(int index, int key) {
    EnterMovesToOtherField(fi, index, key);
}

} // namespace kovalt::zazidid
