// The comparison of moment of inertia and deflection: the missing one of Iv and fv from f·I = fv·Iv.
#include "beam_uniaxial/core/inertia_comparison.h"

#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

// One row of the parameterised table below; name only becomes the test's name, through the lambda
// at the end of the instantiation.
struct ComparisonCase {
    const char* name;
    ComparisonTexts texts; // I, f, Iv, fv
    // Which of the two fields receives the computed value; std::nullopt when nothing is filled in
    // and only a notice comes back.
    std::optional<int> field;
    const char* text;
    const char* notice; // nullptr: none
};

class CompareInertiaAndDeflectionTest : public testing::TestWithParam<ComparisonCase> {};

// Checks the target field and the formatted text, and, when a notice is expected, its text and
// that its style is kMsgOk.
TEST_P(CompareInertiaAndDeflectionTest, FillsTheMissingValue) {
    const ComparisonCase& c = GetParam();
    const ComparisonResult got = CompareInertiaAndDeflection(c.texts);
    EXPECT_EQ(got.field, c.field);
    EXPECT_EQ(got.text, c.text);
    if (c.notice) {
        ASSERT_TRUE(got.notice);
        EXPECT_EQ(got.notice->text, c.notice);
        EXPECT_EQ(got.notice->style, kMsgOk);
    } else {
        EXPECT_FALSE(got.notice);
    }
}

// Worked numbers: 100·2 = 200, so Iv = 200 gives fv = 1 and fv = 4 gives Iv = 50; 836·2.5/418 = 5;
// 100·0.0123/3000 = 0.00041, written without a leading zero; 1E300·2/1E-300 overflows. Positive
// results carry a leading space where a minus sign would go.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareInertiaAndDeflectionTest,
    testing::Values(
        ComparisonCase{"IvGivesFv", {" 100", " 2", "200", ""}, kComparisonFv, " 1", nullptr},
        ComparisonCase{"FvGivesIv", {" 100", " 2", "", "4"}, kComparisonIv, " 50", nullptr},
        ComparisonCase{"TypedZeroIsMissing", {" 100", " 2", "200", "0"}, kComparisonFv, " 1", nullptr},
        ComparisonCase{"NegativeIsTakenAsItIs", {" 100", " 2", "-200", ""}, kComparisonFv, "-1", nullptr},
        ComparisonCase{
            "DeflectionAsThePageShowsIt", {" 836", "   2.5     ", " 418", ""}, kComparisonFv, " 5", nullptr},
        ComparisonCase{
            "SmallResultInTheNumberForm", {" 100", " .0123", "3000", ""}, kComparisonFv, " .00041", nullptr},
        ComparisonCase{"BothMissing",
                       {" 100", " 2", "", " 0"},
                       std::nullopt,
                       "",
                       "Kein Wert zur Berechnung vorhanden !"},
        ComparisonCase{
            "BothGiven", {" 100", " 2", "200", " 1"}, std::nullopt, "", "Werte bereits eingetragen !"},
        ComparisonCase{"ResultBeyondTheRangeOfNumbers",
                       {"1E300", " 2", "1E-300", ""},
                       std::nullopt,
                       "",
                       "Fehler: Zahlenüberlauf !"}),
    [](const testing::TestParamInfo<ComparisonCase>& info) { return std::string(info.param.name); });

TEST(CompareInertiaAndDeflectionTest, MessagesCarryTheirTitles) {
    EXPECT_EQ(CompareInertiaAndDeflection({" 100", " 2", "", ""}).notice->title, "???");
    EXPECT_EQ(CompareInertiaAndDeflection({" 100", " 2", "1", "1"}).notice->title, "???");
    EXPECT_EQ(CompareInertiaAndDeflection({"1E300", " 2", "", "1E-300"}).notice->title, "Error:");
}

} // namespace
} // namespace kovalt::zazidid
