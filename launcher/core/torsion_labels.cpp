// The torsion window's case label table.
#include "torsion_labels.h"
#include "torsion_case.h"

namespace kovalt::launcher::torsion {
namespace {

// The table is indexed by case number, so case 0 and cases 6..8 stay empty. The filled rows of
// each case end at its entry in TorsionLastRow: case 1 rows 0..2, case 2 rows 0..4, case 3 rows
// 0..3, case 4 rows 0..2, case 5 rows 0..3.
TorsionTextTable makeLabels() {
    TorsionTextTable t{};
    t[1][0] = "Leistung      P:";
    t[1][1] = "Drehzahl      n:";
    t[1][2] = "Drehmoment   Mt:";
    t[2][0] = "Verdrehwinkel b:";
    t[2][1] = "Länge         L:";
    t[2][2] = "Schubmodul    G:";
    t[2][3] = "Trägheitsm.   I:";
    t[2][4] = "Drehmoment   Mt:";
    t[3][0] = "Höhe          h:";
    t[3][1] = "Breite        b:";
    t[3][2] = "Drehmoment   Mt:";
    t[3][3] = "Spannung    tau:";
    t[4][0] = "Durchmesser   d:";
    t[4][1] = "Spannung    tau:";
    t[4][2] = "Drehmoment   Mt:";
    t[5][0] = "Durchmesser   D:";
    t[5][1] = "Durchmesser   d:";
    t[5][2] = "Drehmoment   Mt:";
    t[5][3] = "Spannung    tau:";
    return t;
}

TorsionTextTable makeUnits() {
    TorsionTextTable t{};
    t[1][0] = "[kW]";
    t[1][1] = "[1/min]";
    t[1][2] = "[Nm]";
    t[2][0] = "[Grad]";
    t[2][1] = "[mm]";
    t[2][2] = "[N/mm^2]";
    t[2][3] = "[cm^4]";
    t[2][4] = "[Nm]";
    t[3][0] = "[mm]";
    t[3][1] = "[mm]";
    t[3][2] = "[Nm]";
    t[3][3] = "[N/mm^2]";
    t[4][0] = "[mm]";
    t[4][1] = "[N/mm^2]";
    t[4][2] = "[Nm]";
    t[5][0] = "[mm]";
    t[5][1] = "[mm]";
    t[5][2] = "[Nm]";
    t[5][3] = "[N/mm^2]";
    return t;
}

} // namespace

// A function-local static is built once, on first use. The returned reference stays valid for the
// rest of the program.
const TorsionTextTable& TorsionRowLabels() {
    static const TorsionTextTable table = makeLabels();
    return table;
}

const TorsionTextTable& TorsionRowUnits() {
    static const TorsionTextTable table = makeUnits();
    return table;
}

const std::array<int16_t, 9>& TorsionLastRow() {
    // Index c holds the last input row of case c. Index 0 and indices 6..8 hold 0.
    static const std::array<int16_t, 9> table = {0, 2, 4, 3, 2, 3, 0, 0, 0};
    return table;
}

// Any number outside 0..8 gives 0 instead of indexing past the table. For example, case 2 gives 4
// and case 9 gives 0.
int LastInputRow(int torsionCase) {
    if (torsionCase < 0 || torsionCase >= static_cast<int>(TorsionLastRow().size())) return 0;
    return TorsionLastRow()[static_cast<size_t>(torsionCase)];
}

// For example, case 4 shows rows 0..2, 6 and 7, but not row 3. Case 1 shows rows 0..2 only.
bool TorsionRowShown(int torsionCase, int row) {
    if (row >= 0 && row <= LastInputRow(torsionCase)) return true;
    return HasSectionRows(torsionCase) && (row == kSectionModulusRow || row == kTorsionInertiaRow);
}

} // namespace kovalt::launcher::torsion
