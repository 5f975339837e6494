// The stress windows' plain code: the allowable-stress lists byte for byte, the take-over of section
// values from the profile rows, and the stress with its refusals.
#include "allowable_stress_expected.h"

#include "sections/core/allowable_stresses.h"
#include "sections/core/profile_action.h"
#include "sections/core/profile_labels.h"
#include "sections/core/stress_action.h"
#include "sections/core/stress_windows.h"

#include "round_as_library.h"

#include <gtest/gtest.h>

using namespace kovalt;
using namespace kovalt::sektrum;

namespace {

// Each of the four stress kinds is checked for all three load cases. Rows are compared as
// std::string, so any difference in a single byte, such as padding or an umlaut, fails and reports
// kind/case/row.
TEST(AllowableStresses, EveryListAsTheTablesGiveIt) {
    // Each entry pairs a stress kind with its expected table, which holds one list per load case
    // at index 0 to 2.
    const std::pair<StressKind, const std::array<std::vector<std::string>, 3>*> lists[] = {
        {StressKind::Tension, &expected::kTensionList},
        {StressKind::Compression, &expected::kCompressionList},
        {StressKind::Bending, &expected::kBendingList},
        {StressKind::Torsion, &expected::kTorsionList},
    };
    for (const auto& [kind, table] : lists)
        for (int c = 0; c < 3; ++c) {
            // The loop counter is cast straight to LoadCase, so cases 0, 1 and 2 are the enum's
            // underlying values.
            const auto& rows = AllowableStressRows(kind, static_cast<LoadCase>(c));
            // The sizes are asserted first so the loop below never indexes past the expected list.
            // A mismatch stops the test.
            ASSERT_EQ(rows.size(), (*table)[static_cast<size_t>(c)].size());
            for (size_t r = 0; r < rows.size(); ++r)
                EXPECT_EQ(std::string(rows[r]), (*table)[static_cast<size_t>(c)][r])
                    << static_cast<int>(kind) << "/" << c << "/" << r;
        }
    // Only the compression heading is checked, byte for byte, including its spacing and the
    // umlaut.
    EXPECT_EQ(AllowableStressHeading(StressKind::Compression),
              "Werkstoff             Zulässige Druckspannungen  [N/mm^2]");
}

// The profile window's rows after a calculation: captions of the profile, texts as computed.
ProfileRows rowsOf(int profile, InputTexts inputs, const ProfileRows& before = {}) {
    // Builds the rows as the profile window shows them. Texts come from ComputeProfileRows with
    // the library's rounding, a row is shown only where the profile names a result, and rows with
    // no computed text get an empty string.
    RowTexts texts;
    EXPECT_EQ(ComputeProfileRows(profile, inputs, RoundAsLibrary, texts), ComputeOutcome::Computed);
    // Hidden rows keep the caption and text of `before`, which lets a test model rows left over
    // from an earlier profile.
    ProfileRows rows = before; // hidden rows keep what they had
    for (int k = 0; k < kResultCount; ++k) {
        const std::string_view name =
            ProfileResultNames()[static_cast<size_t>(profile)][static_cast<size_t>(k)];
        auto& row = rows[static_cast<size_t>(k)];
        // Hidden rows are also written, with shown set to false, so stale rows are marked hidden
        // rather than left as before.
        row.shown = !name.empty();
        if (!row.shown) continue;
        row.caption = RowCaption(name);
        row.text = texts[static_cast<size_t>(k)].value_or("");
    }
    return rows;
}

// An empty `value` means the button finds no matching shown row.
struct TakeOverCase {
    std::string name;
    int profile;
    InputTexts inputs;
    TakeOver button;
    std::optional<std::string> value;
};

void PrintTo(const TakeOverCase& c, std::ostream* os) {
    *os << c.name;
}

class TakeOvers : public testing::TestWithParam<TakeOverCase> {};

TEST_P(TakeOvers, ValueOfTheMatchingRow) {
    const TakeOverCase& c = GetParam();
    EXPECT_EQ(TakeOverValue(c.button, rowsOf(c.profile, c.inputs)), c.value);
}

// Inputs are millimetre texts. For kI the flange is (200 - 180) / 2 = 10, so A = 2·100·10 + 6·180
// = 3080, as the first case expects.
const InputTexts kI = {"100", "200", "6", "180"}, kU = {"80", "200", "6", "170"},
                 kT = {"100", "100", "10", "12"}, kL = {"80", "120", "10", "12"};

// Profiles with a single modulus answer the Wx1 or Wy1 button with their Wx or Wy row. A Wx2
// request on the I-section finds nothing.
const TakeOverCase kTakeOverCases[] = {
    {"AreaOfTheISectionInMm2", ISection, kI, TakeOver::Area, " 3080"},
    {"AreaOfTheCircleAsNumber", SolidCircle, {"40"}, TakeOver::Area, " 1256.64"},
    {"TorsionModulusAsShown", ISection, kI, TakeOver::TorsionModulus, " 10.3515"},
    {"NoTorsionRowInTheTrapezoid",
     TrapezoidSection,
     {"60", "30", "40"},
     TakeOver::TorsionModulus,
     std::nullopt},
    {"Wx1OfTheTSection", TSection, kT, TakeOver::Wx1, " 68.1864"},
    {"Wx1OfTheLAngle", LAngle, kL, TakeOver::Wx1, " 76.551"},
    {"WxOfTheISection", ISection, kI, TakeOver::Wx1, " 209.8267"},
    {"Wy1OfTheUChannel", UChannel, kU, TakeOver::Wy1, " 78.1282"},
    {"WyOfTheTSection", TSection, kT, TakeOver::Wy1, " 20.1467"},
    {"Wy1OfTheLAngle", LAngle, kL, TakeOver::Wy1, " 53.263"},
    {"Wx2OfTheLAngle", LAngle, kL, TakeOver::Wx2, " 35.1543"},
    {"Wy2OfTheUChannel", UChannel, kU, TakeOver::Wy2, " 44.3416"},
    {"NoWx2InTheISection", ISection, kI, TakeOver::Wx2, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Profiles, TakeOvers, testing::ValuesIn(kTakeOverCases),
                         [](const auto& info) { return info.param.name; });

// The trapezoid is built over the angle's rows, so row 7 still holds the angle's "Wx2:" but is
// hidden. Wx2 must then yield nothing, while Wx1 takes the trapezoid's value.
TEST(TakeOver, HiddenRowsPlayNoPart) {
    const ProfileRows angle = rowsOf(LAngle, kL);
    const ProfileRows trapezoid = rowsOf(TrapezoidSection, {"60", "30", "40"}, angle);
    ASSERT_EQ(trapezoid[7].caption, "Wx2:"); // stale and hidden
    EXPECT_EQ(TakeOverValue(TakeOver::Wx1, trapezoid), " 10.4");
    EXPECT_EQ(TakeOverValue(TakeOver::Wx2, trapezoid), std::nullopt);
}

// With empty texts, the area button gives " 0" while the torsion button passes the empty text on.
TEST(TakeOver, EmptyRowsBeforeAnyCalculation) {
    ProfileRows rows;
    rows[6] = {true, "A:", ""};
    rows[5] = {true, "Wt:", ""};
    EXPECT_EQ(TakeOverValue(TakeOver::Area, rows), " 0");
    EXPECT_EQ(TakeOverValue(TakeOver::TorsionModulus, rows), "");
}

// Wx1 and Wy1 are offered for every profile. Wx2 is offered only for T and L, and Wy2 only for U
// and L.
TEST(TakeOver, ButtonsOfTheBendingWindow) {
    for (int p = kFirstProfile; p <= kLastProfile; ++p) {
        EXPECT_TRUE(TakeOverShown(TakeOver::Wx1, p));
        EXPECT_TRUE(TakeOverShown(TakeOver::Wy1, p));
        EXPECT_EQ(TakeOverShown(TakeOver::Wx2, p), p == TSection || p == LAngle) << p;
        EXPECT_EQ(TakeOverShown(TakeOver::Wy2, p), p == UChannel || p == LAngle) << p;
    }
    EXPECT_TRUE(TakeOverFocusesAlways(TakeOver::Area));
    EXPECT_FALSE(TakeOverFocusesAlways(TakeOver::Wy2));
}

// 1000 / 3 gives " 333.3333". 1000 / 35.1543 = 28.4460… gives " 28.446" without the trailing zero.
// 1 / 1E9 rounds to " 0". A leading space in the section text is accepted.
TEST(Stress, LoadOverSectionRoundedToFourPlaces) {
    std::string result;
    EXPECT_EQ(ComputeStress("1000", "3", RoundAsLibrary, result), StressOutcome::Computed);
    EXPECT_EQ(result, " 333.3333");
    EXPECT_EQ(ComputeStress("1000", " 35.1543", RoundAsLibrary, result), StressOutcome::Computed);
    EXPECT_EQ(result, " 28.446"); // the L-angle's Wx2 under Mb 1000
    EXPECT_EQ(ComputeStress("1", "1E9", RoundAsLibrary, result), StressOutcome::Computed);
    EXPECT_EQ(result, " 0");
}

// Zero, negative, empty or out-of-range texts, and a quotient such as 1E300 / 1E-300 that leaves
// the double range, give ValueMissing.
TEST(Stress, MissingValuesAndNumbersBeyondTheRange) {
    for (auto [load, section] : {std::pair{"0", "3"},
                                 {"1000", ""},
                                 {"-5", "3"},
                                 {"1000", "-5"},
                                 {"", ""},
                                 {"1E999", "3"},
                                 {"1000", "1E999"},
                                 {"1E300", "1E-300"}}) {
        std::string result = "unchanged";
        EXPECT_EQ(ComputeStress(load, section, RoundAsLibrary, result), StressOutcome::ValueMissing)
            << load << " / " << section;
        // A refused stress must leave the previous result text untouched.
        EXPECT_EQ(result, "unchanged");
    }
    // A rounding function that reports failure yields RoundingUnavailable.
    std::string result;
    EXPECT_EQ(ComputeStress(
                  "1", "1", [](double&, int16_t) { return false; }, result),
              StressOutcome::RoundingUnavailable);
}

} // namespace
