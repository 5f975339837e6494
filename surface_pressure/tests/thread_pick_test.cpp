// The thread tables and their pick: every row's code, and P, d2 and H1 of all 46 rows against the
// thread formulas (DIN 13: d2 = d - 0.6495 P, H1 = 0.5413 P; DIN 103: d2 = d - P/2, H1 = P/2)
// computed here from the designation of the row.
#include "rounding_rule.h"
#include "surface_pressure/core/thread_pick.h"
#include "surface_pressure/core/thread_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <sstream>

using namespace kovalt::dorna;

namespace {

bool SuiteRounding(double& value, int16_t digits) {
    value = kovalt::RoundDecimal(value, digits);
    return true;
}

ContactRows ThreadCaseRows() {
    ContactRows rows;
    rows[0] = "5000";
    rows[1] = "9";
    rows[2] = "9";
    rows[3] = "12";
    rows[4] = "9";
    rows[kPressureRow] = "";
    return rows;
}

struct PickCase {
    const char* name;
    ThreadKind kind;
    int position;
    std::string P, d2, H1;
};

void PrintTo(const PickCase& c, std::ostream* out) {
    *out << c.name;
}

class PickTable : public testing::TestWithParam<PickCase> {};

TEST_P(PickTable, WritesPitchDiameterAndDepthKeepsTheRest) {
    const PickCase& c = GetParam();
    const std::string_view row = c.kind == ThreadKind::Iso
                                     ? IsoThreadTable()[static_cast<size_t>(c.position)]
                                     : TrapezoidThreadTable()[static_cast<size_t>(c.position)];
    const ContactRows before = ThreadCaseRows();
    ContactRows expected = before;
    expected[4] = c.P;
    expected[2] = c.d2;
    expected[1] = c.H1;
    EXPECT_EQ(PickThreadRow(row, c.kind, before, SuiteRounding), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PickTable,
    testing::Values(PickCase{"M12", ThreadKind::Iso, 8, " 1.75", " 10.863", " .9473"},
                    PickCase{"M1_first_row", ThreadKind::Iso, 0, " .25", " .838", " .1353"},
                    PickCase{"M10", ThreadKind::Iso, 7, " 1.5", " 9.026", " .812"},
                    PickCase{"Tr8x1_5_first_row", ThreadKind::Trapezoid, 0, " 1.5", " 7.25", " .75"},
                    PickCase{"Tr20x4", ThreadKind::Trapezoid, 4, " 4", " 18", " 2"}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// The coarse pitches of DIN 13 for M1 .. M64, in the order of the list.
constexpr double kIsoPitches[kIsoThreadRows] = {.25, .4,  .5, .7,  .8, 1,   1.25, 1.5, 1.75,
                                                2,   2.5, 3,  3.5, 4,  4.5, 5,    5.5, 6};

// A value kept in single precision and rounded to the places: a whole number of units of the last
// place, within half a unit of the exact value (an exact half, as 0.5413 * 0.5, may go either way
// once the value is held as a single).
void ExpectRounded(float shown, double exact, int digits) {
    const double unit = std::pow(10.0, -digits);
    constexpr double kSingle = 1e-6; // relative precision of a single, with room
    const double slack = kSingle * std::max(1.0, std::fabs(exact));
    EXPECT_NEAR(shown, exact, unit / 2 + slack);
    EXPECT_NEAR(shown / unit, std::round(shown / unit), slack / unit);
}

// d (and for trapezoidal threads P) as the designation names them: "M 12", "Tr  20 x 4".
void Designation(std::string_view row, double& d, double& P) {
    std::istringstream in(std::string(row.substr(13, 28)));
    std::string word, times;
    in >> word >> d;
    if (word == "Tr") in >> times >> P;
}

void CheckTable(std::span<const std::string_view> table, ThreadKind kind) {
    const bool iso = kind == ThreadKind::Iso;
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(std::string(table[i]));
        EXPECT_EQ(table[i].size(), static_cast<size_t>(kThreadRowLength));
        double d = 0, P = iso ? kIsoPitches[i] : 0;
        Designation(table[i], d, P);
        EXPECT_DOUBLE_EQ(ThreadCode(table[i]), 100 * d + P);
        const auto t = ThreadValuesOfCode(ThreadCode(table[i]), kind, SuiteRounding);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->d, static_cast<float>(d));
        EXPECT_EQ(t->P, static_cast<float>(P));
        ExpectRounded(t->d2, iso ? d - 0.6495 * P : d - P / 2, 3);
        ExpectRounded(t->H1, iso ? 0.5413 * P : P / 2, 4);
    }
}

TEST(ThreadTables, IsoRowsGiveTheirDiametersAndDepths) {
    ASSERT_EQ(IsoThreadTable().size(), 18u);
    CheckTable(IsoThreadTable(), ThreadKind::Iso);
}

TEST(ThreadTables, TrapezoidRowsGiveTheirDiametersAndDepths) {
    ASSERT_EQ(TrapezoidThreadTable().size(), 28u);
    CheckTable(TrapezoidThreadTable(), ThreadKind::Trapezoid);
}

TEST(ThreadTables, FirstRowsCarryTheGroupTitleAndTheCodeWord) {
    EXPECT_EQ(IsoThreadTable()[0].substr(0, 13), "Metrisches   ");
    EXPECT_NE(IsoThreadTable()[0].find("Kennzahl:"), std::string_view::npos);
    EXPECT_EQ(TrapezoidThreadTable()[3].substr(0, 13), "(DIN 103)    ");
    EXPECT_NE(TrapezoidThreadTable()[0].find("Kennzahl:"), std::string_view::npos);
}

TEST(ThreadPick, RowWithoutCodeChangesNothing) {
    const ContactRows rows = ThreadCaseRows();
    EXPECT_EQ(PickThreadRow("              M 12", ThreadKind::Iso, rows, SuiteRounding), rows);
    EXPECT_EQ(PickThreadRow(std::string(49, ' '), ThreadKind::Iso, rows, SuiteRounding), rows);
    EXPECT_EQ(
        PickThreadRow(IsoThreadTable()[8], ThreadKind::Iso, rows, [](double&, int16_t) { return false; }),
        rows);
}

TEST(ThreadPick, PlacesOfTheRoundings) {
    std::vector<int> places;
    ThreadValuesOfCode(1201.75, ThreadKind::Iso, [&](double& v, int16_t digits) {
        places.push_back(digits);
        return SuiteRounding(v, digits);
    });
    EXPECT_EQ(places, (std::vector<int>{2, 3, 4}));
}

} // namespace
