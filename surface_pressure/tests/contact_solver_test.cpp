// The compute action of the pressure window on a table of cases: the rows afterwards and the
// message, rounded by the suite's rounding rule; and every block of every case against the contact
// formulas written out here on their own.
#include "rounding_rule.h"
#include "surface_pressure/core/contact_labels.h"
#include "surface_pressure/core/contact_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

using namespace kovalt::dorna;
using kovalt::kMsgIncomplete, kovalt::kMsgNothingMissing, kovalt::MissingValueOutcome;
using ContactOutcome = MissingValueOutcome;

namespace {

// Builds a notice of the critical kind, the form in which the solver's host records its messages.
kovalt::Notice Critical(std::string text, std::string title) {
    return {std::move(text), std::move(title), kovalt::kMsgCritical};
}

// A rounding that never fails; RoundDecimal rounds the value to the given number of places.
bool SuiteRounding(double& value, int16_t digits) {
    value = kovalt::RoundDecimal(value, digits);
    return true;
}

// Rows from the input rows of a case and the pressure row.
ContactRows Rows(std::initializer_list<const char*> inputs, const char* pressure) {
    // The inputs fill rows 0, 1, ... in order; every other row, row 6 among them, stays an empty
    // string.
    ContactRows rows;
    size_t i = 0;
    for (const char* text : inputs)
        rows[i++] = text;
    rows[kPressureRow] = pressure;
    return rows;
}

// Outcome and message default to a computed result with no message, so a table entry states only
// what differs.
struct SolverCase {
    const char* name;
    int contactCase;
    ContactRows rows;
    ContactRows expected;
    ContactOutcome outcome = ContactOutcome::Computed;
    std::optional<kovalt::Notice> message = std::nullopt;
};

// Lets gtest name a failing case by its name instead of printing its bytes.
void PrintTo(const SolverCase& c, std::ostream* out) {
    *out << c.name;
}

// The two messages the table expects most often, with the window title the solver passes.
const kovalt::Notice incomplete = Critical(kMsgIncomplete, "Error");
const kovalt::Notice noSolution = Critical(kMsgNoSolution, "Error");
constexpr auto stopped = ContactOutcome::Stopped;
constexpr auto computed = ContactOutcome::Computed;

// Entries that expect noSolution: in case 1 with F 1000, l 100, r2 10 and p 191.6456725, the
// reduced radius comes out as 10, equal to r2, so r1 divides by zero. Likewise 1E300 / (1E-300 *
// 1E-10) leaves the range of a double. Negative results are written as they come, as with b1 = 10
// - 2000/(2*50) = -10, or r1 = 5*2/(2 - 5) = -3.3333.
class SolverTable : public testing::TestWithParam<SolverCase> {};

// Checks the outcome, all eight rows afterwards and the recorded message together. Pin:
// 1000/(10*20) = 5. Two cylinders of radius 10 have reduced radius 5, so
// 191.6456725*sqrt(1000/(5*10)) = 857.0655, as does cylinder on plane with r = 5. Journal:
// 1000/(pi/4*(400 - 100)) = 4.2441, and solving back from that rounded pressure gives 20.0001 and
// 9.9999.
TEST_P(SolverTable, RowsAndMessage) {
    const SolverCase& c = GetParam();
    const ContactResult result = SolveContact(c.contactCase, c.rows, SuiteRounding);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.rows, c.expected);
    EXPECT_EQ(result.message, c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SolverTable, testing::Values(
    SolverCase{"Pin_pressure", 8, Rows({"1000", "10", "20"}, ""), Rows({"1000", "10", "20"}, "5")},
    SolverCase{"Pin_nothing_missing", 8, Rows({"1000", "10", "20"}, "5"), Rows({"1000", "10", "20"}, "5"), stopped,
               Critical(kMsgNothingMissing, "Abbruch")},
    SolverCase{"CylinderOnCylinder_pressure", 1, Rows({"1000", "10", "10", "10"}, ""),
               Rows({"1000", "10", "10", "10"}, "857.0655")},
    SolverCase{"CylinderOnPlane_same_pressure_as_twice_the_radius", 3, Rows({"1000", "10", "5"}, ""),
               Rows({"1000", "10", "5"}, "857.0655")},
    SolverCase{"SphereOnSphere_pressure", 2, Rows({"1000", "10", "10"}, ""), Rows({"1000", "10", "10"}, "4688.3405")},
    SolverCase{"SphereOnPlane_pressure", 4, Rows({"1000", "10"}, ""), Rows({"1000", "10"}, "2953.4694")},
    SolverCase{"Thread_pressure_of_M10", 5, Rows({"10000", ".812", "9.026", "8", "1.5"}, ""),
               Rows({"10000", ".812", "9.026", "8", "1.5"}, "81.4329")},
    SolverCase{"Journal_pressure", 6, Rows({"1000", "20", "10"}, ""), Rows({"1000", "20", "10"}, "4.2441")},
    SolverCase{"Journal_outer_diameter", 6, Rows({"1000", "", "10"}, "4.2441"), Rows({"1000", "20.0001", "10"}, "4.2441")},
    SolverCase{"Journal_inner_diameter", 6, Rows({"1000", "20", ""}, "4.2441"), Rows({"1000", "20", "9.9999"}, "4.2441")},
    SolverCase{"Journal_inner_not_below_outer", 6, Rows({"1000", "10", "10"}, ""), Rows({"1000", "10", "10"}, ""),
               stopped, Critical("Durchmesser d2=>d1 ! Ungültige Eingabe.", "Error")},
    SolverCase{"Journal_ring_larger_than_the_circle_is_silent", 6, Rows({" 1000", "10", ""}, "1"),
               Rows({"1000", "10", ""}, "1")},
    SolverCase{"Prism_pressure", 7, Rows({"1000", "10", "20", "50"}, ""), Rows({"1000", "10", "20", "50"}, "2")},
    SolverCase{"Prism_widths_exchanged", 7, Rows({"1000", "20", "10", "50"}, ""), Rows({"1000", "20", "10", "50"}, ""),
               stopped, Critical("Breite b1=>b2 ! Ungültige Eingabe.", "Error")},
    SolverCase{"Prism_negative_width_written_as_computed", 7, Rows({"2000", "", "10", "50"}, "2"),
               Rows({"2000", "-10", "10", "50"}, "2")},
    SolverCase{"CylinderOnCylinder_negative_radius_written_as_computed", 1, Rows({"1000", "10", "", "2"}, "857.0655"),
               Rows({"1000", "10", "-3.3333", "2"}, "857.0655")},
    SolverCase{"Two_empty_rows", 8, Rows({"1000", "", "20"}, ""), Rows({"1000", "", "20"}, ""), stopped, incomplete},
    SolverCase{"Empty_and_zero", 8, Rows({"1000", "0", "20"}, ""), Rows({"1000", "0", "20"}, ""), stopped, incomplete},
    SolverCase{"Empty_and_negative", 4, Rows({"-1000", "10"}, ""), Rows({"-1000", "10"}, ""), stopped, incomplete},
    SolverCase{"Negative_missing_value_is_silent_but_tidies", 8, Rows({" 1000", "-5", "2 0"}, " 5"),
               Rows({"1000", "-5", "20"}, "5")},
    SolverCase{"Hidden_rows_neither_count_nor_tidy", 4, Rows({"1000", "10", " x", "", " 7"}, ""),
               Rows({"1000", "10", " x", "", " 7"}, "2953.4694")},
    SolverCase{"Blanks_read_and_removed", 8, Rows({"1 000", " 10", "20 "}, ""), Rows({"1000", "10", "20"}, "5")},
    SolverCase{"Reduced_radius_equal_to_the_other_radius", 1, Rows({"1000", "100", "", " 10"}, "191.6456725"),
               Rows({"1000", "100", "", " 10"}, "191.6456725"), stopped, noSolution},
    SolverCase{"SphereOnSphere_radius_equal_to_the_reduced_one", 2, Rows({"100", "", " 10"}, "1370.879079"),
               Rows({"100", "", " 10"}, "1370.879079"), stopped, noSolution},
    SolverCase{"Result_beyond_doubles", 8, Rows({"1E300", "1E-300", " 1E-10"}, ""),
               Rows({"1E300", "1E-300", " 1E-10"}, ""), stopped, noSolution}
), [](const testing::TestParamInfo<SolverCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(SolveContact, FailedRoundingChangesNothing) {
    // The input " 1000" keeps its blank: when rounding fails the rows are not tidied either. The
    // solver records no message, since per the Rounding contract the rounding tells the user
    // itself.
    const ContactRows rows = Rows({" 1000", "10", "20"}, "");
    const ContactResult result = SolveContact(PinOrRivet, rows, [](double&, int16_t) { return false; });
    EXPECT_EQ(result.outcome, ContactOutcome::Failed);
    EXPECT_EQ(result.rows, rows);
    EXPECT_FALSE(result.message);
}

TEST(SolveContact, RoundsToFourPlaces) {
    // 1/(3*1) = 0.33333...; the rounding is asked once, for 4 places, and the row shows the result
    // without a leading zero.
    std::vector<int> places;
    const ContactResult result =
        SolveContact(PinOrRivet, Rows({"1", "3", "1"}, ""), [&](double& v, int16_t d) {
            places.push_back(d);
            return SuiteRounding(v, d);
        });
    EXPECT_EQ(places, std::vector<int>{4});
    EXPECT_EQ(result.rows[kPressureRow], ".3333");
}

// Every block of every case: from a consistent set of values, each value left empty in turn comes
// back from the others. The pressures are the contact formulas of the textbooks (Hertz for two
// steel bodies, mean pressure on the bearing area), written here independently of the solver.
constexpr double kE = 210000; // [N/mm^2]
constexpr double kNu = 0.3;
// The exact pi, not the solver's kPi; this declaration hides the solver's one within this
// namespace.
constexpr double kPi = std::numbers::pi;

// p = sqrt(F E / (2 pi (1 - nu^2) r l)); for F = r = l = 1 it is the solver's line constant.
double LinePressure(double F, double r, double l) {
    return std::sqrt(F * kE / (2 * kPi * (1 - kNu * kNu) * r * l));
}
// p = cbrt(6 F E*^2 / (pi^3 R^2)) with E* = E / (2 (1 - nu^2)); for F = R = 1 it is the point
// constant.
double PointPressure(double F, double R) {
    const double Estar = kE / (2 * (1 - kNu * kNu));
    return std::cbrt(6 * F * Estar * Estar / (kPi * kPi * kPi * R * R));
}
// Reduced radius of two bodies: equal radii give half of one, and 12 with 40 gives 480/52 =
// 9.2308.
double Reduced(double r1, double r2) {
    return r1 * r2 / (r1 + r2);
}

// One consistent set: the input rows of a case in row order, and the pressure they give.
struct ConsistentSet {
    const char* name;
    int contactCase;
    std::vector<double> inputs; // rows 0..last
    double pressure;
};

void PrintTo(const ConsistentSet& c, std::ostream* out) {
    *out << c.name;
}

class EveryBlock : public testing::TestWithParam<ConsistentSet> {};

TEST_P(EveryBlock, EachValueComesBackFromTheOthers) {
    const ConsistentSet& c = GetParam();
    // A relative tolerance: the pressure handed to the solver is rounded, and every value solved
    // back from it inherits a relative error of about that size.
    constexpr double kRelative = 2e-4; // the given pressure is rounded to 4 places
    ContactRows full;
    for (size_t i = 0; i < c.inputs.size(); ++i)
        full[i] = std::to_string(c.inputs[i]);
    double pressure = c.pressure;
    // Rounded to 6 places, since std::to_string writes six decimals in any case.
    SuiteRounding(pressure, 6);
    full[kPressureRow] = std::to_string(pressure);
    // Empties each shown row in turn, the pressure row 7 included, and skips the hidden ones, so
    // every block of the case runs once.
    for (int missing = 0; missing < kRowCount; ++missing) {
        if (!ContactRowShown(c.contactCase, missing)) continue;
        ContactRows rows = full;
        rows[static_cast<size_t>(missing)] = "";
        const ContactResult result = SolveContact(c.contactCase, rows, SuiteRounding);
        // The value the emptied row must come back as: the exact pressure for row 7, otherwise the
        // typed input.
        const double expected = missing == kPressureRow ? c.pressure : c.inputs[static_cast<size_t>(missing)];
        ASSERT_EQ(result.outcome, ContactOutcome::Computed) << "row " << missing;
        EXPECT_NEAR(std::stod(result.rows[static_cast<size_t>(missing)]), expected, kRelative * expected)
            << "row " << missing;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, EveryBlock, testing::Values(
    ConsistentSet{"CylinderOnCylinder", 1, {2500, 30, 12, 40}, LinePressure(2500, Reduced(12, 40), 30)},
    ConsistentSet{"SphereOnSphere", 2, {800, 6, 25}, PointPressure(800, Reduced(6, 25))},
    ConsistentSet{"CylinderOnPlane", 3, {1800, 25, 15}, LinePressure(1800, 15, 25)},
    ConsistentSet{"SphereOnPlane", 4, {500, 8}, PointPressure(500, 8)},
    ConsistentSet{"Thread", 5, {12000, .9473, 10.863, 10, 1.75}, 12000 * 1.75 / (kPi * 10.863 * .9473 * 10)},
    ConsistentSet{"Journal", 6, {5000, 40, 25}, 5000 / (kPi / 4 * (40 * 40 - 25 * 25))},
    ConsistentSet{"PrismGuide", 7, {3000, 12, 30, 80}, 3000 / ((30 - 12) * 80.0)},
    ConsistentSet{"PinOrRivet", 8, {4000, 16, 25}, 4000 / (16 * 25.0)}
), [](const testing::TestParamInfo<ConsistentSet>& info) { return std::string(info.param.name); });
// clang-format on

TEST(HertzConstants, AreTheSteelFormulas) {
    // With unit force and dimensions, the independent formulas match the solver's two constants
    // within 1e-6 and 1e-5.
    EXPECT_NEAR(kHertzLineConstant, LinePressure(1, 1, 1), 1e-6);
    EXPECT_NEAR(kHertzPointConstant, PointPressure(1, 1), 1e-5);
}

} // namespace
