// Form1: relabelling, the compute button, the other buttons and the way back to the launcher.
#include "form1.h"
#include "contact_sketches.h"
#include "thread_lists.h"

#include "common/core/strings.h"
#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/pick_list.h"
#include "common/ui/picture_box.h"
#include "common/ui/program_start.h"
#include "common/ui/report.h"
#include "surface_pressure/core/contact_labels.h"
#include "surface_pressure/core/contact_report.h"
#include "surface_pressure/core/contact_solver.h"

#include <QCloseEvent>

namespace kovalt::dorna {

// Form7_ and form8_ are QPointers, so these return null once a thread list has deleted itself, and
// also before it was first opened.
PickList* Form1::isoThreadList() const {
    return Form7_;
}
PickList* Form1::trapezoidThreadList() const {
    return form8_;
}

// Every button pointer is used here, so this runs only after buildButtons has created them.
void Form1::connectHandlers() {
    NumericEdit::setOverflowNotice(kNotFiniteNotice);
    connectCalculatorHandlers();
    connect(p1, &PictureBox::clicked, this, &Form1::p1_Click);
    connect(p2, &PictureBox::clicked, this, &Form1::p2_Click);
    connect(p3, &PictureBox::clicked, this, &Form1::p3_Click);
    connect(p4, &PictureBox::clicked, this, &Form1::p4_Click);
    connect(p5, &PictureBox::clicked, this, &Form1::p5_Click);
    connect(p8, &PictureBox::clicked, this, &Form1::p8_Click);
    connect(p9, &PictureBox::clicked, this, &Form1::p9_Click);
    connect(Picture18, &PictureBox::clicked, this, &Form1::Picture18_Click);
}

// The sketch comes from the cache in ContactSketch, so each case is drawn only once however often
// the window asks for it.
QImage Form1::caseDrawing(int contactCase) const {
    return ContactSketch(contactCase);
}

// While CurrentContactCase is still 0 before the first activation, or holds any other number that
// is not a case, nothing is changed, so the caption and unit tables are never indexed with it.
void Form1::FillContactLabelTables() {
    if (!IsContactCase(CurrentContactCase)) return;
    const auto at = static_cast<size_t>(CurrentContactCase);
    valueRows().applyCaseLabels(ContactCaseCaptions()[at], ContactCaseUnits()[at],
                                LastInputRow(CurrentContactCase), kInputRowCount);
    // The two thread-list buttons are shown only for the thread case, because only that case's
    // rows take P, d2 and H1 from a list.
    p8->setVisible(CurrentContactCase == Thread);
    p9->setVisible(CurrentContactCase == Thread);
}

void Form1::controllascii(int16_t& zeichen) {
    NumericKeyFilter(zeichen);
}

void Form1::remover(std::string& text) {
    RemoveSpaces(text);
}

// All kRowCount rows are read, including the hidden and disabled feld(6), so each index of
// ContactRows matches the same feld number.
ContactRows Form1::rowTexts() const {
    ContactRows rows;
    for (int row = 0; row < kRowCount; ++row)
        rows[static_cast<size_t>(row)] = feld(row)->text().toStdString();
    return rows;
}

// The case logic lives in the core; the window lends it the rounding library and its message boxes.
void Form1::p1_Click() {
    // The rows and host come from computeMissingValue; the lambda only adds the current case, so
    // the result depends on CurrentContactCase at the moment of the click.
    computeMissingValue([this](std::span<std::string> rows, MissingValueHost& host) {
        return RunContactAction(CurrentContactCase, rows, host);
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
    // On success the program ends here; otherwise the message is shown and the window stays.
    leaveAfterQuestion("KOVALT", [this] { ReturnToLauncher(this); });
}

// The list is created only when none is open; a second click shows and activates the existing one
// instead of opening another. After the list deletes itself the QPointer is null and the next
// click builds a new list.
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

// The values and the template name both follow CurrentContactCase, so the report matches the case
// the rows were filled for.
void Form1::WriteReportJob(QString& target) {
    QStringList values;
    for (const std::string& value : ContactReportValues(CurrentContactCase, rowTexts()))
        values << QString::fromStdString(value);
    WriteReportJobFile(QString::fromStdString(ContactTemplateName(CurrentContactCase)), target, values, this);
}

// Ignoring the event leaves the window open; whether and how the program ends is left to
// ReturnToLauncherOnClose.
void Form1::closeEvent(QCloseEvent* event) {
    // The program ends with its window; the user goes back to the launcher.
    event->ignore();
    ReturnToLauncherOnClose(this);
}

} // namespace kovalt::dorna
