// The agreement of a computed value with one worked by hand from the formulas.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace kovalt::launcher::torsion_tests {

/// The hand values are given to 9 significant digits: agreement to a relative 1e-8.
inline ::testing::AssertionResult nearHand(double value, double hand) {
    if (std::fabs(value - hand) <= 1e-8 * std::fabs(hand)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " instead of " << hand;
}

} // namespace kovalt::launcher::torsion_tests
