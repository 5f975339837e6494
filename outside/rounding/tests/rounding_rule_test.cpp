// The rounding rule past the largest power of ten a double holds: tiny values at 300 to 400
// places follow the same rule as at 2 places. Each expected value is the decimal result worked
// out by hand from value·10^places (a magnitude of 1E15 or more is left as it is; a rounded zero
// is +0), read as the nearest double.
#include "outside/rounding/rounding_rule.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace kovalt {
namespace {

constexpr int kFirstPlaces = 300;
constexpr int kLastPlaces = 400;

/// From `from` places on (up to the next span), the value rounds to `expected` (decimal text).
struct Span {
    int from;
    const char* expected;
};

struct TinyCase {
    const char* name;
    double value;
    std::vector<Span> spans; ///< in ascending order, the first from kFirstPlaces
};

void PrintTo(const TinyCase& c, std::ostream* os) {
    *os << c.name;
}

double Read(const char* text) {
    return std::strtod(text, nullptr);
}

/// Equal as doubles, and with the same sign (so -0 is not +0).
bool Same(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

class TinyValuesAtManyPlaces : public testing::TestWithParam<TinyCase> {};

TEST_P(TinyValuesAtManyPlaces, OneRuleForEveryCountOfPlaces) {
    const TinyCase& c = GetParam();
    ASSERT_EQ(c.spans.front().from, kFirstPlaces);
    for (size_t s = 0; s < c.spans.size(); ++s) {
        const int last = s + 1 < c.spans.size() ? c.spans[s + 1].from - 1 : kLastPlaces;
        const double expected = Read(c.spans[s].expected);
        for (int places = c.spans[s].from; places <= last; ++places) {
            const double rounded = RoundDecimal(c.value, places);
            EXPECT_TRUE(Same(rounded, expected))
                << places << " places: " << rounded << ", expected " << c.spans[s].expected;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places300To400, TinyValuesAtManyPlaces,
    testing::Values(
        // 1E-320 is stored as 9.99988671826831E-321: 0.99998… at 320 places rounds to 1.
        TinyCase{"one_e_minus_320", Read("1E-320"), {{300, "0"}, {320, "1E-320"}}},
        TinyCase{
            "minus_one_e_minus_320_rounds_to_plus_zero", Read("-1E-320"), {{300, "0"}, {320, "-1E-320"}}},
        TinyCase{"minus_zero_becomes_plus_zero", -0.0, {{300, "0"}}},
        TinyCase{"a_tie_at_309_places_away_from_zero",
                 Read("1.5E-309"),
                 {{300, "0"}, {309, "2E-309"}, {310, "1.5E-309"}}},
        TinyCase{"below_zero_away_from_zero",
                 Read("-2.5E-305"),
                 {{300, "0"}, {305, "-3E-305"}, {306, "-2.5E-305"}}},
        TinyCase{"one_more_digit_for_each_place",
                 Read("1.23456789E-310"),
                 {{300, "0"},
                  {310, "1E-310"},
                  {311, "1.2E-310"},
                  {312, "1.23E-310"},
                  {313, "1.235E-310"},
                  {314, "1.2346E-310"},
                  {315, "1.23457E-310"},
                  {316, "1.234568E-310"},
                  {317, "1.2345679E-310"},
                  {318, "1.23456789E-310"}}},
        TinyCase{"smallest_double",
                 Read("4.9406564584124654E-324"),
                 {{300, "0"}, {324, "4.9406564584124654E-324"}}},
        // The result is the double nearest to the decimal value, also where 10^places is inexact.
        TinyCase{
            "normal_value_rounded_down", Read("4.4E-301"), {{300, "0"}, {301, "4E-301"}, {302, "4.4E-301"}}}),
    [](const testing::TestParamInfo<TinyCase>& info) { return std::string(info.param.name); });

TEST(RoundDecimal, ScalesExactlyRatherThanByAProductInDoubles) {
    // The double nearest to 73549874.999926448 times 10^6 in doubles is 73549874999926.453125,
    // whose 15 digits would end in .5; the exact 73549874999926.4478… rounds down.
    EXPECT_EQ(RoundDecimal(Read("73549874.999926448"), 6), Read("73549874.999926"));
    EXPECT_EQ(RoundDecimal(Read("-73549874.999926448"), 6), Read("-73549874.999926"));
}

TEST(RoundDecimal, ValuesTooLargeForTheirPlacesStayAsTheyAre) {
    // 1E-290 at 305 places is 1E15: left as it is, at 305 places and every count beyond.
    const double value = Read("1.0000000000000001E-290");
    for (int places : {305, 309, 338, 339, 400, 32767})
        EXPECT_TRUE(Same(RoundDecimal(value, places), value)) << places;
    EXPECT_TRUE(Same(RoundDecimal(-4.9406564584124654E-324, 32767), -4.9406564584124654E-324));
}

} // namespace
} // namespace kovalt
