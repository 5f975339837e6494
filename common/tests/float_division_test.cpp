// Division by zero gives what IEEE 754 division gives, without dividing by zero.
#include "common/core/float_division.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace kovalt {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// With a zero divisor the sign of the infinity is the product of the two signs, so 1 / -0.0 gives
// -inf. Even the subnormal numerator 1e-320 gives inf, not 0.
TEST(DivideTest, ZeroDivisorGivesTheSignedInfinityOrNaN) {
    struct Case {
        double numerator, divisor, expected;
    };
    for (const Case& c : {Case{6, 3, 2}, Case{1, 0, kInf}, Case{-1, 0, -kInf}, Case{1, -0.0, -kInf},
                          Case{-1, -0.0, kInf}, Case{1e-320, 0, kInf}, Case{kInf, 0, kInf}})
        EXPECT_EQ(Divide(c.numerator, c.divisor), c.expected) << c.numerator << " / " << c.divisor;
    // 0/0, -0/0 and NaN/0 give NaN, and a NaN divisor gives NaN with any numerator.
    for (double numerator : {0.0, -0.0, std::nan("")})
        EXPECT_TRUE(std::isnan(Divide(numerator, 0))) << numerator;
    for (double numerator : {0.0, 1.0, kInf})
        EXPECT_TRUE(std::isnan(Divide(numerator, std::nan("")))) << numerator;
}

} // namespace
} // namespace kovalt
