// The compute action of the torsion window on a table of cases: the row texts afterwards and every
// message with its title, rounded by the suite's rounding rule to 4 places.
#include "launcher/core/torsion_action.h"
#include "rounding_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

using namespace kovalt::launcher::torsion;

namespace {

// One message as the tests compare it: its text and title. The defaulted == lets whole vectors of
// messages be compared at once.
struct Shown {
    std::string text, title;
    bool operator==(const Shown&) const = default;
};
// Lets gtest print a mismatched message as title, colon and text.
std::ostream& operator<<(std::ostream& out, const Shown& m) {
    return out << m.title << ": " << m.text;
}

// Rounds with the rule of the rounding library and records messages with the rows shown meanwhile.
class RecordingHost : public kovalt::MissingValueHost {
  public:
    // When false, round reports failure and leaves the value unchanged.
    bool roundingAvailable = true;
    std::vector<Shown> messages;
    std::vector<TorsionRows> rowsAtMessage;

    // Rounds to the given digits with RoundDecimal, the same rule the expected row texts were
    // worked with.
    bool round(double& value, int16_t digits) override {
        if (!roundingAvailable) return false;
        value = kovalt::RoundDecimal(value, digits);
        return true;
    }
    // Fails the test on any message that is not critical. It also keeps a copy of the rows as they
    // stand when the message comes, so a test can tell whether an exchange of rows came before or
    // after it. copy_n assumes rows holds at least as many entries as TorsionRows.
    void message(const kovalt::Notice& notice, std::span<const std::string> rows) override {
        EXPECT_EQ(notice.style, kovalt::kMsgCritical);
        messages.push_back({notice.text, notice.title});
        TorsionRows shown;
        std::copy_n(rows.begin(), shown.size(), shown.begin());
        rowsAtMessage.push_back(shown);
    }
};

// One row of the table: the case number, the rows given and expected after run, the messages in
// order, and the outcome. The outcome is Computed unless a case names Stopped or Failed.
struct ActionCase {
    const char* name;
    int torsionCase;
    TorsionRows rows;
    TorsionRows expected;
    std::vector<Shown> messages;
    TorsionOutcome outcome = TorsionOutcome::Computed;
};

// Lets gtest name a failing parameter by its name field.
void PrintTo(const ActionCase& c, std::ostream* out) {
    *out << c.name;
}

// Shorthands for the messages and the outcome that several cases share.
const Shown incomplete{kMsgIncomplete, "Error"};
const Shown retry{kMsgRetrySwapped, "Error"};
constexpr auto stopped = TorsionOutcome::Stopped;

class TorsionActionTable : public testing::TestWithParam<ActionCase> {};

// Runs the action on a copy of the case's rows and checks outcome, rows and messages. Example,
// PowerTorque_torque: 10 kW at 1000 1/min gives 95.4929658 Nm. Rounded to 4 places this is
// 95.4930, shown as "95.493" without the trailing zero. Input rows shorter than TorsionRows are
// padded with empty strings, so the rows past a case's own count (rows 3 to 7 in case 1) stay
// empty and are not counted as missing.
TEST_P(TorsionActionTable, RowsAndMessages) {
    const ActionCase& c = GetParam();
    TorsionRows rows = c.rows;
    RecordingHost host;
    EXPECT_EQ(TorsionAction(c.torsionCase, rows, host).run(), c.outcome);
    EXPECT_EQ(rows, c.expected);
    EXPECT_EQ(host.messages, c.messages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TorsionActionTable, testing::Values(
    ActionCase{"PowerTorque_torque", 1, {"10", "1000", ""}, {"10", "1000", "95.493"}, {}},
    ActionCase{"PowerTorque_speed", 1, {"10", "", "95.493"}, {"10", "999.9996", "95.493"}, {}},
    ActionCase{"PowerTorque_power_strips_blanks", 1, {" 0", "1 000", "95.493"}, {"10", "1000", "95.493"}, {}},
    ActionCase{"TwistAngle_angle", 2, {"", "1000", "80000", "10", "100"}, {".7162", "1000", "80000", "10", "100"}, {}},
    ActionCase{"TwistAngle_modulus", 2, {".7162", "1000", "", "10", "100"}, {".7162", "1000", "79999.6921", "10", "100"}, {}},
    ActionCase{"TwistAngle_length", 2, {".7162", "", "80000", "10", "100"}, {".7162", "1000.0038", "80000", "10", "100"}, {}},
    ActionCase{"TwistAngle_inertia_in_cm4", 2, {".7162", "1000", "80000", "0", "100"}, {".7162", "1000", "80000", "10", "100"}, {}},
    ActionCase{"TwistAngle_torque", 2, {".7162", "1000", "80000", "10", ""}, {".7162", "1000", "80000", "10", "100.0004"}, {}},
    ActionCase{"Rectangle_stress_and_section", 3, {"100", "50", "1000", "", "", "", "old", "old"},
               {"100", "50", "1000", "16.2146", "", "", "61.6729", "286.0938"}, {}},
    ActionCase{"Rectangle_torque", 3, {"100", "50", "", "50"}, {"100", "50", "3083.6452", "50", "", "", "61.6729", "286.0938"}, {}},
    ActionCase{"Rectangle_height_below_width_is_exchanged", 3, {"50", "100", "", "50"}, {"100", "50", "", "50"},
               {{kMsgSwapSides, "Korrektur"}}, stopped},
    ActionCase{"Rectangle_height_search", 3, {"", "30", "5000", "50"}, {"352.0993", "30", "5000", "50", "", "", "100", "299.8794"}, {}},
    ActionCase{"Rectangle_width_too_large_retries_as_height", 3, {"30", "", "5000", "50"},
               {"352.0993", "30", "5000", "50", "", "", "100", "299.8794"}, {retry}},
    ActionCase{"Rectangle_height_too_small_retries_as_width", 3, {"", "100", "5000", "50"},
               {"100", "65.874", "5000", "50", "", "", "100", "563.5526"}, {retry}},
    ActionCase{"Rectangle_both_passes_fail", 3, {"10", "", "1000000", ".001"}, {"", "10", "1000000", ".001"},
               {retry, {kMsgWidthFailed, "Abbruch"}}, stopped},
    ActionCase{"Rectangle_negative_side_computes_nothing", 3, {"-5", " 50", "100", "50"},
               {"-5", "50", "100", "50", "", "", "0", "0"}, {}},
    ActionCase{"Solid_diameter", 4, {"", "50", "100"}, {"21.677", "50", "100", "", "", "", "2", "2.1677"}, {}},
    ActionCase{"Solid_negative_diameter_keeps_results", 4, {"-1", "50", "100", "", "", "", " 7", "8"},
               {"-1", "50", "100", "", "", "", "7", "8"}, {}},
    ActionCase{"Hollow_stress", 5, {"50", "40", "2000", ""}, {"50", "40", "2000", "138.0205", "", "", "14.4906", "36.2265"}, {}},
    ActionCase{"Hollow_bore", 5, {"60", "", "2000", "60"}, {"60", "40.8112", "2000", "60", "", "", "33.3334", "100.0001"}, {}},
    ActionCase{"Hollow_no_bore_fits", 5, {"50", "", "2000", "60"}, {"50", "", "2000", "60"},
               {{kMsgNoBoreFits, "Error"}}, stopped},
    ActionCase{"Hollow_bore_equal_to_outer_diameter", 5, {"40", "40", "", "60"}, {"40", "40", "", "60"},
               {{kMsgBoreTooLarge, "Abbruch"}}, stopped},
    ActionCase{"Hollow_outer_diameter", 5, {"", "40", "100", "60"}, {"41.3043", "40", "100", "60", "", "", "1.6666", "3.4419"}, {}},
    ActionCase{"Hollow_outer_diameter_close_to_the_bore", 5, {"", "40", "20", "60"},
               {"40.2644", "40", "20", "60", "", "", ".3334", ".6711"}, {}},
    ActionCase{"Hollow_outer_diameter_out_of_range", 5, {"", "1", "100000000", "60"}, {"", "1", "100000000", "60"},
               {{kMsgNoOuterDiameter, "Error"}}, stopped},
    ActionCase{"Two_missing", 4, {"", "50", ""}, {"", "50", ""}, {incomplete}, stopped},
    ActionCase{"Negative_and_empty_are_two_missing", 1, {"-3", "1000", "0"}, {"-3", "1000", "0"}, {incomplete}, stopped},
    ActionCase{"None_missing", 1, {"10", "1000", "95"}, {"10", "1000", "95"}, {{kMsgNothingMissing, "Abbruch"}}, stopped},
    ActionCase{"Hidden_rows_do_not_count", 1, {"10", "", "95.493", "", "", "", "", ""}, {"10", "999.9996", "95.493"}, {}},
    ActionCase{"Result_beyond_doubles_leaves_rows", 1, {"1E300", "1E-300", ""}, {"1E300", "1E-300", ""},
               {{kMsgNotFinite, "Error"}}, TorsionOutcome::Failed},
    ActionCase{"Section_beyond_doubles_leaves_rows", 4, {"1E200", "", "1"}, {"1E200", "", "1"},
               {{kMsgNotFinite, "Error"}}, TorsionOutcome::Failed}
), [](const testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(TorsionAction, ExchangesShowBeforeTheirMessages) {
    // With height 50 below width 100, the sides are exchanged before the correction message, so
    // the host already sees "100" in row 0.
    RecordingHost host;
    TorsionRows rows = {"50", "100", "", "50"};
    TorsionAction(3, rows, host).run();
    ASSERT_EQ(host.rowsAtMessage.size(), 1u);
    EXPECT_EQ(host.rowsAtMessage[0][0], "100"); // exchanged before the message

    // When a width search fails and is retried as a height search, the message comes while row 0
    // still holds "30". The exchange only follows it.
    RecordingHost retrying;
    rows = {"30", "", "5000", "50"};
    TorsionAction(3, rows, retrying).run();
    ASSERT_EQ(retrying.rowsAtMessage.size(), 1u);
    EXPECT_EQ(retrying.rowsAtMessage[0][0], "30"); // exchanged only after the message
}

// Without rounding, the action fails and leaves every row as it was, the result rows "x" and "y"
// included. It shows no message of its own.
TEST(TorsionAction, WithoutRoundingTheRowsStay) {
    RecordingHost host;
    host.roundingAvailable = false;
    TorsionRows rows = {"50", "40", "2000", "", "", "", "x", "y"};
    const TorsionRows before = rows;
    EXPECT_EQ(TorsionAction(5, rows, host).run(), TorsionOutcome::Failed);
    EXPECT_EQ(rows, before);
    EXPECT_TRUE(host.messages.empty()); // the host reports a missing rounding itself
}

// A negative-zero section value must be shown as "0" in both result rows, with no minus sign, and
// the action still counts as Computed.
TEST(TorsionAction, NoResultIsNegativeZero) {
    RecordingHost host;
    TorsionRows rows = {"-.00001", "50", "100", "50"}; // It = 50^3 · (0 · -0.00001) = -0
    EXPECT_EQ(TorsionAction(3, rows, host).run(), TorsionOutcome::Computed);
    EXPECT_EQ(rows[6], "0");
    EXPECT_EQ(rows[7], "0");
}

} // namespace
