// Conversions checked against unit sizes written here from the SI and legal definitions (not from
// the program's tables), the exact texts a user sees, and the two ways a click changes nothing.
#include "unit_converter/core/conversion.h"

#include "common/core/number_form.h"
#include "rounding_rule.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace kovalt::converter {
namespace {

/// Rounding to 6 places leaves at most half a millionth; a product or quotient in doubles is off
/// in the 16th digit.
constexpr double kRoundingTolerance = 0.5e-6;
constexpr double kRelativeTolerance = 1e-13;

// Unit sizes in SI units, row by row of each code.
const std::vector<double>& SiSizes(int code) {
    static const double inch = 0.0254;         // m, international inch
    static const double ps = 735.49875;        // W, metric horsepower: 75 kp·m/s
    static const double kp = 9.80665;          // N, standard gravity times 1 kg
    static const double kmh = 1000.0 / 3600.0; // m/s
    static const std::vector<std::vector<double>> sizes{
        {},
        {1e-6, 1e-3, 1e-2, 1.0, inch}, // length [m]
        {1e-6, 1e-4, 1.0},             // area [m^2]
        {1e-9, 1e-6, 1.0, 1e-3},       // volume [m^3], litre = 1 dm^3
        {1e-6, 1e-3, 1.0, 1e3},        // mass [kg]
        {1.0, 1e6, 1e5},               // pressure [Pa], bar = 10^5 Pa
        {kmh, 1.0},                    // speed [m/s]
        {1.0, 1e3, ps},                // power [W]
        {1.0, 1e3, kp},                // force [N]
        {1e-3, 1.0, 1e3},              // moment [N·m]
        {1e-12, 1e-8},                 // second moment of area [m^4]
        {1e-9, 1e-6},                  // section modulus [m^3]
        {1e6, 1e4, 1.0, 1e7, 1e3},     // stress [Pa]
        {1.0, 1e3},                    // density [kg/m^3]
    };
    return sizes[static_cast<size_t>(code)];
}

bool WirboRounder(double& value, int16_t digits) {
    value = RoundDecimal(value, digits);
    return true;
}

Conversion Click(int code, int row, const std::string& typed) {
    const Quantity* q = QuantityOfCode(code);
    return Convert(code, q ? q->lastUnitRow : 0, row, typed, WirboRounder);
}

struct FactorCase {
    const char* name;
    int code;
    int clickedRow;
    double value;
};

class AgainstDefinitions : public testing::TestWithParam<FactorCase> {};

TEST_P(AgainstDefinitions, EveryRowHoldsTheValueInItsUnit) {
    const FactorCase& c = GetParam();
    const std::vector<double>& size = SiSizes(c.code);
    const Conversion result = Click(c.code, c.clickedRow, Str(c.value));
    ASSERT_EQ(result.outcome, Conversion::Outcome::Converted);
    ASSERT_EQ(result.rows.size(), size.size());
    for (size_t i = 0; i < size.size(); ++i) {
        const double expected = c.value * size[static_cast<size_t>(c.clickedRow)] / size[i];
        EXPECT_NEAR(Val(result.rows[i]), expected,
                    kRoundingTolerance + kRelativeTolerance * std::abs(expected))
            << "row " << i << " shows \"" << result.rows[i] << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryQuantityFromTwoRows, AgainstDefinitions,
    testing::Values(
        FactorCase{"length_from_micrometre", 1, 0, 123456}, FactorCase{"length_from_mm", 1, 1, 7.5},
        FactorCase{"length_from_cm", 1, 2, -3.25}, FactorCase{"length_from_m", 1, 3, 2},
        FactorCase{"length_from_inch", 1, 4, 3.5}, FactorCase{"area_from_mm2", 2, 0, 250},
        FactorCase{"area_from_m2", 2, 2, 1.5}, FactorCase{"volume_from_cm3", 3, 1, 500},
        FactorCase{"volume_from_litre", 3, 3, 2.5}, FactorCase{"volume_from_m3", 3, 2, 0.75},
        FactorCase{"mass_from_g", 4, 1, 1500}, FactorCase{"mass_from_t", 4, 3, 0.2},
        FactorCase{"pressure_from_bar", 5, 2, 3}, FactorCase{"pressure_from_pa", 5, 0, 250000},
        FactorCase{"pressure_from_n_per_mm2", 5, 1, 0.4}, FactorCase{"speed_from_kmh", 6, 0, 90},
        FactorCase{"speed_from_ms", 6, 1, 12.5}, FactorCase{"power_from_w", 7, 0, 1500},
        FactorCase{"power_from_kw", 7, 1, 7.5}, FactorCase{"power_from_ps", 7, 2, 100},
        FactorCase{"force_from_n", 8, 0, 500}, FactorCase{"force_from_kn", 8, 1, 2},
        FactorCase{"force_from_kp", 8, 2, 75}, FactorCase{"moment_from_nmm", 9, 0, 25000},
        FactorCase{"moment_from_nm", 9, 1, 12}, FactorCase{"moment_from_knm", 9, 2, 1.5},
        FactorCase{"inertia_from_mm4", 10, 0, 2.5e6}, FactorCase{"inertia_from_cm4", 10, 1, 180},
        FactorCase{"modulus_from_mm3", 11, 0, 34000}, FactorCase{"modulus_from_cm3", 11, 1, 81.9},
        FactorCase{"stress_from_n_per_mm2", 12, 0, 160}, FactorCase{"stress_from_n_per_cm2", 12, 1, 2500},
        FactorCase{"stress_from_n_per_m2", 12, 2, 3e7}, FactorCase{"stress_from_kn_per_cm2", 12, 3, 16},
        FactorCase{"stress_from_kn_per_m2", 12, 4, -420}, FactorCase{"density_from_kg_per_m3", 13, 0, 7850},
        FactorCase{"density_from_g_per_cm3", 13, 1, 2.7}),
    [](const testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    int code;
    int clickedRow;
    const char* typed;
    std::vector<std::string> rows;
};

class ShownTexts : public testing::TestWithParam<TextCase> {};

TEST_P(ShownTexts, RowsReadExactly) {
    const TextCase& c = GetParam();
    const Conversion result = Click(c.code, c.clickedRow, c.typed);
    ASSERT_EQ(result.outcome, Conversion::Outcome::Converted);
    EXPECT_EQ(result.rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownTexts,
    testing::Values(
        TextCase{"one_inch", 1, 4, "1", {" 25400", " 25.4", " 2.54", " .0254", " 1"}},
        TextCase{"one_millimetre_in_inch_rounded", 1, 1, "1", {" 1000", " 1", " .1", " .001", " .03937"}},
        TextCase{"speed_36_kmh", 6, 0, "36", {" 36", " 10"}},
        TextCase{"one_kw", 7, 1, "1", {" 1000", " 1", " 1.359622"}},
        // 1 km/h = 1/3.6 m/s and 1 PS = 735.49875 W exactly, by their legal definitions.
        TextCase{"kmh_to_ms_by_the_exact_definition", 6, 0, "98765432.1", {" 98765432.1", " 27434842.25"}},
        TextCase{"ps_to_kw_by_the_exact_definition",
                 7,
                 2,
                 "99999999.9999",
                 {" 73549874999.9265", " 73549874.999926", " 99999999.9999"}},
        TextCase{"one_kp_exactly", 8, 2, "1", {" 9.80665", " .009807", " 1"}},
        TextCase{"one_kn_in_kp", 8, 1, "1", {" 1000", " 1", " 101.971621"}},
        TextCase{"negative_value", 9, 2, "-2.5", {"-2500000", "-2500", "-2.5"}},
        TextCase{"plus_sign_dropped", 11, 1, "+5", {" 5000", " 5"}},
        TextCase{"tiny_result_rounds_to_plain_zero", 4, 0, "-1", {"-1", "-.001", "-1E-06", " 0"}},
        TextCase{"large_result_not_cut",
                 3,
                 2,
                 "123456789",
                 {" 1.23456789E+17", " 123456789000000", " 123456789", " 123456789000"}},
        TextCase{"comma_typed_as_point_reads_whole", 2, 1, "1.5", {" 150", " 1.5", " .00015"}}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(Convert, TextWithoutAValueChangesNothing) {
    for (const char* typed : {"", "0", "-", ".", "  ", "-0"}) {
        const Conversion result = Click(1, 1, typed);
        EXPECT_EQ(result.outcome, Conversion::Outcome::NoValue) << '"' << typed << '"';
        EXPECT_TRUE(result.rows.empty());
    }
}

TEST(Convert, OverflowAnywhereChangesNoRow) {
    // 1E+308 m^3 is finite, but not in mm^3: the first row already overflows, later rows would not.
    EXPECT_EQ(Click(3, 2, "1E+308").outcome, Conversion::Outcome::Overflow);
    EXPECT_TRUE(Click(3, 2, "1E+308").rows.empty());
    // Rows of factor 1 or less keep huge values finite.
    EXPECT_EQ(Click(12, 2, "-1E+308").outcome, Conversion::Outcome::Converted);
    EXPECT_EQ(Click(12, 0, "1E+301").outcome, Conversion::Outcome::Converted);
    // Only a middle row overflows: the good rows before it are not handed back either.
    const Conversion middle = Click(12, 3, "1E+302");
    EXPECT_EQ(middle.outcome, Conversion::Outcome::Overflow);
    EXPECT_TRUE(middle.rows.empty());
}

TEST(Convert, RoundingThatCannotBeCalledChangesNoRow) {
    const Conversion result = Convert(1, 4, 1, "12", [](double&, int16_t) { return false; });
    EXPECT_EQ(result.outcome, Conversion::Outcome::Overflow);
    EXPECT_TRUE(result.rows.empty());
}

TEST(Convert, RoundsEveryRowToSixPlaces) {
    std::vector<int> digitsSeen;
    const Conversion result = Convert(5, 2, 0, "1", [&](double& value, int16_t digits) {
        digitsSeen.push_back(digits);
        value = RoundDecimal(value, digits);
        return true;
    });
    EXPECT_EQ(digitsSeen, std::vector<int>(3, 6));
    EXPECT_EQ(result.rows, (std::vector<std::string>{" 1", " 1E-06", " 1E-05"}));
}

} // namespace
} // namespace kovalt::converter
