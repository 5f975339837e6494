// Form12: the comparison of moment of inertia and deflection.
#include "form12.h"

#include "beam_uniaxial/core/inertia_comparison.h"

#include "common/core/number_form.h"
#include "common/ui/look.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/whole_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovalt::zazidid {

void Form12::ShowModal(QWidget* owner, double momentOfInertia, const QString& shownMaxDeflection) {
    (new Form12(owner, momentOfInertia, shownMaxDeflection))->showModal();
}

Form12::Form12(QWidget* owner, double momentOfInertia, const QString& shownMaxDeflection)
    : beam::FixedModalDialog(owner, "Vergleichsrechnung für den aktuellen Lastfall", 6225, 3615),
      momentOfInertia_(momentOfInertia), shownMaxDeflection_(shownMaxDeflection) {
    buildControls();
    connectHandlers();
}

void Form12::buildControls() {
    // The captions keep their texts; the boxes beside them leave the room that the captions need in
    // the suite's font.
    Label1 = addLabel("Vorhandenes Trägheitsmoment       I [cm^4]:", 60, 150, 3780, 285);
    Text1 = new QLineEdit(this);
    Text1->setGeometry(TwRect(3870, 120, 2025, 315));
    Text1->setAccessibleName("Vorhandenes Trägheitsmoment I");
    Label2 = addLabel("Errechnete maximale Durchbiegung   f [mm]:", 60, 510, 3780, 285);
    Text2 = new QLineEdit(this);
    Text2->setGeometry(TwRect(3870, 450, 2025, 315));
    Text2->setAccessibleName("Errechnete maximale Durchbiegung f");
    for (QLineEdit* given : {Text1, Text2}) {
        given->setEnabled(false);
        QPalette readable = given->palette();
        readable.setColor(QPalette::Disabled, QPalette::Text, QBColor(0));
        given->setPalette(readable);
        KeepTextWhole(given); // a value taken over from the calculation is shown whole
    }
    const char* const captions[] = {" Iv  [cm^4]:", " fv      [mm]:"};
    const char* const names[] = {"Iv", "fv"};
    for (int i = 0; i < 2; ++i) {
        Label3[i] = addLabel(captions[i], 90, 990 + i * 360, 1065, 285);
        Text3[i] = new NumericEdit(this);
        Text3[i]->setGeometry(TwRect(1170, 990 + i * 360, 2250, 315));
        Text3[i]->setTypedLengthLimit(14);
        Text3[i]->setAccessibleName(names[i]);
    }
    Command1 = addButton("Berechnung Iv oder fv          ", "Fehlenden Wert im Verhältnis ermitteln", 3510,
                         840, 2655, 465);
    Command2 =
        addButton("Menü schließen                   ", "Vergleichsrechnung schließen", 3510, 1350, 2655, 465);
    Label4 = addLabel("fv: Durchbiegung in Bezug auf das Trägheitsmoment Iv", 60, 1860, 6105, 225);
    Label5 = addLabel("Iv:Trägheitsmoment in Bezug auf die Durchbiegung fv", 60, 2130, 6105, 225);
    Frame1 = new QGroupBox("Info !", this);
    Frame1->setGeometry(TwRect(0, 2430, 6165, 1170));
    Label6 = new QLabel("Bei gleichbleibendem Querschnitt verhält sich das Trägheitsmoment I und die Durch- "
                        "biegung f linear zueinander. Bei Angabe eines neuen Trägheitsmomentes Iv wird die "
                        "darauf bezogene Durchbiegung fv ermittelt oder umgekehrt.",
                        Frame1);
    Label6->setGeometry(TwRect(60, 300, 6045, 840));
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Form12::connectHandlers() {
    connect(Command1, &QPushButton::clicked, this, &Form12::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form12::Command2_Click);
    for (int i = 0; i < 2; ++i)
        connect(Text3[i], &NumericEdit::keyPressed, this, [this, i](int key) { Text3_KeyDown(i, key); });
}

void Form12::Form_Activate() {
    Text1->setText(QString::fromStdString(Str(momentOfInertia_)));
    Text2->setText(shownMaxDeflection_);
    Text3[0]->setFocus();
}

void Form12::Command1_Click() {
    const ComparisonResult result =
        CompareInertiaAndDeflection({Text1->text().toStdString(), Text2->text().toStdString(),
                                     Text3[0]->text().toStdString(), Text3[1]->text().toStdString()});
    if (result.notice)
        MsgBox(QString::fromStdString(result.notice->text), QString::fromStdString(result.notice->title),
               result.notice->style, this);
    if (result.field) Text3[*result.field - kComparisonIv]->setText(QString::fromStdString(result.text));
    Text3[0]->setFocus();
}

void Form12::Command2_Click() {
    Unload();
}

void Form12::Text3_KeyDown(int index, int key) {
    EnterMovesToOtherField(Text3, index, key);
}

} // namespace kovalt::zazidid
