// Form1: the compute button. The case logic lives in the torsion core; the window lends it the
// rounding library and its message boxes.
#include "form1.h"

#include "common/ui/calculator/value_rows.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/services.h"
#include "launcher/core/torsion_action.h"

namespace kovalt {

using namespace torsion;

void Form1::p1_Click() {
    TorsionRows rows;
    for (int row = 0; row < kRowCount; ++row)
        rows[static_cast<size_t>(row)] = feld(row)->text().toStdString();
    const TorsionOutcome outcome = TorsionAction(TorsionCase, rows, *this).run();
    showRows(rows);
    if (outcome == TorsionOutcome::Computed) feld(0)->setFocus();
}

void Form1::showRows(const TorsionRows& rows) {
    for (int row = 0; row < kRowCount; ++row) {
        const QString text = QString::fromStdString(rows[static_cast<size_t>(row)]);
        if (feld(row)->text() != text) feld(row)->setText(text);
    }
}

bool Form1::round(double& value, int16_t digits) {
    return Rounder(value, digits, this);
}

void Form1::message(const std::string& text, const std::string& title, const TorsionRows& rows) {
    showRows(rows); // what the message speaks of is in the rows while it is open
    MsgBox(QString::fromStdString(text), QString::fromStdString(title), kMsgCritical, this);
}

} // namespace kovalt
