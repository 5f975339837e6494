// The key navigation over a window's fields: the tables of zazidid (arrow steps out keep the field)
// and a ring of fields (every step out comes in at the other end).
#include "beam_common/core/field_navigation.h"

#include <gtest/gtest.h>

#include <string>

namespace kovalt::beam {
namespace {

// One call of NavigateFields and the field it must return; wrap is EnterOnly unless a case names
// Ring.
struct NavCase {
    const char* name;
    int index, key, step, last, expected;
    FieldWrap wrap = FieldWrap::EnterOnly;
};

class NavigateFieldsTest : public testing::TestWithParam<NavCase> {};

TEST_P(NavigateFieldsTest, MovesTheFocus) {
    const NavCase& c = GetParam();
    EXPECT_EQ(NavigateFields(c.index, c.key, c.step, c.last, c.wrap), c.expected);
}

// The lambda turns each name into the test's name, so names must be unique and usable as test
// names. Traces: step 2 and last 9, Down from 8 gives 10 and stays 8, from 2 gives 4. Step 4 and
// last 27, Down from 25 gives 29 and stays. Step 4 and last 35, Enter from 6 gives 7, since Enter
// ignores step. Under Ring, Up from 0 gives −1 and lands on 59. Key 65 is no navigation key and
// keeps the field.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigateFieldsTest,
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
                    NavCase{"LineLoadsEnterNextField", 6, kKeyEnter, 4, 35, 7},
                    NavCase{"RingUpInFirstGoesToLast", 0, kKeyUp, 1, 59, 59, FieldWrap::Ring},
                    NavCase{"RingDownInLastGoesToFirst", 59, kKeyDown, 1, 59, 0, FieldWrap::Ring},
                    NavCase{"RingEnterInLastGoesToFirst", 59, kKeyEnter, 1, 59, 0, FieldWrap::Ring},
                    NavCase{"RingUpStepsBack", 30, kKeyUp, 1, 59, 29, FieldWrap::Ring},
                    NavCase{"RingOtherKeyStays", 7, 65, 1, 59, 7, FieldWrap::Ring}),
    [](const testing::TestParamInfo<NavCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kovalt::beam
