// The number form: Str and Val on the cases the windows, jobs and solver files meet.
#include "common/core/number_form.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

namespace kovalt {
namespace {

struct StrCase {
    const char* name;
    double value;
    const char* text;
};

class StrTest : public testing::TestWithParam<StrCase> {};

// Str writes a blank in place of a plus sign and drops the zero before the point. It keeps up to
// 15 significant digits and switches to E notation with a signed two-digit exponent. For example,
// 0.0001 stays " .0001", 0.00001 becomes " 1E-05", and a 16-digit integer rounds to "
// 1.23456789012346E+15". -0.0 is written as " 0".
TEST_P(StrTest, WritesTheNumberForm) {
    EXPECT_EQ(Str(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrTest,
    testing::Values(StrCase{"zero", 0.0, " 0"}, StrCase{"negative_zero", -0.0, " 0"},
                    StrCase{"integer", 5, " 5"}, StrCase{"negative", -2, "-2"}, StrCase{"half", 0.5, " .5"},
                    StrCase{"negative_quarter", -0.25, "-.25"}, StrCase{"small_exponent", 0.00001, " 1E-05"},
                    StrCase{"ten_thousandth", 0.0001, " .0001"}, StrCase{"large_exponent", 1e15, " 1E+15"},
                    StrCase{"fifteen_digits", 123456789012345.0, " 123456789012345"},
                    StrCase{"sixteen_digits", 1234567890123456.0, " 1.23456789012346E+15"},
                    StrCase{"two_thirds", 2.0 / 3.0, " .666666666666667"}, StrCase{"tenth", 0.1, " .1"},
                    StrCase{"decimal", 210000.5, " 210000.5"}, StrCase{"negative_small", -0.00012, "-.00012"},
                    StrCase{"negative_exponent", -1.5e-7, "-1.5E-07"}),
    [](const auto& info) { return info.param.name; });

// NaN and both infinities are written as empty text, never as a word.
TEST(StrTest, NeverWritesNanOrInfinity) {
    EXPECT_EQ(Str(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(Str(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(Str(-std::numeric_limits<double>::infinity()), "");
}

// StrSingle keeps 7 significant digits. 12345678 has 8 of them, so it switches to E form and
// rounds to " 1.234568E+07".
TEST(StrTest, SinglePrecisionKeepsSevenDigits) {
    EXPECT_EQ(StrSingle(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(StrSingle(210000.0f), " 210000");
    EXPECT_EQ(StrSingle(-0.0f), " 0");
    EXPECT_EQ(StrSingle(12345678.0f), " 1.234568E+07");
}

struct ValCase {
    const char* name;
    const char* text;
    double value;
};

class ValTest : public testing::TestWithParam<ValCase> {};

// Val skips blanks anywhere, even inside the number and its exponent, so "1 E+ 2" reads as 100. It
// stops at the first character that does not fit, so "1,5" reads as 1. No digits, overflow and
// underflow all give 0.
TEST_P(ValTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(Val(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValTest,
    testing::Values(ValCase{"empty", "", 0}, ValCase{"letters", "abc", 0},
                    ValCase{"trailing_letters", " 12.5xyz", 12.5}, ValCase{"inner_blank", "210 000", 210000},
                    ValCase{"negative_fraction", "-.25", -0.25}, ValCase{"plus_sign", "+5", 5},
                    ValCase{"exponent", "1E-05", 0.00001}, ValCase{"comma_stops", "1,5", 1},
                    ValCase{"second_point_stops", "1.2.3", 1.2}, ValCase{"leading_blank", " 5", 5},
                    ValCase{"lower_exponent", "2.5e3", 2500}, ValCase{"exponent_without_digits", "3E", 3},
                    ValCase{"sign_only", "-", 0}, ValCase{"point_only", ".", 0},
                    ValCase{"blank_in_exponent", "1 E+ 2", 100}, ValCase{"out_of_range", "1E999", 0},
                    ValCase{"every_blank", " 1\t2\n3\v4\f5\r6", 123456}, ValCase{"underflow", "1E-999", 0}),
    [](const auto& info) { return info.param.name; });

struct NumberTextCase {
    const char* name;
    std::string_view text;
    bool number;
};

class NumberTextTest : public testing::TestWithParam<NumberTextCase> {};

// IsNumberText accepts what a field may hold while it is typed: blanks, and stray signs or points
// among the digits. An exponent still needs digits, a mantissa before it and at most one sign. A
// tab is refused here even though Val skips it.
TEST_P(NumberTextTest, TellsFieldTextFromOtherText) {
    EXPECT_EQ(IsNumberText(GetParam().text), GetParam().number) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTest,
    testing::Values(NumberTextCase{"empty", "", true}, NumberTextCase{"blanks", "   ", true},
                    NumberTextCase{"as_str_writes_it", " 1.5", true},
                    NumberTextCase{"negative", "-.25", true}, NumberTextCase{"exponent", "1E-05", true},
                    NumberTextCase{"largest", "-1.79769313486232E+308", true},
                    NumberTextCase{"lower_exponent", "1e3", true},
                    NumberTextCase{"inner_blanks", "  2 000 ", true},
                    // What the key filter lets a field keep as typed.
                    NumberTextCase{"two_points", "1.2.3", true}, NumberTextCase{"sign_only", "-", true},
                    NumberTextCase{"signs_between", "5-+3", true}, NumberTextCase{"letters", "abc", false},
                    NumberTextCase{"trailing_letter", "12.5x", false}, NumberTextCase{"comma", "1,5", false},
                    NumberTextCase{"nan", "nan", false}, NumberTextCase{"inf", "-inf", false},
                    NumberTextCase{"tab", "5\t", false}, NumberTextCase{"control", "\x01", false},
                    NumberTextCase{"nul", std::string_view("1\0", 2), false},
                    NumberTextCase{"replacement_character", "\xEF\xBF\xBD", false},
                    NumberTextCase{"exponent_without_digits", "3E", false},
                    NumberTextCase{"exponent_without_mantissa", "E5", false},
                    NumberTextCase{"two_exponent_signs", "1E+-5", false},
                    NumberTextCase{"two_exponents", "1E5E5", false}),
    [](const auto& info) { return info.param.name; });

// Fifteen digits bring each value back within the 4 ULPs that EXPECT_DOUBLE_EQ allows.
TEST(ValTest, RoundTripsThroughStr) {
    for (double v : {0.1, -2.0 / 3.0, 123456.789, 1e-12, 9.87654321e20, 8360000.0})
        EXPECT_DOUBLE_EQ(Val(Str(v)), v) << Str(v);
}

// Written with 15 digits, the largest double rounds up to 1.79769313486232E+308. That decimal is
// beyond the largest double, so Val has to read exactly this form back as the largest double and
// not count it as overflow.
TEST(ValTest, TheLargestDoublesReadBackAsShown) {
    const double largest = std::numeric_limits<double>::max();
    for (double v : {largest, -largest, std::nextafter(largest, 0.0), 1.7976931348623e308})
        EXPECT_LE(std::fabs(Val(Str(v)) - v), 1e-14 * std::fabs(v)) << Str(v);
    EXPECT_EQ(Val(" 1.79769313486232E+308"), largest);
    EXPECT_EQ(Val("-1.79769313486232E+308"), -largest);
    // Further out is beyond the range, as before.
    EXPECT_EQ(Val("1.79769313486233E+308"), 0.0);
    // Any digit past the written form is beyond the range and gives 0.
    EXPECT_EQ(Val("1.79769313486232000001E+308"), 0.0);
    // This value equals -1.797693134862319999999999E+308, which lies just below the written form,
    // so it still reads as the largest negative double.
    EXPECT_EQ(Val("-1797693134862319999999999E+284"), -largest);
    EXPECT_EQ(Val("1E+400"), 0.0);
    // An exponent too large for any integer type still gives 0.
    EXPECT_EQ(Val("1E+99999999999999999999"), 0.0);
    EXPECT_EQ(Val("1E-400"), 0.0);
}

// Str and Val keep the decimal point even when the C locale uses a decimal comma.
TEST(ValTest, IgnoresAGermanLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The locale name is copied because the next setlocale call may overwrite the string it
    // returned.
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        // The set-up script generates the locale: in CI a missing one is a fault of the set-up.
        if (std::getenv("CI") != nullptr) FAIL() << "de_DE.UTF-8 is missing (./test.sh generates it)";
        GTEST_SKIP() << "no German locale here";
    }
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_DOUBLE_EQ(Val("1.5"), 1.5);
    // The EXPECTs above do not return early, so this restore always runs and later tests see the
    // previous locale.
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
} // namespace kovalt
