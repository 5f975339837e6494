// The unit captions as described, blanks and length included, the table's inner consistency, and
// choosing a quantity.
#include "unit_converter/core/converter_state.h"
#include "unit_converter/core/quantity_table.h"

#include <gtest/gtest.h>

namespace kovalt::converter {
namespace {

// The menu order, titles and pictures are checked as the window shows them (converter_window_test).
TEST(QuantityTable, EveryQuantityHasACaptionPerRowAndIsFoundByItsCode) {
    // For each quantity, the caption count is lastUnitRow + 1, so lastUnitRow is the index of the
    // last shown row (Länge: 5 captions, lastUnitRow 4).
    for (const Quantity& q : Quantities()) {
        EXPECT_EQ(static_cast<int>(UnitCaptionsOf(q.code).size()), q.lastUnitRow + 1) << q.control;
        // Comparing addresses shows that QuantityOfCode returns the table's own entry.
        EXPECT_EQ(QuantityOfCode(q.code), &q);
    }
    // Codes run from 1 to 13, so the codes just outside that range find nothing.
    EXPECT_EQ(QuantityOfCode(0), nullptr);
    EXPECT_EQ(QuantityOfCode(14), nullptr);
}

struct CaptionCase {
    int code;
    int row;
    const char* caption;
    // The expected length counts the blanks that pad a caption, including trailing ones that a
    // comparison by eye would miss.
    size_t characters;
};

class UnitCaptions : public testing::TestWithParam<CaptionCase> {};

TEST_P(UnitCaptions, ExactlyAsStoredWithTheirBlanks) {
    const CaptionCase& c = GetParam();
    const auto captions = UnitCaptionsOf(c.code);
    // ASSERT stops the case before an index past the end of the captions could be read.
    ASSERT_LT(static_cast<size_t>(c.row), captions.size());
    EXPECT_EQ(captions[static_cast<size_t>(c.row)], c.caption);
    EXPECT_EQ(captions[static_cast<size_t>(c.row)].size(), c.characters); // all ASCII: bytes = characters
}

// The 41 cases are every caption of the 13 quantities: 5+3+4+4+3+2+3+3+3+2+2+5+2.
INSTANTIATE_TEST_SUITE_P(
    All41, UnitCaptions,
    testing::Values(
        CaptionCase{1, 0, "Mikrometer", 10}, CaptionCase{1, 1, "Millimeter [mm]", 15},
        CaptionCase{1, 2, "Zentimeter [cm]", 15}, CaptionCase{1, 3, "Meter       [m]", 15},
        CaptionCase{1, 4, "Zoll     [inch]", 15}, CaptionCase{2, 0, "Quadratmillimeter [mm^2]", 24},
        CaptionCase{2, 1, "Quadratzentimeter [cm^2]", 24}, CaptionCase{2, 2, "Quadratmeter      [m^2 ]", 24},
        CaptionCase{3, 0, "Kubikmillimeter [mm^3]", 22}, CaptionCase{3, 1, "Kubikzentimter  [cm^3]", 22},
        CaptionCase{3, 2, "Kubikmeter      [m^3 ]", 22}, CaptionCase{3, 3, "Liter           [ l  ]", 22},
        CaptionCase{4, 0, "Milligramm [mg]", 15}, CaptionCase{4, 1, "Gramm      [g ]", 15},
        CaptionCase{4, 2, "Kilogramm  [kg]", 15}, CaptionCase{4, 3, "Tonnen     [t ]", 15},
        CaptionCase{5, 0, "[N/m^2 = Pa]", 12}, CaptionCase{5, 1, "[N/mm^2]", 8},
        CaptionCase{5, 2, "[Bar]", 5}, CaptionCase{6, 0, "Kilometer / Stunde [km/h]", 25},
        CaptionCase{6, 1, "Meter pro Sekunde [m/s] ", 24}, CaptionCase{7, 0, "Watt [W = Nm/s = J/s]", 21},
        CaptionCase{7, 1, "Kilowatt        [kW]", 20}, CaptionCase{7, 2, "[PS]", 4},
        CaptionCase{8, 0, "Newton      [N]", 15}, CaptionCase{8, 1, "Kilo-Newton [kN]", 16},
        CaptionCase{8, 2, "Kilopond    [kP]", 16}, CaptionCase{9, 0, "[  Nmm]  ", 9},
        CaptionCase{9, 1, "[Nm=kNmm]", 9}, CaptionCase{9, 2, "[  kNm  ]", 9}, CaptionCase{10, 0, "[mm^4]", 6},
        CaptionCase{10, 1, "[cm^4]", 6}, CaptionCase{11, 0, "[mm^3]", 6}, CaptionCase{11, 1, "[cm^3]", 6},
        CaptionCase{12, 0, "[N/mm^2] ", 9}, CaptionCase{12, 1, "[N/cm^2] ", 9},
        CaptionCase{12, 2, "[N/m^2]  ", 9}, CaptionCase{12, 3, "[kN/cm^2]", 9},
        CaptionCase{12, 4, "[kN/m^2] ", 9}, CaptionCase{13, 0, "kg/m^3", 6},
        CaptionCase{13, 1, "g/cm^3", 6}));

TEST(ChooseQuantity, SetsRowsCodeCaptionsAndTitleAndLeavesHigherCaptions) {
    ConverterState state;
    // A new state shows the start picture until a quantity is chosen.
    EXPECT_EQ(state.picture(), kStartPicture);
    ChooseQuantity(state, *QuantityOfCode(1));
    EXPECT_EQ(state.QuantityCode, 1);
    EXPECT_EQ(state.LastUnitRow, 4);
    EXPECT_EQ(state.UnitCaptions[4], "Zoll     [inch]");
    // The picture is the code minus 1: 0 for Länge and 12 for Dichte.
    EXPECT_EQ(state.picture(), 0);
    ChooseQuantity(state, *QuantityOfCode(12));
    EXPECT_EQ(state.QuantityTitle, "Mech. Spannungen");
    ChooseQuantity(state, *QuantityOfCode(13));
    EXPECT_EQ(state.QuantityCode, 13);
    EXPECT_EQ(state.LastUnitRow, 1);
    EXPECT_EQ(state.UnitCaptions[0], "kg/m^3");
    EXPECT_EQ(state.UnitCaptions[1], "g/cm^3");
    // Dichte sets only rows 0 and 1. Row 2 keeps the third stress caption, and the window never
    // shows it.
    EXPECT_EQ(state.UnitCaptions[2], "[N/m^2]  "); // left by the stresses, never shown
    // Index 5 is never written, because no quantity fills more than five rows (the highest
    // lastUnitRow is 4).
    EXPECT_EQ(state.UnitCaptions[5], "");
    EXPECT_EQ(state.picture(), 12);
}

} // namespace
} // namespace kovalt::converter
