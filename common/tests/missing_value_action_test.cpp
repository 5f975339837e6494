// The frame of the "one missing value" action on a small case: the area A = a · b of a rectangle
// in rows 0..2, with row 3 shown but not counted and row 4 hidden. The count and its two messages,
// the rounded result, the tidying of the shown rows, and rows left as they were on failure.
#include "common/core/missing_value_action.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>

namespace kovalt {
namespace {

using Rows = std::array<std::string, 5>;

class RecordingHost : public MissingValueHost {
  public:
    bool roundingAvailable = true;
    std::vector<Notice> notices;

    bool round(double& value, int16_t digits) override {
        if (!roundingAvailable) return false;
        value = std::round(value * std::pow(10.0, digits)) / std::pow(10.0, digits);
        return true;
    }
    void message(const Notice& notice, std::span<const std::string>) override { notices.push_back(notice); }
};

// The blocks of the rectangle: each runs only when its target reads exactly 0.
MissingValueOutcome runRectangle(Rows& rows, MissingValueHost& host) {
    MissingValueAction action(rows, host);
    const int counted[] = {0, 1, 2}, tidied[] = {0, 1, 2, 3};
    return action.run(counted, tidied, [&] {
        double a = action.value(0), b = action.value(1), area = action.value(2);
        if (area == 0) {
            area = a * b;
            return action.show(2, area);
        }
        if (b == 0) {
            b = area / a;
            return action.show(1, b);
        }
        if (a == 0) {
            a = area / b;
            return action.show(0, a);
        }
        return MissingValueAction::Step::Go;
    });
}

struct FrameCase {
    const char* name;
    Rows rows;
    Rows expected;
    std::vector<Notice> notices;
    MissingValueOutcome outcome = MissingValueOutcome::Computed;
};

void PrintTo(const FrameCase& c, std::ostream* out) {
    *out << c.name;
}

const Notice incomplete{kMsgIncomplete, "Error", kMsgCritical};
const Notice nothingMissing{kMsgNothingMissing, "Abbruch", kMsgCritical};
const Notice notFinite{kMsgNotFinite, "Error", kMsgCritical};
constexpr auto stopped = MissingValueOutcome::Stopped;

class MissingValueFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(MissingValueFrame, RowsAndMessages) {
    const FrameCase& c = GetParam();
    Rows rows = c.rows;
    RecordingHost host;
    EXPECT_EQ(runRectangle(rows, host), c.outcome);
    EXPECT_EQ(rows, c.expected);
    EXPECT_EQ(host.notices, c.notices);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MissingValueFrame, testing::Values(
    FrameCase{"AreaRoundedToFourPlaces", {"1.5", "2.22222", "", "x 1", "y 2"}, {"1.5", "2.22222", "3.3333", "x1", "y 2"}, {}},
    FrameCase{"SideFromArea_ShownRowsLoseBlanks", {" 2", "", "1 0", " ", " "}, {"2", "5", "10", "", " "}, {}},
    FrameCase{"TwoMissing", {"", "2", "", " a", ""}, {"", "2", "", " a", ""}, {incomplete}, stopped},
    FrameCase{"ZeroAndNegativeCountAsMissing", {"0", "-2", "4", "", ""}, {"0", "-2", "4", "", ""}, {incomplete}, stopped},
    FrameCase{"NoneMissing", {"1", "2", "2 ", "", ""}, {"1", "2", "2 ", "", ""}, {nothingMissing}, stopped},
    FrameCase{"UncountedRowsDoNotCount", {"1", "2", "", "", ""}, {"1", "2", "2", "", ""}, {}},
    FrameCase{"NegativeMissingComputesNothingButTidies", {"-1", " 2", "4", "", ""}, {"-1", "2", "4", "", ""}, {}},
    FrameCase{"ResultBeyondDoublesLeavesTheRows", {"1E300", "1E300", "", " z", ""}, {"1E300", "1E300", "", " z", ""},
              {notFinite}, MissingValueOutcome::Failed}
), [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(MissingValueFrameTest, WithoutRoundingTheRowsStay) {
    RecordingHost host;
    host.roundingAvailable = false;
    Rows rows = {"2", " 3", "", "", ""};
    const Rows before = rows;
    EXPECT_EQ(runRectangle(rows, host), MissingValueOutcome::Failed);
    EXPECT_EQ(rows, before);
    EXPECT_TRUE(host.notices.empty()); // the host reports a missing rounding itself
}

} // namespace
} // namespace kovalt
