// The padded single-precision number text and the key navigation over fields.
#include "beam_uniaxial/core/number_fields.h"

#include <gtest/gtest.h>

namespace kovalt::beam {
namespace {

TEST(FormatNumberRight13Test, PadsTheSinglePrecisionTextTo13Characters) {
    EXPECT_EQ(FormatNumberRight13(1234.5678), " 1234.568    ");
    EXPECT_EQ(FormatNumberRight13(-2), "-2           ");
    EXPECT_EQ(FormatNumberRight13(0), " 0           ");
    EXPECT_EQ(FormatNumberRight13(-1.2345678e-20), "-1.234568E-20"); // 13 characters: nothing added
    EXPECT_EQ(FormatNumberRight13(1.5e30)->size(), 13u);
}

TEST(FormatNumberRight13Test, ValuesBeyondSinglePrecisionFail) {
    EXPECT_FALSE(FormatNumberRight13(1e39));
    EXPECT_FALSE(FormatNumberRight13(-3.5e38));
    EXPECT_TRUE(NumberOverflows("1E39"));
    EXPECT_FALSE(NumberOverflows("3E38"));
    EXPECT_FALSE(NumberOverflows(""));
    EXPECT_FALSE(NumberOverflows("1E400")); // reads as 0
}

struct NavCase {
    const char* name;
    int index, key, step, last, expected;
};

class NavigateFieldsTest : public testing::TestWithParam<NavCase> {};

TEST_P(NavigateFieldsTest, MovesTheFocus) {
    const NavCase& c = GetParam();
    EXPECT_EQ(NavigateFields(c.index, c.key, c.step, c.last), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NavigateFieldsTest,
                         testing::Values(NavCase{"BeamDownInLastStays", 5, kKeyDown, 1, 5, 5},
                                         NavCase{"BeamEnterInLastWraps", 5, kKeyEnter, 1, 5, 0},
                                         NavCase{"BeamPageDownFromFirst", 0, kKeyPageDown, 1, 5, 5},
                                         NavCase{"BeamUpInFirstStays", 0, kKeyUp, 1, 5, 0},
                                         NavCase{"BeamOtherKeyStays", 3, 65, 1, 5, 3},
                                         NavCase{"SupportsDownInDIStays", 8, kKeyDown, 2, 9, 8},
                                         NavCase{"SupportsEnterInDJWraps", 9, kKeyEnter, 2, 9, 0},
                                         NavCase{"SupportsUpInDBStays", 1, kKeyUp, 2, 9, 1},
                                         NavCase{"SupportsDownStepsARow", 2, kKeyDown, 2, 9, 4},
                                         NavCase{"PointLoadsDownBeyondLastStays", 25, kKeyDown, 4, 27, 25},
                                         NavCase{"PointLoadsDownToLoad3", 0, kKeyDown, 4, 27, 4},
                                         NavCase{"PointLoadsPageUp", 19, kKeyPageUp, 4, 27, 0},
                                         NavCase{"LineLoadsEnterInLastWraps", 35, kKeyEnter, 4, 35, 0},
                                         NavCase{"LineLoadsDownInLoad9Stays", 33, kKeyDown, 4, 35, 33},
                                         NavCase{"LineLoadsEnterNextField", 6, kKeyEnter, 4, 35, 7}),
                         [](const testing::TestParamInfo<NavCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace kovalt::beam
