// Form1: activation, case choice, relabelling, keyboard and the buttons.
#include "form1.h"
#include "form7.h"
#include "torsion_drawings.h"

#include "common/core/strings.h"
#include "common/ui/activation.h"
#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/report.h"
#include "launcher/core/torsion_labels.h"

#include <QCloseEvent>
#include <QLabel>

namespace kovalt {

using namespace torsion;

QLabel* Form1::bez(int row) const {
    return rows_->caption(row);
}
NumericEdit* Form1::feld(int row) const {
    return rows_->box(row);
}
QLabel* Form1::einheit(int row) const {
    return rows_->unit(row);
}
Form7* Form1::shearModulusList() const {
    return form7_;
}

void Form1::connectHandlers() {
    new ActivationWatcher(this, [this] { Form_Activate(); });
    for (int c = 1; c <= 5; ++c)
        connect(b(c), &PictureBox::clicked, this, [this, c] { b_Click(c); });
    rows_->forwardKeys([this](int row, int key) { feld_KeyDown(row, key); });
    connect(p1, &PictureBox::clicked, this, &Form1::p1_Click);
    connect(p2, &PictureBox::clicked, this, &Form1::p2_Click);
    connect(p3, &PictureBox::clicked, this, &Form1::p3_Click);
    connect(p4, &PictureBox::clicked, this, &Form1::p4_Click);
    connect(p5, &PictureBox::clicked, this, &Form1::p5_Click);
    connect(p8, &PictureBox::clicked, this, &Form1::p8_Click);
    connect(Picture18, &PictureBox::clicked, this, &Form1::Picture18_Click);
}

void Form1::Form_Activate() {
    if (!firstActivationDone_) {
        TorsionCase = PowerTorque;
        b7->setPicture(TorsionDrawing(TorsionCase));
        firstActivationDone_ = 1;
    }
    FillTorsionLabelTables();
    feld(0)->setFocus();
}

void Form1::b_Click(int index) {
    rows_->clearValues();
    TorsionCase = static_cast<int16_t>(index);
    b7->setPicture(TorsionDrawing(TorsionCase));
    FillTorsionLabelTables();
    feld(0)->setFocus();
}

void Form1::FillTorsionLabelTables() {
    const auto at = static_cast<size_t>(TorsionCase);
    if (at >= TorsionRowLabels().size()) return;
    rows_->applyCaseLabels(TorsionRowLabels()[at], TorsionRowUnits()[at], LastInputRow(TorsionCase),
                           kRowCount);
    p8->setVisible(TorsionCase == TwistAngle);
    const bool section = HasSectionRows(TorsionCase);
    if (section) {
        rows_->setCaption(kSectionModulusRow, QString::fromUtf8(kSectionModulusCaption.data()));
        rows_->setCaption(kTorsionInertiaRow, QString::fromUtf8(kTorsionInertiaCaption.data()));
        rows_->setUnit(kSectionModulusRow, QString::fromUtf8(kSectionModulusUnit.data()));
        rows_->setUnit(kTorsionInertiaRow, QString::fromUtf8(kTorsionInertiaUnit.data()));
    }
    rows_->setShown(kSectionModulusRow, section);
    rows_->setShown(kTorsionInertiaRow, section);
}

void Form1::controllascii(int16_t& zeichen) {
    NumericKeyFilter(zeichen);
}

void Form1::feld_KeyDown(int index, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    feld(index == LastInputRow(TorsionCase) ? 0 : index + 1)->setFocus();
}

void Form1::p2_Click() {
    if (AskYesNo("Neu", QString::fromUtf8("Möchten Sie alle Eingabefelder löschen ?"), this) == "N") return;
    rows_->clearValues();
    feld(0)->setFocus();
}

void Form1::p3_Click() {
    StartHelpViewer(this);
}

void Form1::p4_Click() {
    PrintPageButton(this, [this](QString& target) { WriteReportJob(target); });
}

void Form1::p5_Click() {
    if (AskYesNo("Berechnung auf Torsion", "Programmabschnitt verlassen ?", this) == "J") {
        close(); // closing shows the launcher again
        return;
    }
    feld(0)->setFocus();
}

void Form1::p8_Click() {
    if (!form7_) form7_ = new Form7(this, feld(2));
    form7_->show();
    form7_->activateWindow();
}

void Form1::Picture18_Click() {
    SavePageButton(this, [this](QString& target) { WriteReportJob(target); });
}

void Form1::WriteReportJob(QString& target) {
    WriteReportJobFile(TemplateName("ts", TorsionCase), target, rows_->shownValues(), this);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (form7_) form7_->close();
    if (launcher_) {
        launcher_->show();
        launcher_->activateWindow();
    }
    event->accept();
}

} // namespace kovalt
