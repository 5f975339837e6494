// Form1: activation, profile choice, keyboard, the compute button and the other buttons.
#include "form1.h"
#include "form3.h"
#include "profile_pictures.h"
#include "stress_window.h"

#include "common/ui/activation.h"
#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/picture_box.h"
#include "common/ui/program_start.h"
#include "common/ui/report.h"
#include "common/ui/services.h"
#include "sections/core/profile_action.h"
#include "sections/core/profile_labels.h"
#include "sections/core/profile_page.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>

namespace kovalt::sektrum {
namespace {
// Uses the view's data and size, so the text does not need a terminating null.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}
} // namespace

Form1::~Form1() = default;

// The inputs lie in two columns: even indices are in the left column and odd ones in the right,
// with row i/2. For example, input 3 is column 1, row 1. Results use blocks of 8 rows, so result
// 10 is block 1, row 2.
QLabel* Form1::labelx(int i) const {
    return inputs_[i % 2]->caption(i / 2);
}
NumericEdit* Form1::sinput(int i) const {
    return inputs_[i % 2]->box(i / 2);
}
QLabel* Form1::Bezeichner(int i) const {
    return results_[i / 8]->caption(i % 8);
}
NumericEdit* Form1::output(int i) const {
    return results_[i / 8]->box(i % 8);
}
QLabel* Form1::Einheit(int i) const {
    return results_[i / 8]->unit(i % 8);
}
bool Form1::resultShown(int i) const {
    return results_[i / 8]->isShown(i % 8);
}
Form3* Form1::infoWindow() const {
    return form3_;
}
StressWindow* Form1::stressWindow() const {
    return stress_;
}

// The forwarded keys arrive as row and column and are mapped back with row*2 + column, the inverse
// of the layout in sinput. Every picture click also puts the focus on the first input.
void Form1::connectHandlers() {
    NumericEdit::setOverflowNotice(kComputeFailure);
    new ActivationWatcher(this, [this] { Form_Activate(); });
    for (int n = 1; n <= 15; ++n)
        connect(Pic(n), &PictureBox::clicked, this, [this, n] {
            Pic_Click(n);
            sinput(0)->setFocus(); // Pic_MouseUp
        });
    for (int column = 0; column < 2; ++column)
        inputs_[column]->forwardKeys(
            [this, column](int row, int key) { sinput_KeyDown(row * 2 + column, key); });
    connect(Picture19, &PictureBox::clicked, this, &Form1::Picture19_Click);
    connect(Picture22, &PictureBox::clicked, this, &Form1::Picture22_Click);
    connect(Picture23, &PictureBox::clicked, this, &Form1::Picture23_Click);
    connect(Picture18, &PictureBox::clicked, this, &Form1::Picture18_Click);
    connect(Picture20, &PictureBox::clicked, this, &Form1::Picture20_Click);
    connect(Picture21, &PictureBox::clicked, this, &Form1::Picture21_Click);
    connect(zug, &QAction::triggered, this, &Form1::zug_Click);
    connect(druck, &QAction::triggered, this, &Form1::druck_Click);
    connect(biegung, &QAction::triggered, this, &Form1::biegung_Click);
    connect(Torsion, &QAction::triggered, this, &Form1::Torsion_Click);
}

// Clicking back on the profile window closes the satellite windows.
void Form1::Form_Activate() {
    if (stress_) stress_->close();
    if (form3_) form3_->close();
}

// Every input is cleared. A profile's empty input name blanks that caption and hides its box.
// CurrentProfile is set only after the rows have been relabelled.
void Form1::Pic_Click(int index) {
    Picture1->setPicture(ProfileDrawing(index));
    for (int i = 0; i < kInputCount; ++i) {
        sinput(i)->clear();
        const std::string_view name = ProfileInputNames()[static_cast<size_t>(index)][static_cast<size_t>(i)];
        inputs_[i % 2]->setCaption(i / 2, name.empty() ? QString() : text(RowCaption(name)));
        sinput(i)->setVisible(!name.empty());
    }
    showProfileRows(index);
    CurrentProfile = static_cast<int16_t>(index);
}

// Rows the profile names are relabelled and emptied; the others are hidden with their texts kept.
void Form1::showProfileRows(int profile) {
    for (int i = 0; i < kResultCount; ++i) {
        const auto at = static_cast<size_t>(i);
        const std::string_view name = ProfileResultNames()[static_cast<size_t>(profile)][at];
        // Result i lives in block i/8, row i%8, as in output and Bezeichner.
        ValueRows& rows = *results_[i / 8];
        if (!name.empty()) {
            rows.setCaption(i % 8, text(RowCaption(name)));
            rows.setUnit(i % 8, text(UnitCaption(ProfileResultUnits()[static_cast<size_t>(profile)][at])));
            output(i)->clear();
        }
        rows.setShown(i % 8, !name.empty());
    }
}

// Return or Enter moves to the next index, while any other key refocuses the same box. Passing the
// count of visible boxes wraps to 0. For example, with 3 shown boxes, Return in box 2 gives index
// 3 > 2, so the focus goes to box 0.
void Form1::sinput_KeyDown(int index, int key) {
    int shown = 0;
    for (int i = 0; i < kInputCount; ++i)
        if (!sinput(i)->isHidden()) ++shown;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) ++index;
    if (index > shown - 1) index = 0;
    sinput(index)->setFocus();
}

// Only rows for which the computation returned a text are overwritten, and the other boxes keep
// their texts. In every outcome the focus goes back to the first input.
void Form1::Picture19_Click() {
    InputTexts inputs;
    for (int i = 0; i < kInputCount; ++i)
        inputs[static_cast<size_t>(i)] = sinput(i)->text().toStdString();
    RowTexts rows;
    const auto round = [this](double& value, int16_t digits) { return Rounder(value, digits, this); };
    switch (ComputeProfileRows(CurrentProfile, inputs, round, rows)) {
    case ComputeOutcome::Computed:
        for (int k = 0; k < kResultCount; ++k)
            if (const auto& row = rows[static_cast<size_t>(k)])
                output(k)->setText(QString::fromStdString(*row));
        break;
    case ComputeOutcome::Failed:
        ShowNotice(kComputeFailure, this);
        break;
    case ComputeOutcome::RoundingUnavailable:
        break; // the library's message has been shown
    }
    sinput(0)->setFocus();
}

void Form1::Picture22_Click() {
    for (int i = 0; i < kInputCount; ++i)
        sinput(i)->clear();
    for (auto& rows : results_)
        rows->clearValues();
    sinput(0)->setFocus();
}

void Form1::Picture23_Click() {
    // Any answer other than "J" keeps the window and puts the focus back on the first input.
    if (AskYesNo("KOVALT", "Programmabschnitt verlassen ?", this) != "J") {
        sinput(0)->setFocus();
        return;
    }
    ReturnToLauncher(this); // the program ends, or the message is shown and the window stays
}

void Form1::Picture18_Click() {
    // The information window is created on the first click and reused after that, and it has no
    // parent.
    if (!form3_) form3_ = new Form3();
    form3_->show();
    form3_->activateWindow();
}

// Printing and saving build the same report job and differ only in the button routine that handles
// the target.
void Form1::Picture20_Click() {
    PrintPageButton(this, [this](QString& target) { WriteReportJob(target); });
}

void Form1::Picture21_Click() {
    SavePageButton(this, [this](QString& target) { WriteReportJob(target); });
}

void Form1::zug_Click() {
    openStressWindow(static_cast<int>(StressKind::Tension));
}
void Form1::druck_Click() {
    openStressWindow(static_cast<int>(StressKind::Compression));
}
void Form1::biegung_Click() {
    openStressWindow(static_cast<int>(StressKind::Bending));
}
void Form1::Torsion_Click() {
    openStressWindow(static_cast<int>(StressKind::Torsion));
}

// A stress window is made anew at every opening, and only one is open at a time.
void Form1::openStressWindow(int kind) {
    // The previous window is closed and deleted before the new one is built, so stress_ never
    // points at more than one window.
    if (stress_) {
        stress_->close();
        delete stress_;
    }
    // The rows are handed over as a callable. Each call reads every row's shown flag, caption and
    // text as the profile window holds them at that moment.
    const auto rows = [this] {
        ProfileRows shown;
        for (int i = 0; i < kResultCount; ++i)
            shown[static_cast<size_t>(i)] = {resultShown(i), Bezeichner(i)->text().toStdString(),
                                             output(i)->text().toStdString()};
        return shown;
    };
    stress_ = new StressWindow(static_cast<StressKind>(kind), this, rows, CurrentProfile);
    stress_->show();
    stress_->activateWindow();
}

// All inputs and results are collected, hidden ones included. ProfilePageValues picks the lines
// for the current profile, and the template name is built from "pds" and that profile.
void Form1::WriteReportJob(QString& target) {
    std::array<std::string, kInputCount> inputs;
    std::array<std::string, kResultCount> results;
    for (int i = 0; i < kInputCount; ++i)
        inputs[static_cast<size_t>(i)] = sinput(i)->text().toStdString();
    for (int k = 0; k < kResultCount; ++k)
        results[static_cast<size_t>(k)] = output(k)->text().toStdString();
    QStringList values;
    for (const std::string& value : ProfilePageValues(CurrentProfile, inputs, results))
        values << QString::fromStdString(value);
    WriteReportJobFile(TemplateName("pds", CurrentProfile), target, values, this);
}

void Form1::closeEvent(QCloseEvent* event) {
    // The program ends with its main window; the user goes back to the launcher.
    event->ignore();
    ReturnToLauncherOnClose(this);
}

} // namespace kovalt::sektrum
