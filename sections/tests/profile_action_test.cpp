// Berechnen as plain code: the texts the rows show for the worked examples of the profile pages,
// the kf texts, and every way the calculation is refused without a row being written.
#include "sections/core/profile_action.h"
#include "sections/core/profile_labels.h"

#include "round_as_library.h"

#include <gtest/gtest.h>

#include <map>

using namespace kovalt;
using namespace kovalt::sektrum;

namespace {

// The rows of a computed profile by caption.
std::map<std::string, std::string> compute(int profile, InputTexts inputs) {
    // Maps the computed rows by caption; the profile's table of result names decides which rows
    // count.
    RowTexts rows;
    // On any outcome other than Computed the test fails here but goes on, so the name checks below
    // still run.
    EXPECT_EQ(ComputeProfileRows(profile, inputs, RoundAsLibrary, rows), ComputeOutcome::Computed);
    std::map<std::string, std::string> byName;
    const auto& names = ProfileResultNames()[static_cast<size_t>(profile)];
    for (int k = 0; k < kResultCount; ++k) {
        // A row must hold a text exactly when the profile names it, so the map holds every shown
        // row and nothing else.
        const bool named = !names[static_cast<size_t>(k)].empty();
        EXPECT_EQ(rows[static_cast<size_t>(k)].has_value(), named) << "row " << k;
        if (named)
            byName[std::string(names[static_cast<size_t>(k)])] = rows[static_cast<size_t>(k)].value_or("");
    }
    return byName;
}

// One worked example: name becomes the test's name, and expected lists only the captions checked,
// not every row.
struct ShownCase {
    std::string name;
    int profile;
    InputTexts inputs;
    // Each caption must be one the profile names, because rows.at throws for any other and the
    // test then fails.
    std::map<std::string, std::string> expected; // caption → text
};

// Lets the test framework print a case by its name alone.
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class ShownRows : public testing::TestWithParam<ShownCase> {};

// Texts are compared exactly, including the leading blank, and a value below 1 has no leading
// zero, as in " .1407".
TEST_P(ShownRows, TextsAsTheWindowShowsThem) {
    const auto rows = compute(GetParam().profile, GetParam().inputs);
    for (const auto& [name, text] : GetParam().expected)
        EXPECT_EQ(rows.at(name), text) << name;
}

// The worked examples of the profile pages, rounded to 4 places from double precision.
const ShownCase kShownCases[] = {
    {"Circle100",
     SolidCircle,
     {"100"},
     {{"Ix", " 490.8739"},
      {"Iy", " 490.8739"},
      {"Wx", " 98.1748"},
      {"It", " 981.7477"},
      {"Wt", " 196.3495"},
      {"A", " 78.5398"},
      {"ix", " 2.5"}}},
    {"Tube100_80", CircularTube, {"100", "80"}, {{"Ix", " 289.8119"}, {"A", " 28.2743"}, {"ix", " 3.2016"}}},
    {"Ellipse40_20",
     EllipseSection,
     {"40", "20"},
     {{"Ix", " 6.2832"},
      {"Iy", " 1.5708"},
      {"Wx", " 3.1416"},
      {"Wy", " 1.5708"},
      {"It", " 5.0265"},
      {"Wt", " 3.1416"}}},
    {"Ellipse20_40",
     EllipseSection,
     {"20", "40"},
     {{"Ix", " 1.5708"}, {"Iy", " 6.2832"}, {"It", " 5.0265"}, {"Wt", " 3.1416"}}},
    {"Rectangle20x40",
     RectangleSection,
     {"20", "40"},
     {{"Ix", " 10.6667"},
      {"Iy", " 2.6667"},
      {"Wx", " 5.3333"},
      {"It", " 7.324"},
      {"Wt", " 3.9471"},
      {"A", " 8"}}},
    {"Rectangle200x400", RectangleSection, {"200", "400"}, {{"Ix", " 106666.6667"}}},
    {"Square10", RectangleSection, {"10", "10"}, {{"It", " .1407"}, {"Wt", " .2084"}, {"Ix", " .0833"}}},
    {"TrapezoidLongerTop",
     TrapezoidSection,
     {"30", "60", "40"},
     {{"Wx", " 10.4"}, {"Wy", " 11.25"}, {"A", " 18"}}},
    {"TrapezoidLongerBase", TrapezoidSection, {"60", "30", "40"}, {{"Wx", " 10.4"}, {"Wy", " 11.25"}}},
    {"Triangle60_40",
     TriangleSection,
     {"60", "40"},
     {{"Ix", " 10.6667"}, {"Iy", " 18"}, {"Wx", " 4"}, {"A", " 12"}}},
    {"Hexagon50", HexagonSection, {"50"}, {{"A", " 21.6506"}, {"Wt", " 23.5992"}, {"It", " 72.1237"}}},
    {"Octagon50", OctagonSection, {"50"}, {{"A", " 20.71"}, {"Ix", " 34.2063"}, {"Wx", " 13.6875"}}},
    {"HollowRectangle",
     RectangularHollowSection,
     {"100", "50", "5"},
     {{"Ix", " 56.1667"},
      {"Iy", " 173.6667"},
      {"A", " 14"},
      {"ix", " 2.003"},
      {"It", " 131.3036"},
      {"Wt", " 43"}}},
    {"ISection",
     ISection,
     {"100", "200", "6", "180"},
     {{"Ix", " 2098.2667"},
      {"Iy", " 166.9907"},
      {"Wx", " 209.8267"},
      {"Wy", " 33.3981"},
      {"It", " 10.3515"},
      {"Wt", " 10.3515"},
      {"A", " 30.8"},
      {"ix", " 8.2538"},
      {"iy", " 2.3285"},
      {"kf", " 1.3"}}},
    {"UChannel",
     UChannel,
     {"80", "200", "6", "170"},
     {{"e1", " 28.9649"},
      {"e2", " 51.0351"},
      {"Ix", " 2303.65"},
      {"Iy", " 226.2976"},
      {"Wx", " 230.365"},
      {"Wy1", " 78.1282"},
      {"Wy2", " 44.3416"},
      {"It", " 21.5309"},
      {"Wt", " 14.3539"},
      {"A", " 34.2"},
      {"ix", " 8.2072"},
      {"iy", " 2.5723"},
      {"kf", "  1.12"}}},
    {"ZSection",
     ZSection,
     {"60", "160", "8", "10"},
     {{"Ix", " 858.9333"},
      {"Iy", " 117.7173"},
      {"Wx", " 107.3667"},
      {"Wy", " 21.021"},
      {"It", " 6.3893"},
      {"A", " 23.2"},
      {"ix", " 6.0847"},
      {"iy", " 2.2526"}}},
    {"Cruciform",
     CruciformSection,
     {"100", "200", "10", "20"},
     {{"Ix", " 1334"},
      {"Iy", " 96"},
      {"Wx", " 133.4"},
      {"Wy", " 19.2"},
      {"A", " 48"},
      {"ix", " 5.2718"},
      {"iy", " 1.4142"}}},
    {"TSection",
     TSection,
     {"100", "100", "10", "12"},
     {{"e1", " 27.1538"},
      {"e2", " 72.8462"},
      {"Ix", " 185.1524"},
      {"Iy", " 100.7333"},
      {"Wy", " 20.1467"},
      {"Wx1", " 68.1864"},
      {"Wx2", " 25.4169"},
      {"It", " 9.7365"},
      {"Wt", " 8.1138"},
      {"A", " 20.8"},
      {"kf", " 1.12"}}},
    {"LAngle",
     LAngle,
     {"80", "120", "10", "12"},
     {{"ex1", " 37.7647"},
      {"ex2", " 82.2353"},
      {"ey1", " 21.4706"},
      {"ey2", " 58.5294"},
      {"Ix", " 289.0927"},
      {"Iy", " 114.3588"},
      {"Wx1", " 76.551"},
      {"Wx2", " 35.1543"},
      {"Wy1", " 53.263"},
      {"Wy2", " 19.5387"},
      {"It", " 8.032"},
      {"Wt", " 6.6933"},
      {"A", " 20.4"},
      {"ix", " 3.7645"},
      {"iy", " 2.3677"},
      {"kf", " 1"}}},
    {"IWebThickerThanClearHeight",
     ISection,
     {"100", "200", "190", "180"},
     {{"kf", "Error: Abmaßfehler"}, {"It", " 53508.8667"}, {"Wt", " 2816.2561"}}},
    {"TWebTooThick",
     TSection,
     {"100", "100", "90", "12"},
     {{"kf", "Error: Abmaßfehler"}, {"It", " 2401.4592"}, {"Wt", " 266.8288"}}},
    {"LLegTooThick",
     LAngle,
     {"50", "120", "10", "45"},
     {{"kf", "Error: Abmaßfehler"}, {"It", " 125.5"}, {"Wt", " 27.8889"}}},
    {"IWebEqualsClearHeight", ISection, {"100", "200", "180", "180"}, {{"kf", " 1.3"}}},
    {"TWebEqualsRest", TSection, {"100", "100", "88", "12"}, {{"kf", " 1.12"}}},
    {"LLegEqualsRest", LAngle, {"50", "120", "10", "40"}, {{"kf", " 1"}}},
    {"IWebWiderThanFlange", ISection, {"10", "200", "20", "180"}, {{"A", " 38"}}},
    {"TubeWithoutBoreIsACircle", CircularTube, {"100", ""}, {{"Ix", " 490.8739"}}},
    {"BlanksAndSignInTheInputs", RectangleSection, {" 2 0", "+40"}, {{"A", " 8"}}},
};

// The case names become the test names, so they must be unique and made of letters, digits and
// underscores. For example, Circle100 has D = 10 cm, so Ix = pi 10^4 / 64 = 490.8739 cm^4 and A =
// pi 10^2 / 4 = 78.5398 cm^2.
INSTANTIATE_TEST_SUITE_P(Profiles, ShownRows, testing::ValuesIn(kShownCases),
                         [](const auto& info) { return info.param.name; });

// Inputs that the calculation must refuse: there are no expected texts, because a refused case
// writes no row.
struct RefusedCase {
    std::string name;
    int profile;
    InputTexts inputs;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, NoRowIsWritten) {
    RowTexts rows;
    // Row 0 is filled beforehand, so the loop below proves that a refusal empties rows instead of
    // leaving old texts.
    rows[0] = "old";
    EXPECT_EQ(ComputeProfileRows(GetParam().profile, GetParam().inputs, RoundAsLibrary, rows),
              ComputeOutcome::Failed);
    for (const auto& row : rows)
        EXPECT_FALSE(row.has_value());
}

// Refused inputs are empty, zero, negative or geometrically impossible dimensions, and numbers
// beyond the range of a double. In ResultBeyondTheRange, 1E100 is itself a valid double, but D^4 =
// 1E400 exceeds the largest double.
const RefusedCase kRefusedCases[] = {
    {"AllEmptyCircle", SolidCircle, {}},
    {"AllEmptyLAngle", LAngle, {}},
    {"TubeBoreEqualsDiameter", CircularTube, {"100", "100"}},
    {"TubeBoreLarger", CircularTube, {"100", "120"}},
    {"EllipseAxisZero", EllipseSection, {"40", "0"}},
    {"RectangleNegative", RectangleSection, {"20", "-40"}},
    {"TrapezoidBaseZero", TrapezoidSection, {"0", "30", "40"}},
    {"TrapezoidHeightZero", TrapezoidSection, {"60", "30", ""}},
    {"TriangleHeightZero", TriangleSection, {"60", "0"}},
    {"HexagonZero", HexagonSection, {"0"}},
    {"OctagonNegative", OctagonSection, {"-50"}},
    {"HollowWallEmpty", RectangularHollowSection, {"100", "50", ""}},
    {"HollowWallsMeet", RectangularHollowSection, {"100", "50", "25"}},
    {"IClearHeightAboveOverall", ISection, {"100", "200", "10", "220"}},
    {"INoFlangeNoWeb", ISection, {"100", "200", "0", "200"}},
    {"UClearHeightAboveOverall", UChannel, {"80", "200", "6", "210"}},
    {"UWebWiderThanChannel", UChannel, {"80", "200", "90", "170"}},
    {"ZFlangesMeet", ZSection, {"60", "160", "8", "80"}},
    {"ZWebWiderThanFlange", ZSection, {"60", "160", "120", "10"}},
    {"CruciformBarThickerThanHeight", CruciformSection, {"100", "200", "210", "20"}},
    {"CruciformBarThickerThanWidth", CruciformSection, {"100", "200", "10", "110"}},
    {"TWebWiderThanFlange", TSection, {"100", "100", "110", "12"}},
    {"TFlangeThickerThanHeight", TSection, {"100", "100", "10", "120"}},
    {"LLegThickerThanWidth", LAngle, {"80", "120", "90", "12"}},
    {"LLegThickerThanHeight", LAngle, {"80", "120", "10", "130"}},
    {"PastedBeyondTheRange", CircularTube, {"100", "1E999"}},
    {"ResultBeyondTheRange", SolidCircle, {"1E100"}},
};

INSTANTIATE_TEST_SUITE_P(Profiles, Refused, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return info.param.name; });

// A rounding callback that returns false stands for the rounding library being unavailable.
TEST(ProfileAction, MissingRoundingWritesNothing) {
    RowTexts rows;
    int calls = 0;
    const auto missing = [&](double&, int16_t) {
        ++calls;
        return false;
    };
    EXPECT_EQ(ComputeProfileRows(ISection, {"100", "200", "6", "180"}, missing, rows),
              ComputeOutcome::RoundingUnavailable);
    // The first refused rounding stops the calculation, so the callback is called once and not
    // once per row.
    EXPECT_EQ(calls, 1);
    for (const auto& row : rows)
        EXPECT_FALSE(row.has_value());
}

// Records the digits asked for on each rounding call while still rounding with the library's
// behaviour.
TEST(ProfileAction, EveryNumericRowIsRoundedToFourPlaces) {
    RowTexts rows;
    std::vector<int16_t> digits;
    const auto record = [&](double& v, int16_t d) {
        digits.push_back(d);
        return RoundAsLibrary(v, d);
    };
    ASSERT_EQ(ComputeProfileRows(UChannel, {"80", "200", "6", "170"}, record, rows),
              ComputeOutcome::Computed);
    // The U-channel shows 13 rows; kf is written as text, so 12 numeric rows are rounded, each to
    // 4 places.
    EXPECT_EQ(digits, std::vector<int16_t>(12, 4)); // the kf row is text
}

// A number is out of range when its magnitude cannot be held by a double, whether too large or too
// small, as in 1E-999. Empty text and text that is not a number are not reported as out of range.
TEST(ProfileAction, NumbersBeyondTheRange) {
    EXPECT_TRUE(NumberOutOfRange("1E999"));
    EXPECT_TRUE(NumberOutOfRange("-1e400"));
    EXPECT_TRUE(NumberOutOfRange("1E-999"));
    EXPECT_FALSE(NumberOutOfRange(""));
    EXPECT_FALSE(NumberOutOfRange("0"));
    // A zero mantissa makes the value zero whatever the exponent, so this is not out of range.
    EXPECT_FALSE(NumberOutOfRange("0.000E999"));
    EXPECT_FALSE(NumberOutOfRange("1E300"));
    EXPECT_FALSE(NumberOutOfRange("abc"));
}

} // namespace
