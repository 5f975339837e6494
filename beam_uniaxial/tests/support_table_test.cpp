// The support table: range check, gap closing, sorting, duplicates and the end buttons.
#include "beam_uniaxial/core/support_table.h"

#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

SupportTexts fields(std::initializer_list<const char*> texts) {
    SupportTexts fi{};
    size_t i = 0;
    for (const char* t : texts)
        fi[i++] = t;
    return fi;
}

const Notice kReordered{"Reihenfolge geändert!", "Trägerstützen:", 0};
const Notice kDuplicate{"Lösche doppelt definierte Stütze !", "Trägerstützen:", 0};
const Notice kFull{"Tabelle voll - Eintrag nicht möglich !", "Trägerstützen:", 0};

struct OkCase {
    const char* name;
    SupportTexts before;
    std::vector<Notice> notices;
    bool accept;
    SupportTexts after;
};

class SupportTableOkTest : public testing::TestWithParam<OkCase> {};

TEST_P(SupportTableOkTest, OnePress) {
    const OkCase& c = GetParam();
    SupportTexts fi = c.before;
    // The second argument is the beam length l that positions are checked against: "EndsAreInside"
    // shows that 0 and 6000 both pass, and "BeyondLBeforeTheSort" shows that 6000.5 fails.
    const TableOkResult result = SupportTableOk(fi, 6000);
    EXPECT_EQ(result.notices, c.notices);
    EXPECT_EQ(result.accept, c.accept);
    EXPECT_EQ(fi, c.after);
}

// accept is true only when the press left the table unchanged. "SortedWithoutMessage" is sorted
// into descending order with no notice, yet it is not accepted. Duplicates are compared by value,
// so "1000.0" matches "1000", and the later slot is emptied. Blanks are stripped from "1 500" and
// the table still passes. The range check runs before any sort and leaves the table as typed. A
// letter names a slot's position, not its count among filled slots, which is why the second slot
// is B even when the first is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupportTableOkTest,
    testing::Values(
        OkCase{"EmptyTableIsAccepted", fields({}), {}, true, fields({})},
        OkCase{"GapClosedThenSorted",
               fields({"3000", "", "5000"}),
               {kReordered},
               false,
               fields({"5000", "3000"})},
        OkCase{"SortedWithoutMessage", fields({"2000", "4000"}), {}, false, fields({"4000", "2000"})},
        OkCase{"SortedTableIsAccepted", fields({"4000", "2000"}), {}, true, fields({"4000", "2000"})},
        OkCase{
            "DuplicateValueOtherText", fields({"1000", "1000.0"}), {kDuplicate}, false, fields({"1000", ""})},
        OkCase{"BlanksRemovedAndAccepted", fields({"1 500", "0"}), {}, true, fields({"1500", "0"})},
        OkCase{"EndsAreInside", fields({"6000", "0"}), {}, true, fields({"6000", "0"})},
        OkCase{"NegativeNamesItsLetter",
               fields({"5000", "4000", "-5"}),
               {{"Stütze C ist außerhalb der Trägers (x<0) !", "Error - Trägerstützen:", 0}},
               false,
               fields({"5000", "4000", "-5"})},
        OkCase{"BeyondLBeforeTheSort",
               fields({"", "6000.5"}),
               {{"Stütze B ist außerhalb der Trägers (x>l) !", "Error - Trägerstützen:", 0}},
               false,
               fields({"", "6000.5"})},
        OkCase{"TwoDuplicatesTwoMessages",
               fields({"7", "7", "7", "1"}),
               {kDuplicate, kDuplicate},
               false,
               fields({"7", "1", "", ""})}),
    [](const testing::TestParamInfo<OkCase>& info) { return std::string(info.param.name); });

// The first call empties the second "5" but leaves the "0" behind the gap. Only a second call
// closes that gap, and it reports the reordering.
TEST(SortSupportsTest, AZeroLeftBehindADeletedDuplicateIsMovedUpNextTime) {
    SupportTexts fi = fields({"5", "5", "0"});
    std::vector<Notice> notices;
    EXPECT_TRUE(SortSupports(fi, notices));
    EXPECT_EQ(fi, fields({"5", "", "0"}));
    // The vector is cleared here so that the comparison below sees only the second call's notices.
    notices.clear();
    EXPECT_TRUE(SortSupports(fi, notices));
    EXPECT_EQ(notices, std::vector<Notice>{kReordered});
    EXPECT_EQ(fi, fields({"5", "0"}));
}

// The length text goes in exactly as passed, so "6000.50" is not reformatted, and it lands in the
// first slot ahead of "2000". The repeat call finds a support at x=L by value, reports it, and
// tidies nothing.
TEST(AddSupportTest, LeftEndTakesTheLengthTextAsTyped) {
    SupportTexts fi = fields({"2000"});
    AddSupportResult r = AddSupportAtLeftEnd(fi, 6000.5, 0, "6000.50");
    EXPECT_TRUE(r.tidied);
    EXPECT_TRUE(r.notices.empty());
    EXPECT_EQ(fi, fields({"6000.50", "2000"}));
    r = AddSupportAtLeftEnd(fi, 6000.5, 0, "6000.50");
    EXPECT_FALSE(r.tidied);
    EXPECT_EQ(r.notices, (std::vector<Notice>{
                             {"An Position x=L befindet sich bereits eine Stütze !", "Trägerstützen:", 0}}));
}

// Both calls get 1 as their clamp argument. The left-end call only reports. The right-end call
// reports too, but still closes the gap in front of "3000", so kReordered follows its own message.
TEST(AddSupportTest, ClampedEnds) {
    SupportTexts fi = fields({"", "3000"});
    AddSupportResult r = AddSupportAtLeftEnd(fi, 6000, 1, "6000");
    EXPECT_FALSE(r.tidied); // only the message
    EXPECT_EQ(r.notices.at(0).text,
              "An Position x=l befindet sich bereits eine Lagerung (Einspannung links) !");
    EXPECT_EQ(fi, fields({"", "3000"}));
    r = AddSupportAtRightEnd(fi, 1);
    EXPECT_TRUE(r.tidied); // the table is still tidied
    EXPECT_EQ(r.notices, (std::vector<Notice>{
                             {"An Position x=0 befindet sich bereits eine Lagerung (Einspannung rechts) !",
                              "Trägerstützen:", 0},
                             kReordered}));
    EXPECT_EQ(fi, fields({"3000"}));
}

// Adding at the right end puts "0" in the first slot and moves "-5" to the last of the ten slots.
// A second add finds the 0 and refuses. The later range check then names that last slot J.
TEST(AddSupportTest, RightEndAddsZeroOnce) {
    SupportTexts fi = fields({"-5"});
    AddSupportResult r = AddSupportAtRightEnd(fi, 0);
    EXPECT_TRUE(r.tidied);
    EXPECT_TRUE(r.notices.empty());
    EXPECT_EQ(fi, fields({"0", "", "", "", "", "", "", "", "", "-5"}));
    r = AddSupportAtRightEnd(fi, 0);
    EXPECT_FALSE(r.tidied);
    EXPECT_EQ(r.notices.at(0).text, "An Position x=0 befindet sich bereits eine Stütze !");
    EXPECT_EQ(SupportTableOk(fi, 6000).notices.at(0).text, "Stütze J ist außerhalb der Trägers (x<0) !");
}

// With all ten slots filled, nothing is added and kFull is given. The table is still sorted into
// descending order, so tidied is true.
TEST(AddSupportTest, FullTableSaysSoAndIsSortedAnyway) {
    SupportTexts fi = fields({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    const AddSupportResult r = AddSupportAtRightEnd(fi, 0);
    EXPECT_EQ(r.notices, std::vector<Notice>{kFull});
    EXPECT_TRUE(r.tidied);
    EXPECT_EQ(fi, fields({"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
}

} // namespace
} // namespace kovalt::zazidid
