// The number form of the scratch files: the same bytes as Str for every kind of double.
#include "common/core/number_form.h"
#include "outside/solver_io/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace kovalt::solver {
namespace {

std::string appended(double value) {
    std::string text = "x";
    AppendStr(text, value);
    return text.substr(1);
}

struct Edge {
    const char* name;
    double value;
};

class NumberTextEdgeTest : public ::testing::TestWithParam<Edge> {};

TEST_P(NumberTextEdgeTest, WritesWhatStrWrites) {
    for (double sign : {1.0, -1.0}) {
        const double value = sign * GetParam().value;
        EXPECT_EQ(appended(value), Str(value)) << GetParam().name << ", sign " << sign;
        for (double next : {std::nextafter(value, 0.0), std::nextafter(value, sign * HUGE_VAL)})
            EXPECT_EQ(appended(next), Str(next)) << GetParam().name << " (neighbour)";
    }
}

constexpr double kMax = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Edges, NumberTextEdgeTest,
    ::testing::Values(Edge{"zero", 0.0}, Edge{"negative zero", -0.0}, Edge{"smallest subnormal", 5e-324},
                      Edge{"subnormal", 1e-320}, Edge{"largest subnormal", 2.2250738585072009e-308},
                      Edge{"smallest normal", std::numeric_limits<double>::min()}, Edge{"largest", kMax},
                      Edge{"1E plus 15", 1e15}, Edge{"below 1E plus 15", 999999999999999.0},
                      Edge{"half below 1E plus 15", 999999999999999.5},
                      Edge{"1E plus 15 and a half", 1e15 + 0.5}, Edge{"15 digits", 123456789012345.0},
                      Edge{"15 digits below 1", 0.123456789012345}, Edge{"16 digits", 1234567890123456.0},
                      Edge{"17 digits", 0.1 + 0.2}, Edge{"1E minus 4", 1e-4}, Edge{"1E minus 5", 1e-5},
                      Edge{"below 1E minus 4", 9.99999999999999e-5},
                      Edge{"rounding to 1E minus 4", 9.999999999999999e-5}, Edge{"one", 1.0},
                      Edge{"half", 0.5}, Edge{"quarter", 0.25}, Edge{"9.5", 9.5}, Edge{"1E plus 16", 1e16},
                      Edge{"1E plus 100", 1e100}, Edge{"1E minus 100", 1e-100}, Edge{"2/3", 2.0 / 3.0},
                      Edge{"integer", 6000.0}),
    [](const ::testing::TestParamInfo<Edge>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(NumberTextTest, NotFiniteValuesGiveNothing) {
    EXPECT_EQ(appended(HUGE_VAL), "");
    EXPECT_EQ(appended(-HUGE_VAL), "");
    EXPECT_EQ(appended(std::nan("")), "");
}

TEST(NumberTextTest, RandomBitPatternsAndDecimalsWriteWhatStrWrites) {
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> digits(1, 17), exponent(-30, 30);
    for (int i = 0; i < 200000; ++i) {
        // Any double at all, and decimals of a few digits, as the load files hold them.
        const double bits = std::bit_cast<double>(random());
        const double decimal = std::round(std::ldexp(static_cast<double>(random() >> 11), -53) *
                                          std::pow(10.0, digits(random))) *
                               std::pow(10.0, exponent(random));
        for (double value : {bits, decimal, -decimal, decimal / 7})
            ASSERT_EQ(appended(value), Str(value)) << std::bit_cast<uint64_t>(value);
    }
}

} // namespace
} // namespace kovalt::solver
