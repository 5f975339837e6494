// The point-load and line-load tables: one correction per press, then the checks.
#include "beam_uniaxial/core/load_tables.h"

#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

// Starts from a value-initialised table and writes each listed text into its cell, so unlisted
// cells keep their default. For example, rows<P>({{0, "500"}, {1, "0"}}) sets only cells 0 and 1.
// If an index is listed twice, the later text wins.
template <typename Texts> Texts rows(std::initializer_list<std::pair<int, const char*>> cells) {
    Texts t{};
    for (const auto& [i, text] : cells)
        t[i] = text;
    return t;
}

// One case of a single press of PointLoadTableOk: the table before the press, the one notice it
// must give (or none), and the table after the press.
struct PointCase {
    const char* name;
    PointLoadTexts before;
    const char* notice; // nullptr: accepted
    // Expected notice style: the correction cases below use 64 and the error cases use 0.
    int style;
    const char* title;
    // In every rejected case this equals before, so an error leaves the texts as they were typed.
    PointLoadTexts after;
};

class PointLoadTableTest : public testing::TestWithParam<PointCase> {};

// The 1000 is the bound that the cases' distances are measured against: BeyondL's 1001 is
// rejected, and the accepted case's 1000 is not.
TEST_P(PointLoadTableTest, OnePress) {
    const PointCase& c = GetParam();
    PointLoadTexts f = c.before;
    const TableOkResult r = PointLoadTableOk(f, 1000);
    // The table is compared first, so a wrong correction shows even when the accept flag is right.
    EXPECT_EQ(f, c.after);
    // Accepting and giving a notice exclude each other: a press that corrects something is not
    // accepted, and pressUntilAccepted relies on that.
    EXPECT_EQ(r.accept, c.notice == nullptr);
    if (!c.notice) {
        EXPECT_TRUE(r.notices.empty());
        return;
    }
    // An ASSERT rather than an EXPECT, so that notices[0] is never read from an empty list.
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_EQ(r.notices[0], (Notice{c.notice, c.title, c.style}));
}

using P = PointLoadTexts;
const char* const kPointTitle = "Einzelkräfte";

// Each row takes two cells, the force at 2n-2 and its distance at 2n-1. So in BeyondL, row 3 is
// cells 4 and 5, with distance 1001 > 1000. In RowsMovedUp, row 5 (cells 8 and 9) becomes row 2
// (cells 2 and 3). A negative force and a distance of exactly 1000 are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointLoadTableTest,
    testing::Values(
        PointCase{"Empty", P{}, nullptr, 0, nullptr, P{}},
        PointCase{"DistanceCompleted", rows<P>({{0, "500"}}), "Abstandsangabe für Kraft ergänzt (d=0) !", 64,
                  kPointTitle, rows<P>({{0, "500"}, {1, "0"}})},
        PointCase{"DistanceWithoutForce", rows<P>({{2, ""}, {3, "300"}}),
                  "Abstand für nicht vorhandene Einzelkraft (F=0) gelöscht !", 64, kPointTitle, P{}},
        PointCase{"ZeroForce", rows<P>({{4, "0"}}), "Eingabe F=0 gelöscht !", 64, kPointTitle, P{}},
        PointCase{"RowsMovedUp", rows<P>({{0, "1"}, {1, "10"}, {8, "5"}, {9, "50"}}),
                  "Einzelkräfte sortiert !", 64, kPointTitle,
                  rows<P>({{0, "1"}, {1, "10"}, {2, "5"}, {3, "50"}})},
        PointCase{"NegativeForceAndEndsAccepted", rows<P>({{0, "-5"}, {1, "1000"}, {2, "7"}, {3, "0"}}),
                  nullptr, 0, nullptr, rows<P>({{0, "-5"}, {1, "1000"}, {2, "7"}, {3, "0"}})},
        PointCase{"BeyondL", rows<P>({{0, "1"}, {1, "1"}, {2, "1"}, {3, "2"}, {4, "1"}, {5, "1001"}}),
                  "Einzelkraft 3 ist außerhalb des Trägers (d>l) !", 0, "Error - Einzelkräfte:",
                  rows<P>({{0, "1"}, {1, "1"}, {2, "1"}, {3, "2"}, {4, "1"}, {5, "1001"}})},
        PointCase{"Negative", rows<P>({{0, "1"}, {1, "-1"}}),
                  "Einzelkraft 1 ist außerhalb des Trägers (d<0) !", 0,
                  "Error - Einzelkrafte:", rows<P>({{0, "1"}, {1, "-1"}})}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// Presses "Ok" until the table is accepted; the notices of every press.
template <typename Texts, typename Ok> std::vector<std::string> pressUntilAccepted(Texts& t, Ok ok) {
    std::vector<std::string> shown;
    // Capping at ten presses ends the loop even when the function never accepts, and the marker
    // added below then makes the comparison fail visibly.
    for (int press = 0; press < 10; ++press) {
        const TableOkResult r = ok(t, 1000);
        for (const Notice& n : r.notices)
            shown.push_back(n.text);
        // An accepting press returns before the marker, so a clean acceptance adds nothing after
        // its notices.
        if (r.accept) return shown;
        // A rejection without any notice is recorded as a marker, so it appears in the compared
        // list.
        if (r.notices.empty()) shown.push_back("(no notice)");
    }
    shown.push_back("(never accepted)");
    return shown;
}

TEST(PointLoadTableTest, EveryCorrectionTakesItsOwnPress) {
    // Press 1 completes row 1's distance with "0". Press 2 deletes row 2's distance, which has no
    // force. Press 3 deletes row 3's zero force. Press 4 moves row 5 up to row 2. Press 5 accepts.
    P f = rows<P>({{0, "500"}, {3, "300"}, {4, "0"}, {8, "7"}, {9, "900"}});
    EXPECT_EQ(pressUntilAccepted(f, PointLoadTableOk),
              (std::vector<std::string>{"Abstandsangabe für Kraft ergänzt (d=0) !",
                                        "Abstand für nicht vorhandene Einzelkraft (F=0) gelöscht !",
                                        "Eingabe F=0 gelöscht !", "Einzelkräfte sortiert !"}));
    // Row 1 with its completed distance, and the old row 5 now in row 2; the deleted cells are
    // empty again.
    EXPECT_EQ(f, rows<P>({{0, "500"}, {1, "0"}, {2, "7"}, {3, "900"}}));
}

// Unlike PointCase there is no title field, because OnePress derives the title from the style.
struct LineCase {
    const char* name;
    LineLoadTexts before;
    const char* notice; // nullptr: accepted
    int style;
    LineLoadTexts after;
};

class LineLoadTableTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineLoadTableTest, OnePress) {
    const LineCase& c = GetParam();
    LineLoadTexts q = c.before;
    const TableOkResult r = LineLoadTableOk(q, 1000);
    EXPECT_EQ(q, c.after);
    EXPECT_EQ(r.accept, c.notice == nullptr);
    if (!c.notice) {
        EXPECT_TRUE(r.notices.empty());
        return;
    }
    ASSERT_EQ(r.notices.size(), 1u);
    // Style 64 expects the plain title and any other style the error title. The case table
    // therefore only has to give 64 or 0.
    EXPECT_EQ(r.notices[0],
              (Notice{c.notice, c.style == 64 ? "Streckenlasten" : "Error - Streckenlasten:", c.style}));
}

using Q = LineLoadTexts;

// Each row takes four cells: q1, q2, ql and d. Completed fills q2 and d with "0" when q1 and ql
// are given. RowsMovedUp moves row 4 (cells 12 to 15) to row 2. In BeyondTheLeftEnd, row 2 has ql
// + d = 300 + 701 = 1001 and is rejected, whereas 300 + 700 = 1000 in ExactlyToTheLeftEnd is
// accepted. Opposite signs of q1 and q2 are rejected, but both negative is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineLoadTableTest,
    testing::Values(
        LineCase{"Empty", Q{}, nullptr, 0, Q{}},
        LineCase{"NoIntensity", rows<Q>({{2, "1000"}, {3, "500"}}),
                 "Keine Lastgröße (q1=0 und q2=0)! Restdaten im Feld gelöscht. ", 64, Q{}},
        LineCase{"IntensityTypedAsZero", rows<Q>({{0, "0"}}), "Leerfeld mit 0 gelöscht !", 64, Q{}},
        LineCase{"NoLength", rows<Q>({{0, "2"}, {1, "2"}}),
                 "Streckenlast mit ql=0 gelöscht - Keine Lastgröße !", 64, Q{}},
        LineCase{
            "RowsMovedUp",
            rows<Q>({{0, "1"}, {1, "1"}, {2, "1"}, {3, "1"}, {12, "2"}, {13, "2"}, {14, "2"}, {15, "2"}}),
            "Streckenlasten sortiert !", 64,
            rows<Q>({{0, "1"}, {1, "1"}, {2, "1"}, {3, "1"}, {4, "2"}, {5, "2"}, {6, "2"}, {7, "2"}})},
        LineCase{"Completed", rows<Q>({{0, "2"}, {2, "1000"}}), "Angaben zu Streckenlasten ergänzt !", 64,
                 rows<Q>({{0, "2"}, {1, "0"}, {2, "1000"}, {3, "0"}})},
        LineCase{"TriangleAccepted", rows<Q>({{0, "2"}, {1, "0"}, {2, "1000"}, {3, "0"}}), nullptr, 0,
                 rows<Q>({{0, "2"}, {1, "0"}, {2, "1000"}, {3, "0"}})},
        LineCase{"OppositeSigns", rows<Q>({{0, "2"}, {1, "-1"}, {2, "10"}, {3, "0"}}),
                 "Streckenlast (Nr.1) - Unterschiedliches Vorzeichen nicht möglich !", 0,
                 rows<Q>({{0, "2"}, {1, "-1"}, {2, "10"}, {3, "0"}})},
        LineCase{"BothNegativeAccepted", rows<Q>({{0, "-2"}, {1, "-1"}, {2, "10"}, {3, "0"}}), nullptr, 0,
                 rows<Q>({{0, "-2"}, {1, "-1"}, {2, "10"}, {3, "0"}})},
        LineCase{"NegativeLength", rows<Q>({{0, "1"}, {1, "1"}, {2, "-10"}, {3, "50"}}),
                 "Negative Längenbeschreibung (ql1) nicht möglich !", 0,
                 rows<Q>({{0, "1"}, {1, "1"}, {2, "-10"}, {3, "50"}})},
        LineCase{"NegativeDistance", rows<Q>({{0, "1"}, {1, "1"}, {2, "10"}, {3, "-1"}}),
                 "Negative Längenbeschreibung (d1) nicht möglich !", 0,
                 rows<Q>({{0, "1"}, {1, "1"}, {2, "10"}, {3, "-1"}})},
        LineCase{"ExactlyToTheLeftEnd", rows<Q>({{0, "1"}, {1, "1"}, {2, "300"}, {3, "700"}}), nullptr, 0,
                 rows<Q>({{0, "1"}, {1, "1"}, {2, "300"}, {3, "700"}})},
        LineCase{
            "BeyondTheLeftEnd",
            rows<Q>({{0, "1"}, {1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "300"}, {7, "701"}}),
            "Streckenlast 2 ist außerhalb der Trägers !", 0,
            rows<Q>({{0, "1"}, {1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "300"}, {7, "701"}})}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Row 6 (cells 20 to 23) is corrected after the three deletions. It is first moved up to row 1,
// and only on the next press is its q2 filled in, so the fill lands in cell 1.
TEST(LineLoadTableTest, EveryCorrectionTakesItsOwnPress) {
    Q q = rows<Q>({{2, "100"}, // row 1: pass A
                   {4, "0"},   // row 2: pass B
                   {8, "3"},
                   {9, "3"}, // row 3: pass C
                   {20, "5"},
                   {22, "200"},
                   {23, "100"}}); // row 6: moved up, then q2 completed
    // Five correcting presses, each with one notice in this order, and a sixth press that accepts.
    EXPECT_EQ(pressUntilAccepted(q, LineLoadTableOk),
              (std::vector<std::string>{"Keine Lastgröße (q1=0 und q2=0)! Restdaten im Feld gelöscht. ",
                                        "Leerfeld mit 0 gelöscht !",
                                        "Streckenlast mit ql=0 gelöscht - Keine Lastgröße !",
                                        "Streckenlasten sortiert !", "Angaben zu Streckenlasten ergänzt !"}));
    EXPECT_EQ(q, rows<Q>({{0, "5"}, {1, "0"}, {2, "200"}, {3, "100"}}));
}

} // namespace
} // namespace kovalt::zazidid
