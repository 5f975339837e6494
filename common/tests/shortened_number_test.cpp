// Shortened numbers: the text's own decimal number rounded half away from zero and written in the
// suite's number form, exponent form where the number needs it, and nothing for other texts.
#include "common/core/shortened_number.h"

#include <gtest/gtest.h>

namespace kovalt {
namespace {

struct ShortCase {
    const char* name;
    const char* text;
    int significant;
    const char* shown;
};

class ShortenedNumberTest : public testing::TestWithParam<ShortCase> {};

TEST_P(ShortenedNumberTest, RoundsAndWritesTheSuiteForm) {
    EXPECT_EQ(ShortenedNumber(GetParam().text, GetParam().significant), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenedNumberTest,
    testing::Values(
        // The widest result keeps its exponent and sign.
        ShortCase{"widest_result_5", "-1.23456789012345E+19", 5, "-1.2346E+19"},
        ShortCase{"widest_result_1", "-1.23456789012345E+19", 1, "-1E+19"},
        ShortCase{"widest_result_14", "-1.23456789012345E+19", 14, "-1.2345678901235E+19"},
        // 15 digits go into exponent form once fewer digits than the integer part are kept.
        ShortCase{"fifteen_digits_8", "-123456789012345", 8, "-1.2345679E+14"},
        ShortCase{"fifteen_digits_15", " 123456789012345", 15, " 123456789012345"},
        ShortCase{"integer_part_kept", " 12345.678", 6, " 12345.7"},
        ShortCase{"padding_zeros_inside_digits", " 1200", 4, " 1200"},
        // Half away from zero on the decimal digits, never on the binary value.
        ShortCase{"half_up", " 2.5", 1, " 3"}, ShortCase{"half_up_negative", "-2.5", 1, "-3"},
        ShortCase{"binary_tie_one_eighth", " .125", 2, " .13"}, ShortCase{"below_half", " 2.449", 2, " 2.4"},
        // A carry through every digit raises the exponent.
        ShortCase{"carry_into_new_digit", " 99999", 4, " 1E+05"},
        ShortCase{"carry_in_fraction", " .0999996", 5, " .1"},
        ShortCase{"carry_into_exponent_form", " 9.99999E+99", 3, " 1E+100"},
        // Small magnitudes: no 0 before the point, exponent form below 1E-04.
        ShortCase{"small_fixed", "-.000123456", 3, "-.000123"},
        ShortCase{"small_exponent", " 1.23456E-05", 3, " 1.23E-05"},
        ShortCase{"leading_zero_dropped", " 0.123456", 2, " .12"},
        // Blanks around the number, a plus sign and a lower-case exponent are read.
        ShortCase{"blanks_around", "   -3.14159   ", 3, "-3.14"}, ShortCase{"plus_sign", "+7.77", 2, " 7.8"},
        ShortCase{"lower_case_exponent", " 4.5678e+20", 2, " 4.6E+20"},
        ShortCase{"negative_zero", "-0.000", 3, " 0"},
        // Magnitudes up to the exponent bound, far beyond a double's, are shown as they are.
        ShortCase{"largest_magnitude_shown", " 9.5E+999999", 3, " 9.5E+999999"},
        ShortCase{"smallest_magnitude_shown", "-.01E-999997", 3, "-1E-999999"},
        // Anything that is not one number alone gives nothing.
        ShortCase{"empty", "", 5, ""}, ShortCase{"blanks", "   ", 5, ""}, ShortCase{"word", "Fehler", 5, ""},
        ShortCase{"number_and_unit", " 12.5 kN", 5, ""}, ShortCase{"two_points", "1.2.3", 2, ""},
        ShortCase{"exponent_without_digits", "1.5E+", 2, ""}, ShortCase{"sign_alone", "-", 2, ""},
        ShortCase{"no_digits_kept", " 12.5", 0, ""},
        ShortCase{"beyond_the_exponent_bound", " 1E+1000001", 3, ""},
        ShortCase{"below_the_exponent_bound", "-1E-1000000", 3, ""}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kovalt
