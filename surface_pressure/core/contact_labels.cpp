// The captions and units of the pressure window's rows per contact case.
#include "contact_labels.h"

namespace kovalt::dorna {
namespace {

// The captions shared by several cases; each is padded with blanks to 16 characters so that its
// colon stands in the same column in every row.
constexpr std::string_view kForce = "Kraft         F:";
constexpr std::string_view kCylinderLength = "Zylinderlänge l:";
constexpr std::string_view kRadius1 = "Radius       r1:";
constexpr std::string_view kRadius2 = "Radius       r2:";

// Entry 0 and every row past a case's last input row stay empty views; within a case the row order
// is the feld order that its formulas and the thread pick use.
ContactTextTable MakeCaptions() {
    ContactTextTable t{};
    t[1] = {kForce, kCylinderLength, kRadius1, kRadius2};
    t[2] = {kForce, kRadius1, kRadius2};
    t[3] = {kForce, kCylinderLength, kRadius1};
    t[4] = {kForce, kRadius1};
    // Thread rows: 1 the bearing depth, 2 the pitch diameter, 3 the nut height and 4 the pitch,
    // which are the rows PickThreadRow fills with H1, d2 and P.
    t[5] = {kForce, "Tragtiefe    H1:", "Flankend.    d2:", "Mutterhöhe    m:", "Gew.Steigung  P:"};
    t[6] = {kForce, "Durchmesser  d1:", "Durchmesser  d2:"};
    t[7] = {kForce, "Länge        b1:", "Länge        b2:", "Länge         l:"};
    t[8] = {kForce, "Durchmesser   d:", "Länge         l:"};
    return t;
}

// Indexed by case, each entry is the last input row shown: case 5 shows rows 0..4, case 4 only
// rows 0 and 1. It must agree with the caption lists above, which the label tests check.
constexpr std::array<int16_t, 9> kLastRow = {0, 3, 2, 2, 1, 4, 2, 3, 2};

ContactTextTable MakeUnits() {
    ContactTextTable t{};
    for (int c = kFirstCase; c <= kLastCase; ++c) {
        // Units use the same bound as the captions, so a hidden row gets no unit.
        t[c][0] = "[N]";
        for (int row = 1; row <= kLastRow[c]; ++row)
            t[c][row] = "[mm]";
    }
    return t;
}

} // namespace

const ContactTextTable& ContactCaseCaptions() {
    // Built on the first call; every later call returns the same table.
    static const ContactTextTable table = MakeCaptions();
    return table;
}

const ContactTextTable& ContactCaseUnits() {
    static const ContactTextTable table = MakeUnits();
    return table;
}

const std::array<int16_t, 9>& ContactCaseLastRow() {
    return kLastRow;
}

int LastInputRow(int contactCase) {
    // The guard keeps numbers outside 1..8 from indexing past kLastRow.
    return IsContactCase(contactCase) ? kLastRow[contactCase] : 0;
}

bool ContactRowShown(int contactCase, int row) {
    if (row == kPressureRow) return true;
    // Row 6 is not below kInputRowCount, so it is never shown. For case 4, rows 0, 1 and 7 are
    // shown and rows 2..5 are hidden.
    return row >= 0 && row < kInputRowCount && row <= LastInputRow(contactCase);
}

std::string_view CasePictureText(int contactCase) {
    static constexpr std::array<std::string_view, 9> names = {"",
                                                              "Zylinder-Zylinder",
                                                              "Kugel - Kugel",
                                                              "Zylinder-Ebene",
                                                              "Kugel auf Ebene",
                                                              "Gewinde",
                                                              "Zapfen",
                                                              "Prisma",
                                                              "Bolzen-Nieten"};
    return IsContactCase(contactCase) ? names[contactCase] : "";
}

} // namespace kovalt::dorna
