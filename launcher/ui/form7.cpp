// The shear-modulus list.
#include "form7.h"

#include "common/core/number_form.h"
#include "common/ui/numeric_edit.h"
#include "launcher/core/shear_modulus_table.h"

namespace kovalt::launcher {

using namespace torsion;

namespace {

// The pick list's title, sizes, close button and place on the screen, with a bold font.
PickListLayout shearModulusLayout() {
    PickListLayout layout;
    layout.title = "Schubmodul G";
    layout.accessibleName = "Schubmodul G";
    layout.client = {6990, 2130};
    layout.list = {60, 60, 5790, 2010};
    layout.closeButton = {5925, 60, 1005, 390};
    layout.screenPosition = QPointF(1185, 1710);
    layout.boldFont = true;
    return layout;
}

// One list line for each table entry, in table order, so a list row index is also the table index
// that takeModulus looks up.
QStringList shearModulusRows() {
    QStringList rows;
    for (std::string_view row : ShearModulusTable())
        rows << QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size()));
    return rows;
}

} // namespace

// The pick callback passes only the row index to takeModulus; the row's text is ignored.
Form7::Form7(QWidget* owner, NumericEdit* target)
    : PickList(owner, shearModulusLayout(), shearModulusRows(),
               [this](int row, const QString&) { takeModulus(row); }),
      target_(target) {}

// A G of 0 or less leaves the row as it is.
void Form7::takeModulus(int row) {
    // Rows outside the table, for example -1 when nothing is chosen, change nothing.
    if (row < 0 || row >= kShearModulusRows) return;
    const double g = ShearModulusOfRow(ShearModulusTable()[static_cast<size_t>(row)]);
    // The target is checked because it may be null.
    if (g > 0 && target_) target_->setText(QString::fromStdString(Str(g)));
}

} // namespace kovalt::launcher
