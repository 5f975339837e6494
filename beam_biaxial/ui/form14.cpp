// form14: the handlers of the main window.
#include "form14.h"

#include "module1.h"
#include "results_hooks.h"

#include "beam_biaxial/core/input_file.h"
#include "beam_common/ui/field_navigation.h"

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
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace kovalt::zwilar {
namespace {

/// Text colour of a field that has lost the focus: the colour value 8 of the design.
const QColor kFieldTextColour(8, 0, 0);

void colourField(NumericEdit* field, const QColor& back, const QColor& text) {
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, back);
    colours.setColor(QPalette::Text, text);
    field->setPalette(colours);
}

} // namespace

Form14::Form14(Module1& module) : module_(module) {
    // A window of fixed size offers no maximise button.
    SetFixedSizeWindowFlags(this, Qt::Window);
    SetFixedClientSize(this, 10755, 7140);
    buildControls();
    connectHandlers();
}

// The fields lose the focus while QWidget's destructor takes the window down, when this window is
// no longer a Form14: they must not reach its handlers any more.
Form14::~Form14() {
    for (NumericEdit* field : eingabe)
        field->disconnect(this);
}

void Form14::connectHandlers() {
    connect(Befehl8, &QPushButton::clicked, this, &Form14::Befehl8_Click);
    connect(Befehl9, &QPushButton::clicked, this, &Form14::Befehl9_Click);
    connect(Befehl10, &QPushButton::clicked, this, &Form14::Befehl10_Click);
    connect(Befehl11, &QPushButton::clicked, this, &Form14::Befehl11_Click);
    connect(Befehl12, &QPushButton::clicked, this, &Form14::Befehl12_Click);
    connect(Befehl14, &QPushButton::clicked, this, &Form14::Befehl14_Click);
    connect(Command1, &QPushButton::clicked, this, &Form14::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form14::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form14::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form14::Command4_Click);
    connect(Picture7, &PictureBox::clicked, this, &Form14::Picture7_Click);
    for (int i = 0; i < kFieldCount; ++i) {
        connect(eingabe[i], &NumericEdit::focusEntered, this, [this, i] { eingabe_GotFocus(i); });
        connect(eingabe[i], &NumericEdit::focusLeft, this, [this, i] { eingabe_LostFocus(i); });
        connect(eingabe[i], &NumericEdit::keyPressed, this, [this, i](int key) { eingabe_KeyDown(i, key); });
    }
}

void Form14::Form_Load() {
    CentreAtTop(this, 11310);
    module_.SketchTargetForm = this;
    show();
    eingabe[0]->setFocus();
}

void Form14::showWaitPanel(Axis axis) {
    Picture9->show();
    Picture9->raise();
    Label48->setText(axis == Axis::X ? "----> x-Achse <----" : "----> y-Achse <----");
    Picture9->repaint();
}

void Form14::hideWaitPanel() {
    Picture9->hide();
}

void Form14::setModulus(const QString& modulus) {
    eingabe[kFieldModulus]->setText(modulus);
}

void Form14::closeEvent(QCloseEvent* event) {
    // The program ends with its main window; the user goes back to the launcher.
    event->ignore();
    ReturnToLauncherOnClose(this);
}

bool Form14::loaddat() {
    InputFields texts = module_.Fields();
    // A file that cannot give all 60 fields is refused whole: a half-filled input would be
    // calculated or saved as if it were the user's.
    if (!ReadInputFieldFile(module_.CurrentFile, texts)) {
        MsgBox("Laden", "Datei-Zugriffsfehler", kMsgCritical, this);
        return false;
    }
    module_.SetFields(texts);
    return true;
}

void Form14::eingabe_GotFocus(int index) {
    colourField(eingabe[index], QBColor(1), QBColor(15));
}

void Form14::eingabe_LostFocus(int index) {
    module_.SketchTargetForm = this;
    colourField(eingabe[index], QBColor(15), kFieldTextColour);
}

void Form14::eingabe_KeyDown(int index, int key) {
    // Up, Down and Enter go round the ring of the fields in index order; other keys stay.
    const int code = beam::NavigationKeyCode(key);
    if (code != beam::kKeyUp && code != beam::kKeyDown && code != beam::kKeyEnter) return;
    eingabe[beam::NavigateFields(index, code, 1, kFieldCount - 1, beam::FieldWrap::Ring)]->setFocus();
}

void Form14::redrawSketches() {
    int16_t status = 0;
    module_.DrawBeamSketchX(status);
    if (status != 1) module_.DrawBeamSketchY(status);
}

void Form14::Befehl8_Click() {
    if (AskYesNo("Löschen", "Alle Eingabefelder löschen ?", this) == "J") {
        module_.SetFields(InputFields{});
        module_.ClearBeamSketches();
    }
    eingabe[0]->setFocus();
}

void Form14::Befehl9_Click() {
    module_.CurrentFile.clear();
    int16_t status = 0;
    module_.ReadAndCheckInput(status);
    if (status != 0) return;
    module_.SaveInputFileAs();
    activateWindow();
}

void Form14::Befehl10_Click() {
    module_.CurrentFile.clear();
    module_.ChooseInputFileToOpen();
    activateWindow();
    if (module_.CurrentFile.empty()) return;
    if (!loaddat()) return;
    module_.ClearBeamSketches();
    module_.NormalizeSupportFields();
    redrawSketches();
}

void Form14::Befehl11_Click() {
    module_.Calculate();
}

void Form14::Befehl12_Click() {
    if (AskYesNo("KOVALT", "Programmabschnitt verlassen ?", this) == "J") {
        ReturnToLauncher(this);
        return;
    }
    eingabe[0]->setFocus();
}

void Form14::Befehl14_Click() {
    StartHelpViewer(this);
}

void Form14::Command1_Click() {
    if (AskYesNo("Drucken", "Aktive Seite auf Drucker ausgeben ?", this) == "N") return;
    ReportMode() = 0;
    WriteReportPage5Input(module_);
}

void Form14::Picture7_Click() {
    module_.CurrentFile.clear();
    ReportMode() = 1;
    ChooseRtfTarget(module_, 1);
    if (!module_.CurrentFile.empty()) WriteReportPage5Input(module_);
    activateWindow();
}

void Form14::Command2_Click() {
    ShowForm6(module_);
}

void Form14::Command3_Click() {
    module_.ClearBeamSketches();
    module_.NormalizeSupportFields();
    redrawSketches();
}

void Form14::Command4_Click() {
    ShowForm3(module_);
}

} // namespace kovalt::zwilar
