// The skeleton of the calculator windows.
#include "calculator_window.h"

#include "common/ui/activation.h"
#include "common/ui/look.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_placement.h"

#include <QGroupBox>

namespace kovalt {

CalculatorWindow::CalculatorWindow(const QString& title, double clientWidth, double clientHeight)
    : QWidget(nullptr) {
    setWindowTitle(title);
    SetFixedSizeWindowFlags(this, Qt::Window);
    setFont(DefaultFont());
    SetFixedClientSize(this, clientWidth, clientHeight);
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::buildValueRows(QWidget* parent, int count, const ValueRows::Geometry& geometry) {
    rows_ = std::make_unique<ValueRows>(parent, count, geometry);
}

void CalculatorWindow::buildCaseDrawing(const QRectF& twips) {
    b7 = new PictureBox(this);
    b7->setSunkenBorder(true);
    b7->setGeometry(TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void CalculatorWindow::buildCaseStrip(const CaseStripLayout& layout,
                                      const std::function<QImage(int, QSize)>& picture,
                                      const std::function<QString(int)>& name) {
    const QRectF& f = layout.frame;
    Frame1 = new QGroupBox("Auswahl:", this);
    Frame1->setGeometry(TwRect(f.x(), f.y(), f.width(), f.height()));
    for (size_t i = 0; i < layout.pictures.size(); ++i) {
        const int caseNumber = static_cast<int>(i) + 1;
        auto* box = new PictureBox(Frame1);
        box->setGeometry(TwRect(layout.pictures[i].x(), layout.pictures[i].y(), layout.pictureSize.width(),
                                layout.pictureSize.height()));
        box->setPicture(picture(caseNumber, box->size()));
        box->setButton(name(caseNumber));
        b_.push_back(box);
    }
}

void CalculatorWindow::connectCalculatorHandlers() {
    new ActivationWatcher(this, [this] { Form_Activate(); });
    for (int c = 1; c <= caseCount(); ++c)
        connect(b(c), &PictureBox::clicked, this, [this, c] { b_Click(c); });
    rows_->forwardKeys([this](int row, int key) { feld_KeyDown(row, key); });
}

void CalculatorWindow::Form_Activate() {
    if (!firstActivationDone_) {
        case_ = 1;
        b7->setPicture(caseDrawing(case_));
        firstActivationDone_ = 1;
    }
    relabel();
    feld(0)->setFocus();
}

void CalculatorWindow::b_Click(int caseNumber) {
    rows_->clearValues();
    case_ = static_cast<int16_t>(caseNumber);
    b7->setPicture(caseDrawing(case_));
    relabel();
    feld(0)->setFocus();
}

void CalculatorWindow::feld_KeyDown(int row, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    const auto takesInput = [this](int r) { return !feld(r)->isHidden() && feld(r)->isEnabled(); };
    int next = row + 1;
    while (next < rows_->count() && !takesInput(next))
        ++next;
    if (next >= rows_->count()) {
        next = 0;
        while (next < row && !takesInput(next))
            ++next;
    }
    feld(next)->setFocus();
}

void CalculatorWindow::clearAfterQuestion(bool ask) {
    if (ask && AskYesNo("Neu", QString::fromUtf8("Möchten Sie alle Eingabefelder löschen ?"), this) == "N")
        return;
    rows_->clearValues();
    feld(0)->setFocus();
}

void CalculatorWindow::leaveAfterQuestion(const QString& title, const std::function<void()>& leave) {
    if (AskYesNo(title, "Programmabschnitt verlassen ?", this) == "J") {
        leave();
        return;
    }
    feld(0)->setFocus();
}

MissingValueOutcome CalculatorWindow::computeMissingValue(const RowsAction& action) {
    std::vector<std::string> texts;
    for (int row = 0; row < rows_->count(); ++row)
        texts.push_back(feld(row)->text().toStdString());
    const MissingValueOutcome outcome = action(texts, *this);
    showRows(texts);
    if (outcome == MissingValueOutcome::Computed) feld(0)->setFocus();
    return outcome;
}

void CalculatorWindow::showRows(std::span<const std::string> texts) {
    for (int row = 0; row < rows_->count() && row < static_cast<int>(texts.size()); ++row) {
        const QString text = QString::fromStdString(texts[static_cast<size_t>(row)]);
        if (feld(row)->text() != text) feld(row)->setText(text);
    }
}

bool CalculatorWindow::round(double& value, int16_t digits) {
    return Rounder(value, digits, this, roundingLibrary_);
}

void CalculatorWindow::message(const Notice& notice, std::span<const std::string> rows) {
    showRows(rows); // what the message speaks of is in the rows while it is open
    ShowNotice(notice, this);
}

} // namespace kovalt
