// Form1: relabelling, the buttons and the way back to the launcher.
#include "form1.h"
#include "form7.h"
#include "torsion_drawings.h"

#include "common/core/strings.h"
#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/report.h"
#include "launcher/core/torsion_action.h"
#include "launcher/core/torsion_labels.h"

#include <QCloseEvent>

namespace kovalt::launcher {

using namespace torsion;

// Null until the first click on p8 creates the list.
Form7* Form1::shearModulusList() const {
    return form7_;
}

void Form1::connectHandlers() {
    // The notice is set through the class, not on one box.
    NumericEdit::setOverflowNotice(kNotFiniteNotice);
    connectCalculatorHandlers();
    connect(p1, &PictureBox::clicked, this, &Form1::p1_Click);
    connect(p2, &PictureBox::clicked, this, &Form1::p2_Click);
    connect(p3, &PictureBox::clicked, this, &Form1::p3_Click);
    connect(p4, &PictureBox::clicked, this, &Form1::p4_Click);
    connect(p5, &PictureBox::clicked, this, &Form1::p5_Click);
    connect(p8, &PictureBox::clicked, this, &Form1::p8_Click);
    connect(Picture18, &PictureBox::clicked, this, &Form1::Picture18_Click);
}

QImage Form1::caseDrawing(int torsionCase) const {
    return TorsionDrawing(torsionCase);
}

// The current case indexes the label and unit tables, and LastInputRow tells which rows are
// inputs. Rows 6 and 7 get their captions and units only in cases with section rows, and are
// hidden in all other cases.
void Form1::FillTorsionLabelTables() {
    // Casting to size_t turns a negative case into a huge index, so the single check below rejects
    // both ends and leaves the labels unchanged.
    const auto at = static_cast<size_t>(TorsionCase);
    if (at >= TorsionRowLabels().size()) return;
    ValueRows& rows = valueRows();
    rows.applyCaseLabels(TorsionRowLabels()[at], TorsionRowUnits()[at], LastInputRow(TorsionCase), kRowCount);
    // The shear-modulus button is shown only in the twist-angle case.
    p8->setVisible(TorsionCase == TwistAngle);
    const bool section = HasSectionRows(TorsionCase);
    if (section) {
        rows.setCaption(kSectionModulusRow, QString::fromUtf8(kSectionModulusCaption.data()));
        rows.setCaption(kTorsionInertiaRow, QString::fromUtf8(kTorsionInertiaCaption.data()));
        rows.setUnit(kSectionModulusRow, QString::fromUtf8(kSectionModulusUnit.data()));
        rows.setUnit(kTorsionInertiaRow, QString::fromUtf8(kTorsionInertiaUnit.data()));
    }
    rows.setShown(kSectionModulusRow, section);
    rows.setShown(kTorsionInertiaRow, section);
}

void Form1::controllascii(int16_t& zeichen) {
    NumericKeyFilter(zeichen);
}

// The case logic lives in the torsion core; the window lends it the rounding library and its
// message boxes.
void Form1::p1_Click() {
    // TorsionAction receives the rows as strings and the host, and works out and writes the
    // missing value for the current case.
    computeMissingValue([this](std::span<std::string> rows, MissingValueHost& host) {
        return TorsionAction(TorsionCase, rows, host).run();
    });
}

void Form1::p2_Click() {
    clearAfterQuestion();
}

void Form1::p3_Click() {
    StartHelpViewer(this);
}

void Form1::p4_Click() {
    PrintPageButton(this, [this](QString& target) { WriteReportJob(target); });
}

void Form1::p5_Click() {
    leaveAfterQuestion("Berechnung auf Torsion", [this] { close(); }); // closing shows the launcher again
}

void Form1::p8_Click() {
    // The list is made once, tied to row 2, which receives the chosen modulus. Later clicks only
    // show and activate it.
    if (!form7_) form7_ = new Form7(this, feld(2));
    form7_->show();
    form7_->activateWindow();
}

void Form1::Picture18_Click() {
    SavePageButton(this, [this](QString& target) { WriteReportJob(target); });
}

void Form1::WriteReportJob(QString& target) {
    WriteReportJobFile(TemplateName("ts", TorsionCase), target, rows().shownValues(), this);
}

void Form1::closeEvent(QCloseEvent* event) {
    // The open shear-modulus list is closed first, then the launcher is shown and activated, and
    // accepting the event lets the window close.
    if (form7_) form7_->close();
    if (launcher_) {
        launcher_->show();
        launcher_->activateWindow();
    }
    event->accept();
}

} // namespace kovalt::launcher
