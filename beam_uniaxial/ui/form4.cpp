// Form4: the handlers of the main window.
#include "form4.h"

#include "form1.h"
#include "form2.h"
#include "form5.h"
#include "modul1.h"
#include "number_field.h"

#include "beam_common/ui/field_navigation.h"
#include "result_module.h"

#include "beam_uniaxial/core/number_fields.h"

#include "common/ui/activation.h"
#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/look.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/program_start.h"
#include "common/ui/report.h"
#include "common/ui/services.h"
#include "common/ui/window_placement.h"

#include <QCloseEvent>
#include <QPushButton>

namespace kovalt::zazidid {

Form4::Form4(Modul1& module) : module_(module) {
    // The window has a fixed size, with a client area of 11220 by 8160 twips. Its controls are
    // built before the handlers are connected to them.
    SetFixedSizeWindowFlags(this, Qt::Window);
    SetFixedClientSize(this, 11220, 8160);
    buildControls();
    connectHandlers();
}

void Form4::connectHandlers() {
    // The watcher calls Form_Activate each time the window becomes active, which also happens when
    // a table or dialog opened from here closes.
    new ActivationWatcher(this, [this] { Form_Activate(); });
    connect(Befehl6, &QPushButton::clicked, this, &Form4::Befehl6_Click);
    connect(Befehl8, &QPushButton::clicked, this, &Form4::Befehl8_Click);
    connect(Befehl9, &QPushButton::clicked, this, &Form4::Befehl9_Click);
    connect(Befehl10, &QPushButton::clicked, this, &Form4::Befehl10_Click);
    connect(Befehl11, &QPushButton::clicked, this, &Form4::Befehl11_Click);
    connect(Befehl12, &QPushButton::clicked, this, &Form4::Befehl12_Click);
    connect(Befehl14, &QPushButton::clicked, this, &Form4::Befehl14_Click);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Picture1, &PictureBox::clicked, this, &Form4::Picture1_Click);
    connect(Picture2, &PictureBox::clicked, this, &Form4::Picture2_Click);
    connect(Picture3, &PictureBox::clicked, this, &Form4::Picture3_Click);
    connect(Picture4, &PictureBox::clicked, this, &Form4::Picture4_Click);
    connect(Picture5, &PictureBox::clicked, this, &Form4::Picture5_Click);
    connect(Picture7, &PictureBox::clicked, this, &Form4::Picture7_Click);
    // Each of the six beam fields gets handlers that capture its index. A paste is treated like a
    // key release, so pasted numbers pass the same per-field check as typed ones.
    for (int i = 0; i < 6; ++i) {
        connect(fi[i], &NumericEdit::focusEntered, this,
                [this, i](Qt::FocusReason reason) { fieldEntered(i, reason); });
        connect(fi[i], &NumericEdit::keyPressed, this, [this, i](int key) { fi_KeyDown(i, key); });
        connect(fi[i], &NumericEdit::keyReleased, this, [this, i] { fi_KeyUp(i); });
        connect(fi[i], &NumericEdit::numberPasted, this, [this, i] { fi_KeyUp(i); });
    }
}

void Form4::Form_Load() {
    // The input tables are loaded before the window is placed, centred at the top for a width of
    // 11310 twips.
    module_.LoadInputTables();
    CentreAtTop(this, 11310);
}

void Form4::Form_Activate() {
    // Registering this window as the sketch target makes DrawBeamSketch draw here. The two input
    // tables are hidden, and result page 1 is hidden only when a hider has been set.
    module_.SketchTargetForm = this;
    module_.form1().hide();
    module_.form2().hide();
    if (module_.hideResultPage1) module_.hideResultPage1();
    module_.DrawBeamSketch();
    focusBeamFields();
}

void Form4::closeEvent(QCloseEvent* event) {
    // The program ends with its main window; the user goes back to the launcher.
    event->ignore();
    ReturnToLauncherOnClose(this);
}

Form6* Form4::elasticModuliList() const {
    return Form6_.data();
}

void Form4::focusBeamFields() {
    // An empty L field (fi[0]) takes the focus. Otherwise the focus goes to dx1 (fi[1]).
    fi[fi[0]->text().isEmpty() ? 0 : 1]->setFocus();
}

void Form4::checkform4(int16_t& er) {
    er = 0;
    // The fields are read into module_.beam first, so the check sees the current text.
    module_.ReadBeamDataFields();
    const auto failure = CheckBeamFields(module_.beam);
    if (!failure) return;
    MsgBox(QString::fromStdString(failure->text), QString::fromStdString(failure->title), kMsgOk, this);
    er = 1;
    // The focus goes to the field the failure names. If that field is not focused yet, it is
    // remembered so that its focus arrival does not start another check. For example, with L empty
    // and the user tabbing from L to dx1, the check fails, L is remembered, and entering L only
    // clears the flags.
    NumericEdit* field = fi[failure->field];
    if (!field->hasFocus()) checkFocusTarget_ = failure->field;
    field->setFocus();
}

// Entering the field chosen by a failed check clears both flags and skips the check. Any other
// field is checked only when the user moved the focus, not when code moved it.
void Form4::fieldEntered(int index, Qt::FocusReason reason) {
    if (index == checkFocusTarget_) {
        checkFocusTarget_ = -1;
        FieldCheckFailed = 0;
        return;
    }
    const QFocusEvent event(QEvent::FocusIn, reason);
    if (IsUserFocus(&event)) fi_GotFocus(index);
}

void Form4::fi_GotFocus(int index) {
    // Entering L (index 0) is never checked and clears the failure flag.
    if (index == 0) {
        FieldCheckFailed = 0;
        return;
    }
    // The entry right after a failed check only clears the flag, so one failure shows one message.
    if (FieldCheckFailed == 1) {
        FieldCheckFailed = 0;
        return;
    }
    checkform4(FieldCheckFailed);
}

void Form4::fi_KeyDown(int index, int key) {
    // The key is turned into a navigation code. Index 5 (the E field) is the last field that
    // navigation reaches.
    NavigateBeamFields(index, beam::NavigationKeyCode(key), 5);
}

void Form4::fi_KeyUp(int index) {
    CheckFieldOnKeyUp(fi[index]);
}

void Form4::NavigateBeamFields(int& index, int keyCode, int last) {
    // The index is replaced by the field that the key leads to, and that field gets the focus.
    index = beam::NavigateFields(index, keyCode, 1, last);
    fi[index]->setFocus();
}

void Form4::Befehl6_Click() {
    // The list is created once and reused. Form6_ is a QPointer, so a list that has been destroyed
    // is created anew. The chosen modulus is written into the E field.
    if (!Form6_)
        Form6_ = new Form6(this, {[this](const QString& modulus) { fi[kFieldE]->setText(modulus); },
                                  "Menü schließen", true});
    Form6_->show();
    Form6_->raise();
    Form6_->activateWindow();
}

void Form4::Befehl8_Click() {
    // Only the answer "J" clears the inputs. The sketch is redrawn and the focus placed either
    // way.
    if (AskYesNo("Träger mit gleichbleibendem Querschnitt", "   Alle Eingabedaten löschen ?", this) == "J")
        module_.ClearAllInputs();
    module_.DrawBeamSketch();
    focusBeamFields();
}

void Form4::Befehl9_Click() {
    module_.SaveBeamDataAs();
    // The window is activated again once the file dialog closes.
    activateWindow();
}

void Form4::Befehl10_Click() {
    module_.OpenBeamDataFile();
    activateWindow();
}

void Form4::Befehl11_Click() {
    module_.results().Calculate();
}

void Form4::Befehl12_Click() {
    if (AskYesNo("KOVALT", "Programmabschnitt verlassen ?", this) == "J") {
        ReturnToLauncher(this);
        return;
    }
    focusBeamFields();
}

void Form4::Befehl14_Click() {
    StartHelpViewer(this);
}

void Form4::Command1_Click() {
    module_.results().PrintReportPage(ReportPage::Input, this);
}

void Form4::Picture7_Click() {
    // ReportMode is set to 1 before the input page is exported as RTF.
    ReportMode() = 1;
    module_.results().ExportReportPageRtf(ReportPage::Input);
    activateWindow();
}

void Form4::Picture1_Click() {
    toggleClamp(BeamEnd::Right);
}

void Form4::Picture2_Click() {
    toggleClamp(BeamEnd::Left);
}

// Clamping is refused while the beam fields fail their check. It is also refused when
// SupportAtEndMessage reports a support from the support table at that end of the beam; the beam
// length is passed for that test. Otherwise the end's clamp flag, kept as a double, is toggled and
// the sketch redrawn.
void Form4::toggleClamp(BeamEnd end) {
    int16_t er = 0;
    checkform4(er);
    if (er) return;
    const auto blocked = SupportAtEndMessage(end, TextsOf(module_.form5().fi), module_.beam.BeamLength);
    if (blocked) {
        MsgBox(QString::fromStdString(*blocked), "Doppelte Lagerung ??", kMsgOk, this);
    } else {
        double& flag = end == BeamEnd::Left ? module_.beam.LeftEndClamped : module_.beam.RightEndClamped;
        flag = ToggledClamp(flag);
        module_.DrawBeamSketch();
    }
    // On success and on a blocked end alike, the focus returns to L. A failed check returns
    // earlier and leaves the focus on the failing field.
    fi[0]->setFocus();
}

void Form4::Picture3_Click() {
    showTableAfterCheck(module_.form1());
}

void Form4::Picture4_Click() {
    showTableAfterCheck(module_.form2());
}

void Form4::Picture5_Click() {
    showTableAfterCheck(module_.form5());
}

void Form4::showTableAfterCheck(InputTableWindow& table) {
    int16_t er = 0;
    checkform4(er);
    // A table opens modally only after the beam fields pass the check.
    if (!er) table.showModal();
}

} // namespace kovalt::zazidid
