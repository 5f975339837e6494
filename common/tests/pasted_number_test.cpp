// Pasted text read as one whole number: what a numeric box takes, what it refuses, and what
// overflows; and that Val reads a taken text as the number that was pasted.
#include "common/core/number_form.h"
#include "common/core/pasted_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kovalt {
namespace {

using Kind = NumberTextKind;

// One case for ReadPastedNumber. The name becomes the gtest parameter name through the lambda at
// the end of the suite. taken and value are checked only when kind is Number, so refused and
// overflowing rows leave them empty and zero.
struct PasteCase {
    const char* name;
    std::string pasted;
    Kind kind;
    std::string taken; ///< the text the box takes (only for numbers)
    double value;      ///< Val of it
};

// Ten thousand sevens read far above the largest double, so both rows that use this text expect
// Overflow.
const std::string kManyDigits(10000, '7');
// A one after ten thousand zeros behind the point is far below the smallest subnormal, so the text
// is taken and Val gives 0.
const std::string kTinyWithManyZeros = "0." + std::string(10000, '0') + "1";
// A one followed by 400 zeros is about 1e400 on its own, which would overflow, but e-400 scales it
// back to exactly 1. Such a text must be taken, not refused as too large.
const std::string kOneWithManyZeros = "1" + std::string(400, '0') + "e-400";
// More digits than the exponent bound: the exponent is cut only beyond what the digits can shift.
const std::string kOneWithAMillionZeros = "1" + std::string(1000005, '0') + "e-1000010";

// Each PasteCase row becomes its own test instance, named after its name field.
class PastedNumberTest : public testing::TestWithParam<PasteCase> {};

// The test reads the pasted text, then requires the kind to match. For a number it also requires
// the exact text the box keeps and the exact value Val reads from that text. For example,
// "-3,5e-2" must yield the text "-3.5e-2" and Val must give -0.035.
TEST_P(PastedNumberTest, TakesOneWholeNumberOrNothing) {
    const PasteCase& c = GetParam();
    const PastedNumber number = ReadPastedNumber(c.pasted);
    ASSERT_EQ(number.kind, c.kind);
    // Overflow and NotANumber results end the case here. Their text and value are not looked at.
    if (c.kind != Kind::Number) return;
    EXPECT_EQ(number.text, c.taken);
    const double value = Val(number.text);
    EXPECT_EQ(value, c.value); // exactly: the calculation reads the pasted number, not a neighbour
    // EXPECT_EQ cannot tell -0 from 0, because they compare equal. This check requires Val("-0")
    // from the "negative_zero_reads_as_zero" row to give +0, with no sign bit set.
    EXPECT_FALSE(std::signbit(value) && value == 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PastedNumberTest, testing::Values(
    PasteCase{"exponent_form", "2.1E+05", Kind::Number, "2.1E+05", 210000},
    PasteCase{"lower_exponent_with_comma", "-3,5e-2", Kind::Number, "-3.5e-2", -0.035},
    PasteCase{"blanks_around", " 7 ", Kind::Number, "7", 7},
    PasteCase{"tabs_and_line_end_around", "\t12.5\r\n", Kind::Number, "12.5", 12.5},
    PasteCase{"plus_and_point_first", "+.5", Kind::Number, "+.5", 0.5},
    PasteCase{"point_last", "5.", Kind::Number, "5.", 5},
    PasteCase{"german_decimal_comma", "2,5", Kind::Number, "2.5", 2.5},
    // As PDF viewers and web pages copy a number (UTF-8, as QString::toStdString gives it).
    PasteCase{"typographic_minus", "\u22125", Kind::Number, "-5", -5},
    PasteCase{"typographic_minus_of_an_exponent", "1,5E\u22123", Kind::Number, "1.5E-3", 0.0015},
    PasteCase{"no_break_spaces_around", "\u00a05\u00a0", Kind::Number, "5", 5},
    PasteCase{"narrow_no_break_spaces_around", "\u202f\u2212" "7,25\u202f", Kind::Number, "-7.25", -7.25},
    PasteCase{"no_break_spaces_among_blanks", " \u00a0\t12\u202f \u00a0\r\n", Kind::Number, "12", 12},
    PasteCase{"negative_zero_reads_as_zero", "-0", Kind::Number, "-0", 0},
    PasteCase{"as_str_writes_the_largest", "1.79769313486232E+308", Kind::Number, "1.79769313486232E+308",
              std::numeric_limits<double>::max()},
    PasteCase{"largest_double", "-1.7976931348623157e308", Kind::Number, "-1.7976931348623157e308",
              -std::numeric_limits<double>::max()},
    PasteCase{"exponent_with_leading_zeros", "1E+0000000000000000000000005", Kind::Number,
              "1E+0000000000000000000000005", 100000},
    PasteCase{"many_digits_scaled_back", kOneWithManyZeros, Kind::Number, kOneWithManyZeros, 1},
    PasteCase{"exponent_beyond_the_bound_scaled_back", kOneWithAMillionZeros, Kind::Number,
              kOneWithAMillionZeros, 1e-5},
    PasteCase{"smallest_subnormal", "4.9406564584124654e-324", Kind::Number, "4.9406564584124654e-324",
              std::numeric_limits<double>::denorm_min()},
    PasteCase{"too_small_reads_as_zero", "1e-400", Kind::Number, "1e-400", 0},
    PasteCase{"too_small_negative", "-2E-99999999999999999999", Kind::Number, "-2E-99999999999999999999", 0},
    PasteCase{"ten_thousand_zeros_after_the_point", kTinyWithManyZeros, Kind::Number, kTinyWithManyZeros, 0},
    PasteCase{"beyond_the_range", "1e999", Kind::Overflow, "", 0},
    PasteCase{"negative_beyond_the_range", "-1E+400", Kind::Overflow, "", 0},
    PasteCase{"just_beyond_the_largest", "1.8e308", Kind::Overflow, "", 0},
    PasteCase{"just_beyond_str_of_the_largest", "1.79769313486232000001E+308", Kind::Overflow, "", 0},
    PasteCase{"huge_exponent", "1e99999999999999999999", Kind::Overflow, "", 0},
    PasteCase{"ten_thousand_digits", kManyDigits, Kind::Overflow, "", 0},
    PasteCase{"many_digits_with_a_comma", kManyDigits + ",5", Kind::Overflow, "", 0},
    PasteCase{"two_points", "1.2.3", Kind::NotANumber, "", 0},
    PasteCase{"thousands_separator", "1,000.5", Kind::NotANumber, "", 0},
    PasteCase{"trailing_letters", "12abc", Kind::NotANumber, "", 0},
    PasteCase{"lone_tab", "\t", Kind::NotANumber, "", 0},
    PasteCase{"empty", "", Kind::NotANumber, "", 0},
    PasteCase{"point_only", ".", Kind::NotANumber, "", 0},
    PasteCase{"sign_only", "-", Kind::NotANumber, "", 0},
    PasteCase{"exponent_without_digits", "1e", Kind::NotANumber, "", 0},
    PasteCase{"exponent_sign_without_digits", "1E+", Kind::NotANumber, "", 0},
    PasteCase{"exponent_without_mantissa", "e5", Kind::NotANumber, "", 0},
    PasteCase{"point_before_exponent_alone", ".e5", Kind::NotANumber, "", 0},
    PasteCase{"two_signs", "--1", Kind::NotANumber, "", 0},
    PasteCase{"sign_after_digits", "5-", Kind::NotANumber, "", 0},
    PasteCase{"inner_blank", "210 000", Kind::NotANumber, "", 0},
    PasteCase{"inner_no_break_space", "1\u00a0" "234", Kind::NotANumber, "", 0},
    PasteCase{"inner_narrow_no_break_space", "1\u202f" "234", Kind::NotANumber, "", 0},
    PasteCase{"no_break_space_alone", "\u00a0", Kind::NotANumber, "", 0},
    PasteCase{"typographic_minus_after_the_number", "5\u2212", Kind::NotANumber, "", 0},
    PasteCase{"latin1_no_break_space", "\xa0" "5", Kind::NotANumber, "", 0},
    PasteCase{"two_numbers_on_two_lines", "1\n2", Kind::NotANumber, "", 0},
    PasteCase{"hexadecimal", "0x10", Kind::NotANumber, "", 0},
    PasteCase{"infinity_sign", "\u221e", Kind::NotANumber, "", 0},
    PasteCase{"nan", "nan", Kind::NotANumber, "", 0},
    PasteCase{"inf", "-inf", Kind::NotANumber, "", 0},
    PasteCase{"infinity_word", "Infinity", Kind::NotANumber, "", 0},
    PasteCase{"fullwidth_digits", "\uff11\uff12", Kind::NotANumber, "", 0},
    PasteCase{"nul_inside", std::string("1\0" "2", 3), Kind::NotANumber, "", 0},
    PasteCase{"unit_after_the_number", "7 mm", Kind::NotANumber, "", 0},
    PasteCase{"exponent_with_a_point", "1e2.5", Kind::NotANumber, "", 0}
), [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });
// clang-format on

struct BoxTextCase {
    // A text as it would stand in a box after a paste, and the kind KindOfNumberText must report
    // for it. No trimming or comma rewriting applies here, so "2,5" is NotANumber, unlike the
    // pasted case that turns it into 2.5.
    const char* name;
    std::string text;
    Kind kind;
};

class NumberTextKindTest : public testing::TestWithParam<BoxTextCase> {};

// The text a paste would leave in a box: kept only when it still reads as one number.
TEST_P(NumberTextKindTest, TellsWhatABoxTextReadsAs) {
    // The text is streamed into the failure message, so a failing row shows the exact box text it
    // judged.
    EXPECT_EQ(KindOfNumberText(GetParam().text), GetParam().kind) << GetParam().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, NumberTextKindTest, testing::Values(
    BoxTextCase{"as_str_writes_it", " 1.5", Kind::Number},
    BoxTextCase{"padded_to_thirteen", " 1234.568    ", Kind::Number},
    BoxTextCase{"zero", "0", Kind::Number},
    BoxTextCase{"exponent_made_larger", "1e300", Kind::Number},
    BoxTextCase{"exponent_made_too_large", "1e3000", Kind::Overflow},
    BoxTextCase{"digits_after_exponent_too_small", "1e-3000", Kind::Number},
    BoxTextCase{"comma_is_not_read", "2,5", Kind::NotANumber},
    BoxTextCase{"digits_after_padding", " 1234.568    5", Kind::NotANumber},
    BoxTextCase{"second_point", "1.25.", Kind::NotANumber},
    BoxTextCase{"sign_inside", "3-1", Kind::NotANumber},
    BoxTextCase{"empty", "", Kind::NotANumber}
), [](const testing::TestParamInfo<BoxTextCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace kovalt
