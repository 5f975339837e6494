// AppendStr against Str: the same bytes for every kind of value the solver files carry, and for
// random doubles of the whole range.
#include "common/core/number_form.h"
#include "common/core/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace kovalt {
namespace {

// Starting from "x" and cutting it off again shows that AppendStr adds only after the existing
// text.
std::string appended(double value) {
    std::string text = "x";
    AppendStr(text, value);
    return text.substr(1);
}

// The values sit at the edges between the fixed and E forms: 1e-5 against 0.0001, and 15 against
// 16 digits. They also include subnormals such as min / 3 and 5e-324, and NaN and infinity, where
// both functions must give empty text.
TEST(AppendStrTest, WritesStrOfTheEdgesOfEveryForm) {
    const double max = std::numeric_limits<double>::max();
    const double min = std::numeric_limits<double>::min();
    for (double v : {0.0,
                     -0.0,
                     5.0,
                     -2.0,
                     0.5,
                     -0.25,
                     0.00001,
                     0.0001,
                     0.00012,
                     1e15,
                     999999999999999.0,
                     123456789012345.0,
                     1234567890123456.0,
                     2.0 / 3.0,
                     0.1,
                     210000.5,
                     -1.5e-7,
                     1e-5,
                     9.99999999999999e-5,
                     1e100,
                     -1e-100,
                     1.5e15,
                     1e14,
                     99999999999999.9,
                     max,
                     -max,
                     min,
                     -min,
                     min / 3,
                     5e-324,
                     std::nextafter(1.0, 2.0),
                     std::nextafter(1e15, 0.0),
                     0.30000000000000004,
                     1001.4000000000001,
                     std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(appended(v), Str(v)) << v;
}

TEST(AppendStrTest, WritesStrOfRandomDoubles) {
    // A fixed seed makes each run test the same values. Random 64-bit patterns reach every
    // exponent, including NaN, infinity and subnormals.
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 200000; ++i) {
        const double bits = std::bit_cast<double>(random());
        ASSERT_EQ(appended(bits), Str(bits)) << bits;
    }
    // Values as the load cutting makes them: decimal inputs through a few operations.
    std::uniform_int_distribution<int> digits(0, 99999), places(0, 6);
    for (int i = 0; i < 200000; ++i) {
        const double a = digits(random) / std::pow(10.0, places(random));
        const double b = digits(random) / std::pow(10.0, places(random)) + 1;
        for (double v : {a, -a, a * b / 3, a / b, a + b / 7})
            ASSERT_EQ(appended(v), Str(v)) << v;
    }
}

// No separator is added between values: each one brings its own leading blank or minus sign.
TEST(AppendStrTest, AppendsToWhatIsThere) {
    std::string text = "a";
    AppendStr(text, 1.5);
    AppendStr(text, -0.25);
    EXPECT_EQ(text, "a 1.5-.25");
}

} // namespace
} // namespace kovalt
