// The beam fields: reading them, their checks in order, and the supports that block a clamp.
#include "beam_uniaxial/core/beam_check.h"

#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

// Each call starts from a default BeamModule, so anything ReadBeamDataFields does not set keeps
// its default value.
BeamModule read(const BeamFieldTexts& fi) {
    BeamModule m;
    ReadBeamDataFields(fi, m);
    return m;
}

TEST(ReadBeamDataFieldsTest, ReadsValuesAndGivenFlags) {
    // The six texts are the length, the evaluation points dx1 to dx3, the moment of inertia and
    // the elastic modulus, in that order.
    const BeamModule m = read({"6000", "", " ", "-5", "836", "210 000"});
    EXPECT_EQ(m.BeamLength, 6000);
    EXPECT_EQ(m.MomentOfInertia, 836);
    EXPECT_EQ(m.ElasticModulus, 210000); // the blank of the thousands is skipped
    // An empty field counts as not given (0), but a field holding only a blank counts as given (1)
    // and reads as 0, as EvalPointX shows for dx2.
    EXPECT_EQ(m.EvalPointGiven, (std::array<double, 3>{0.0, 1.0, 1.0})); // blanks count as given
    EXPECT_EQ(m.EvalPointX, (std::array<double, 3>{0.0, 0.0, -5.0}));
}

// The text, title and field are the expected message, dialogue title and field index of the first
// failure. A null text means CheckBeamFields must report nothing.
struct CheckCase {
    const char* name;
    BeamFieldTexts fi;
    const char* text; // nullptr: passes
    const char* title;
    int field;
};

class CheckBeamFieldsTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckBeamFieldsTest, ReportsTheFirstFailure) {
    const CheckCase& c = GetParam();
    const auto failure = CheckBeamFields(read(c.fi));
    if (!c.text) {
        // The streamed message is only evaluated when the expectation fails, which is when the
        // optional holds a value, so the dereference never touches an empty optional.
        EXPECT_FALSE(failure.has_value()) << failure->text;
        return;
    }
    // ASSERT ends the test here, so the lines below never read an empty optional.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->text, c.text);
    EXPECT_EQ(failure->title, c.title);
    EXPECT_EQ(failure->field, c.field);
}

const char* const kNoLength = "Geben Sie zuerst die Trägerlänge l ein !";
const char* const kBeyond = "x-Koordinate außerhalb des Trägers (x>l) !";
const char* const kBelow = "x-Koordinate außerhalb des Trägers (x<0) !";

// The cases fix the order of the checks. The length comes first. The inertia is checked before the
// modulus, and zero passes for both. A point beyond L is reported before a negative one. Within
// each kind, the highest-numbered point is named. There is no tolerance here: 1000.001 against L =
// 1000 already fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBeamFieldsTest,
    testing::Values(
        CheckCase{"EmptyLength", {"", "", "", "", "", ""}, kNoLength, "Eingabe fehlt:", kFieldL},
        CheckCase{"ZeroLength", {"0", "", "", "", "1", "1"}, kNoLength, "Eingabe fehlt:", kFieldL},
        CheckCase{"NegativeLength", {"-100", "", "", "", "", ""}, kNoLength, "Eingabe fehlt:", kFieldL},
        CheckCase{"InertiaBeforeModulus",
                  {"1000", "", "", "", "-1", "-1"},
                  "Trägheitsmoment I negativ ?",
                  "Eingabe Trägheitsmoment",
                  kFieldI},
        CheckCase{"NegativeModulus",
                  {"1000", "", "", "", "0", "-2"},
                  "E-Modul E negativ ?",
                  "Eingabe E-Modul",
                  kFieldE},
        CheckCase{"ZeroInertiaAndModulusPass", {"1000", "", "", "", "0", "0"}, nullptr, nullptr, 0},
        CheckCase{"PointAtTheLeftEndPasses", {"1000", "1000", "0", "", "", ""}, nullptr, nullptr, 0},
        CheckCase{"PointJustBeyondL", {"1000", "1000.001", "", "", "", ""}, kBeyond, "Koordinate dx1", 1},
        CheckCase{"BeyondBeforeNegative", {"1000", "-5", "1001", "", "", ""}, kBeyond, "Koordinate dx2", 2},
        CheckCase{
            "HighestPointBeyondIsNamed", {"1000", "2000", "", "3000", "", ""}, kBeyond, "Koordinate dx3", 3},
        CheckCase{"NegativePoint", {"1000", "", "-0.5", "", "", ""}, kBelow, "Koordinate dx2", 2},
        CheckCase{"HighestNegativeIsNamed", {"1000", "-1", "", "-2", "", ""}, kBelow, "Koordinate dx3", 3}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// Only a support within 0.01 of an end blocks it. 0.005 blocks the Right end with the x=0 message,
// while 5999.98 lies 0.02 from 6000 and blocks neither end. A support at 6000 blocks the Left end
// with the x=L message.
TEST(SupportAtEndTest, OnlySupportsWithinAHundredthBlockTheEnds) {
    SupportTexts supports{};
    supports[3] = "0.005";
    EXPECT_EQ(SupportAtEndMessage(BeamEnd::Right, supports, 6000),
              "An Position x=0 befindet sich ein Auflager !");
    supports[3] = "5999.98"; // L - 0.02
    EXPECT_FALSE(SupportAtEndMessage(BeamEnd::Left, supports, 6000));
    EXPECT_FALSE(SupportAtEndMessage(BeamEnd::Right, supports, 6000)); // empty fields are no supports
    supports[5] = "6000";
    EXPECT_EQ(SupportAtEndMessage(BeamEnd::Left, supports, 6000),
              "An Position x=L befindet sich ein Auflager !");
    // In these cases 1 toggles to 0, while both 0 and 0.5 give 1.
    EXPECT_EQ(ToggledClamp(1.0), 0.0);
    EXPECT_EQ(ToggledClamp(0.0), 1.0);
    EXPECT_EQ(ToggledClamp(0.5), 1.0);
}

// The overview places the 10 supports at 0 to 9, the point loads from 10 (27 + 10 = 37) and the
// line loads from 38 (35 + 38 = 73).
TEST(OverviewTest, CopiesTheThreeTablesInOrder) {
    BeamInputTexts t;
    t.supports[9] = "s9";
    t.pointLoads[0] = "f0";
    t.pointLoads[27] = "f27";
    t.lineLoads[35] = "q35";
    const OverviewTexts o = MakeOverview(t);
    EXPECT_EQ(o[9], "s9");
    EXPECT_EQ(o[10], "f0");
    EXPECT_EQ(o[37], "f27");
    EXPECT_EQ(o[73], "q35");
}

} // namespace
} // namespace kovalt::zazidid
