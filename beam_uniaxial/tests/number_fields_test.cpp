// The padded single-precision number text.
#include "beam_uniaxial/core/number_fields.h"

#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

// The text has a sign position (a space when the value is not negative) and is padded with spaces
// on the right to 13 characters. For example, -2 becomes "-2" followed by 11 spaces.
TEST(FormatNumberRight13Test, PadsTheSinglePrecisionTextTo13Characters) {
    EXPECT_EQ(FormatNumberRight13(1234.5678), " 1234.568    ");
    EXPECT_EQ(FormatNumberRight13(-2), "-2           ");
    EXPECT_EQ(FormatNumberRight13(0), " 0           ");
    EXPECT_EQ(FormatNumberRight13(-1.2345678e-20), "-1.234568E-20"); // 13 characters: nothing added
    EXPECT_EQ(FormatNumberRight13(1.5e30)->size(), 13u);
}

// Values beyond single precision, such as 1e39 or -3.5e38, give no text. NumberOverflows reads a
// text and reports only values above that range; an empty text does not overflow.
TEST(FormatNumberRight13Test, ValuesBeyondSinglePrecisionFail) {
    EXPECT_FALSE(FormatNumberRight13(1e39));
    EXPECT_FALSE(FormatNumberRight13(-3.5e38));
    EXPECT_TRUE(NumberOverflows("1E39"));
    EXPECT_FALSE(NumberOverflows("3E38"));
    EXPECT_FALSE(NumberOverflows(""));
    EXPECT_FALSE(NumberOverflows("1E400")); // reads as 0
}

} // namespace
} // namespace kovalt::zazidid
