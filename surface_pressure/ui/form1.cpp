// Form1: activation, case choice, relabelling, keyboard, the compute button and the other buttons.
#include "form1.h"
#include "contact_sketches.h"
#include "thread_lists.h"

#include "common/core/strings.h"
#include "common/ui/activation.h"
#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/pick_list.h"
#include "common/ui/picture_box.h"
#include "common/ui/program_start.h"
#include "common/ui/report.h"
#include "common/ui/services.h"
#include "surface_pressure/core/contact_labels.h"
#include "surface_pressure/core/contact_report.h"
#include "surface_pressure/core/contact_solver.h"

#include <QCloseEvent>
#include <QLabel>

namespace kovalt::dorna {

QLabel* Form1::bez(int row) const {
    return rows_->caption(row);
}
NumericEdit* Form1::feld(int row) const {
    return row == kPressureRow ? pressure_ : rows_->box(row);
}
QLabel* Form1::einheit(int row) const {
    return rows_->unit(row);
}

PickList* Form1::isoThreadList() const {
    return Form7_;
}
PickList* Form1::trapezoidThreadList() const {
    return form8_;
}

void Form1::connectHandlers() {
    new ActivationWatcher(this, [this] { Form_Activate(); });
    for (int c = kFirstCase; c <= kLastCase; ++c)
        connect(b(c), &PictureBox::clicked, this, [this, c] { b_Click(c); });
    rows_->forwardKeys([this](int row, int key) { feld_KeyDown(row, key); });
    connect(pressure_, &NumericEdit::keyPressed, this, [this](int key) { feld_KeyDown(kPressureRow, key); });
    connect(p1, &PictureBox::clicked, this, &Form1::p1_Click);
    connect(p2, &PictureBox::clicked, this, &Form1::p2_Click);
    connect(p3, &PictureBox::clicked, this, &Form1::p3_Click);
    connect(p4, &PictureBox::clicked, this, &Form1::p4_Click);
    connect(p5, &PictureBox::clicked, this, &Form1::p5_Click);
    connect(p8, &PictureBox::clicked, this, &Form1::p8_Click);
    connect(p9, &PictureBox::clicked, this, &Form1::p9_Click);
    connect(Picture18, &PictureBox::clicked, this, &Form1::Picture18_Click);
}

void Form1::Form_Activate() {
    if (!firstActivationDone_) {
        CurrentContactCase = CylinderOnCylinder;
        b7->setPicture(ContactSketch(CurrentContactCase));
        firstActivationDone_ = 1;
    }
    FillContactLabelTables();
    feld(0)->setFocus();
}

void Form1::b_Click(int index) {
    clearValues();
    CurrentContactCase = static_cast<int16_t>(index);
    b7->setPicture(ContactSketch(CurrentContactCase));
    FillContactLabelTables();
    feld(0)->setFocus();
}

void Form1::FillContactLabelTables() {
    if (!IsContactCase(CurrentContactCase)) return;
    const auto at = static_cast<size_t>(CurrentContactCase);
    rows_->applyCaseLabels(ContactCaseCaptions()[at], ContactCaseUnits()[at],
                           LastInputRow(CurrentContactCase), kInputRowCount);
    p8->setVisible(CurrentContactCase == Thread);
    p9->setVisible(CurrentContactCase == Thread);
}

void Form1::feld_KeyDown(int index, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    if (index == LastInputRow(CurrentContactCase))
        feld(kPressureRow)->setFocus();
    else if (index == kPressureRow)
        feld(0)->setFocus();
    else
        feld(index + 1)->setFocus();
}

void Form1::controllascii(int16_t& zeichen) {
    NumericKeyFilter(zeichen);
}

void Form1::remover(std::string& text) {
    RemoveSpaces(text);
}

ContactRows Form1::rowTexts() const {
    ContactRows rows;
    for (int row = 0; row < kRowCount; ++row)
        if (row < kInputRowCount || row == kPressureRow)
            rows[static_cast<size_t>(row)] = feld(row)->text().toStdString();
    return rows;
}

void Form1::showRows(const ContactRows& rows) {
    for (int row = 0; row < kRowCount; ++row) {
        if (row >= kInputRowCount && row != kPressureRow) continue;
        const QString text = QString::fromStdString(rows[static_cast<size_t>(row)]);
        if (feld(row)->text() != text) feld(row)->setText(text);
    }
}

void Form1::clearValues() {
    rows_->clearValues();
    pressure_->clear();
}

void Form1::p1_Click() {
    const ContactResult result =
        SolveContact(CurrentContactCase, rowTexts(),
                     [this](double& value, int16_t digits) { return Rounder(value, digits, this); });
    if (result.message) ShowNotice(*result.message, this);
    showRows(result.rows);
    if (result.outcome == ContactOutcome::Computed) feld(0)->setFocus();
}

void Form1::p2_Click() {
    if (AskYesNo("Neu", QString::fromUtf8("Möchten Sie alle Eingabefelder löschen ?"), this) == "N") return;
    clearValues();
    feld(0)->setFocus();
}

void Form1::p3_Click() {
    StartHelpViewer(this);
}

void Form1::p4_Click() {
    PrintPageButton(this, [this](QString& target) { WriteReportJob(target); });
}

void Form1::p5_Click() {
    if (AskYesNo("KOVALT", "Programmabschnitt verlassen ?", this) != "J") {
        feld(0)->setFocus();
        return;
    }
    ReturnToLauncher(this); // on success the program ends here; otherwise the window stays
}

void Form1::p8_Click() {
    if (!Form7_) Form7_ = OpenThreadList(*this, ThreadKind::Iso);
    Form7_->show();
    Form7_->activateWindow();
}

void Form1::p9_Click() {
    if (!form8_) form8_ = OpenThreadList(*this, ThreadKind::Trapezoid);
    form8_->show();
    form8_->activateWindow();
}

void Form1::Picture18_Click() {
    SavePageButton(this, [this](QString& target) { WriteReportJob(target); });
}

void Form1::WriteReportJob(QString& target) {
    QStringList values;
    for (const std::string& value : ContactReportValues(CurrentContactCase, rowTexts()))
        values << QString::fromStdString(value);
    WriteReportJobFile(QString::fromStdString(ContactTemplateName(CurrentContactCase)), target, values, this);
}

void Form1::closeEvent(QCloseEvent* event) {
    // The program ends with its window; the user goes back to the launcher.
    event->ignore();
    ReturnToLauncherOnClose(this);
}

} // namespace kovalt::dorna
