// The input check on a store of the 60 texts: what each tidying step leaves in the fields, the
// status, the model, and the messages in their order, with their titles and styles.
#include "beam_biaxial/core/input_check.h"

#include <gtest/gtest.h>

#include <map>

namespace kovalt::zwilar {
namespace {

using Texts = std::map<int, std::string>;

} // namespace

// Gives gtest a readable form of a Notice for when the vector comparison fails. It sits outside
// the unnamed namespace because argument-dependent lookup does not look through the
// using-directive that an unnamed namespace implies.
void PrintTo(const Notice& n, std::ostream* os) {
    *os << "{" << n.text << " | " << n.title << " | " << n.style << "}";
}

namespace {

// One parameter row. The test puts before into fresh fields and runs the check once. It then
// compares the status, only the fields listed in after, and the whole notice list.
struct CheckCase {
    // Becomes the test name through the lambda at the end of the instantiation, so it must stay a
    // valid gtest name, made of letters and digits and unique per case.
    const char* name;
    Texts before; ///< fields with text (all others empty)
    Texts after;  ///< fields whose text is checked afterwards ("" = empty)
    // Expected status after the run: 0 in every case where the input went through, and 1 in every
    // case that ends with one of the C notices.
    int16_t status;
    std::vector<Notice> notices; ///< in order
};

// M1 to M4 are the notices of the tidying steps. In the cases they go with status 0 unless a check
// fails afterwards, as in LineLoadOppositeSignsAfterMove, where M4 comes before C10(1).
const Notice M1{"Feld für Kraft und/oder Abstand gelöscht (->F=0) !", "Eingabe von Einzelkräften", 64};
const Notice M2{"Eingabefelder umsortiert !", "Eingabe von Einzelkräften", 64};
const Notice M3{"Streckenlastwerte ohne Bedeutung gelöscht (ql=0 oder q1=0 und q2=0)!", "Eingabe", 16};
const Notice M4{"Eingabefelder für Streckenlast umsortiert !", "Eingabe", 64};
// C1 to C12 are the check notices, and each failing case expects exactly one, so the first failing
// check ends the run. The cases fix the order: point loads before E-Modul, E-Modul before Ix, Ix
// before Iy, and E-Modul before supports.
const Notice C1{"Trägerlänge L fehlt oder fehlerhaft !", "Aktion abgebrochen", 16};
// Row numbers in the notices count from 1, as in YPointLoadNegative, where the second row gives
// C3(2). The two spaces before the number are part of the exactly compared text.
Notice C2(int n) {
    return {"(x-Achse):Einzelkraft  " + std::to_string(n) + " außerhalb des Trägers !", "Aktion abgebrochen",
            16};
}
Notice C3(int n) {
    return {"(y-Achse):Einzelkraft  " + std::to_string(n) + " außerhalb des Trägers !", "Aktion abgebrochen",
            16};
}
const Notice C4{"E-Modul mit negativem Vorzeichen ??", "Aktion abgebrochen", 16};
const Notice C5{"Ix mit negativem Vorzeichen ??", "Aktion abgebrochen", 16};
const Notice C6{"Iy mit negativem Vorzeichen ??", "Aktion abgebrochen", 16};
const Notice C7{"Lager außerhalb des Trägers !", "Lagerung zur x-Achse", 16};
const Notice C8{"Lager außerhalb des Trägers !", "Lagerung zur y-Achse", 16};
// Line-load notices carry an axis title instead of the point-load title. The x-axis sign notice
// names qy1,qy2 and the y-axis one names qx1,qx2.
Notice C9(int n) {
    return {"(x-Achse):Streckenlast  " + std::to_string(n) + " außerhalb des Trägers !",
            "Eingabefehler x-Achse", 16};
}
Notice C10(int n) {
    return {"(x-Achse):Streckenlast  " + std::to_string(n) + " - unterschiedliche Vorzeichen qy1,qy2 !!",
            "Eingabefehler x-Achse", 16};
}
Notice C11(int n) {
    return {"(y-Achse):Streckenlast  " + std::to_string(n) + " außerhalb des Trägers !",
            "Eingabefehler y-Achse", 16};
}
Notice C12(int n) {
    return {"(y-Achse):Streckenlast  " + std::to_string(n) + " - unterschiedliche Vorzeichen qx1,qx2 !!",
            "Eingabefehler y-Achse", 16};
}

constexpr Axis X = Axis::X, Y = Axis::Y;
// F, D and Q take the row counted from 1, the way the notices number rows, and hand row - 1 to the
// zero-based field functions, so F(X, 1) is ForceField(X, 0).
int F(Axis a, int row) {
    return ForceField(a, row - 1);
}
int D(Axis a, int row) {
    return PointDistField(a, row - 1);
}
// The column j stays zero-based. FillsTheModel shows column 1 read into LineLoadQ2X and column 2
// into LineLoadLengthX, and the sign cases compare columns 0 and 1.
int Q(Axis a, int row, int j) {
    return LineLoadField(a, row - 1, j);
}

// Adds the beam length so the length check passes. emplace would leave an entry already in extra
// alone, so the cases pass other lengths through the second argument instead.
Texts beam(Texts extra, const std::string& length = "1000") {
    extra.emplace(kFieldLength, length);
    return extra;
}

class ReadAndCheckInputTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ReadAndCheckInputTest, FieldsStatusAndMessages) {
    const CheckCase& c = GetParam();
    InputFields fields;
    for (const auto& [i, text] : c.before)
        fields[i] = text;
    Model model;
    model.BeamLength = 99; // a value from an earlier run must not survive
    std::vector<Notice> shown;
    // Neither 0 nor 1, so every expected status proves that the call wrote it.
    int16_t status = 7;
    // The sink records each notice in the order it is shown, and the final comparison checks that
    // order as a whole.
    ReadAndCheckInput(
        fields, model, [&](const Notice& n) { shown.push_back(n); }, status);
    EXPECT_EQ(status, c.status);
    // Only the listed fields are compared; the others may change freely, for example rows that a
    // move emptied but the case does not name.
    for (const auto& [i, text] : c.after)
        EXPECT_EQ(fields[i], text) << "field " << i;
    EXPECT_EQ(shown, c.notices);
}

// Worked examples. In RowsTwoAndFiveMoveUp, rows 2 and 5 become rows 1 and 2 and row 5 is emptied,
// with one M2. In NormalForm, " 1000.50" becomes " 1000.5", " 210 000.0 " becomes " 210000", a
// blank support becomes " 0", and "-3" gets no leading space, so a space stands where a minus
// would. In LineLoadToLeftEnd, 100 + 900 fits the length 1000 while 101 + 900 does not. A point
// load at 1000.001 passes but one at 1000.01 fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAndCheckInputTest,
    ::testing::Values(
        // Point-load rows without force.
        CheckCase{"DistanceWithoutForce",
                  beam({{D(X, 1), "500"}}),
                  {{D(X, 1), ""}, {kFieldLength, "1000"}},
                  0,
                  {M1}},
        CheckCase{"ZeroForceWithoutDistance", beam({{F(Y, 2), "0"}}), {{F(Y, 2), ""}}, 0, {M1}},
        CheckCase{"LettersAsForce", beam({{F(X, 3), "abc"}}), {{F(X, 3), ""}}, 0, {M1}},
        CheckCase{"RowsTwoAndFiveMoveUp",
                  beam({{F(X, 2), "10"}, {D(X, 2), "100"}, {F(X, 5), "50"}, {D(X, 5), "500"}}),
                  {{F(X, 1), "10"}, {D(X, 1), "100"}, {F(X, 2), "50"}, {D(X, 2), "500"}, {F(X, 5), ""}},
                  0,
                  {M2}},
        // Line-load rows.
        CheckCase{"LineLoadCompletedSilently",
                  beam({{Q(X, 1, 0), "5"}, {Q(X, 1, 2), "100"}}),
                  {{Q(X, 1, 0), " 5"}, {Q(X, 1, 1), " 0"}, {Q(X, 1, 2), " 100"}, {Q(X, 1, 3), " 0"}},
                  0,
                  {}},
        CheckCase{"LineLoadWithoutLength",
                  beam({{Q(X, 1, 0), "5"}}),
                  {{Q(X, 1, 0), ""}, {Q(X, 1, 1), ""}},
                  0,
                  {M3}},
        CheckCase{"LineLoadOnlyDistance", beam({{Q(Y, 2, 3), "40"}}), {{Q(Y, 2, 3), ""}}, 0, {M3}},
        CheckCase{"LineLoadInRowThreeMovesToRowOne",
                  beam({{Q(Y, 3, 1), "7"}, {Q(Y, 3, 2), "100"}}),
                  {{Q(Y, 1, 0), " 0"},
                   {Q(Y, 1, 1), " 7"},
                   {Q(Y, 1, 2), " 100"},
                   {Q(Y, 1, 3), " 0"},
                   {Q(Y, 3, 1), ""}},
                  0,
                  {M4}},
        CheckCase{"DeletedAndMovedLineLoads",
                  beam({{Q(X, 1, 0), "5"}, {Q(X, 2, 0), "3"}, {Q(X, 2, 2), "10"}}),
                  {{Q(X, 1, 0), " 3"}, {Q(X, 2, 0), ""}},
                  0,
                  {M3, M4}},
        // Normal form and loads at the right end.
        CheckCase{
            "NormalForm",
            beam({{kFieldModulus, " 210 000.0 "}, {SupportField(X, 0), "   "}, {F(Y, 1), "-3"}}, " 1000.50"),
            {{kFieldLength, " 1000.5"},
             {kFieldModulus, " 210000"},
             {SupportField(X, 0), " 0"},
             {F(Y, 1), "-3"},
             {D(Y, 1), " 0"}},
            0,
            {}},
        CheckCase{"FifteenDigitsSurvive",
                  beam({{kFieldModulus, "123456789.012345"}}),
                  {{kFieldModulus, " 123456789.012345"}},
                  0,
                  {}},
        // The checks.
        CheckCase{"LengthEmpty", {}, {}, 1, {C1}},
        CheckCase{"LengthNegative", beam({}, "-5"), {{kFieldLength, "-5"}}, 1, {C1}},
        CheckCase{"PointLoadWithinTolerance", beam({{F(X, 1), "1"}, {D(X, 1), "1000.001"}}), {}, 0, {}},
        CheckCase{"PointLoadBeyondTolerance", beam({{F(X, 1), "1"}, {D(X, 1), "1000.01"}}), {}, 1, {C2(1)}},
        CheckCase{
            "YPointLoadNegative", beam({{F(Y, 1), "1"}, {F(Y, 2), "1"}, {D(Y, 2), "-1"}}), {}, 1, {C3(2)}},
        CheckCase{"ZeroModuliPass", beam({{kFieldModulus, "0"}, {2, "0"}, {31, "0"}}), {}, 0, {}},
        CheckCase{"NegativeModulusFirst", beam({{kFieldModulus, "-1"}, {2, "-1"}, {31, "-1"}}), {}, 1, {C4}},
        CheckCase{"NegativeIx", beam({{2, "-1"}, {31, "-1"}}), {}, 1, {C5}},
        CheckCase{"NegativeIy", beam({{31, "-1"}}), {}, 1, {C6}},
        CheckCase{"PointLoadBeforeModulus",
                  beam({{kFieldModulus, "-1"}, {F(X, 1), "1"}, {F(X, 2), "1"}, {D(X, 2), "2000"}}),
                  {},
                  1,
                  {C2(2)}},
        CheckCase{"SupportAtLengthPasses", beam({{SupportField(X, 0), "1000"}}), {}, 0, {}},
        CheckCase{"SupportWithinTolerance", beam({{SupportField(Y, 0), "1000.001"}}), {}, 0, {}},
        CheckCase{"SupportBeyondLength", beam({{SupportField(X, 0), "1000.01"}}), {}, 1, {C7}},
        CheckCase{"XSupportBeforeYSupport",
                  beam({{SupportField(Y, 0), "2000"}, {SupportField(X, 0), "2000"}}),
                  {},
                  1,
                  {C7}},
        CheckCase{
            "YSupportOfLowerIndexFirst",
            beam({{SupportField(Y, 0), "2000"}, {SupportField(X, 0), "10"}, {SupportField(X, 1), "2000"}}),
            {},
            1,
            {C8}},
        CheckCase{
            "SupportAfterModulus", beam({{kFieldModulus, "-1"}, {SupportField(X, 0), "2000"}}), {}, 1, {C4}},
        CheckCase{"LineLoadToLeftEnd",
                  beam({{Q(X, 1, 0), "1"}, {Q(X, 1, 2), "100"}, {Q(X, 1, 3), "900"}}),
                  {},
                  0,
                  {}},
        CheckCase{"LineLoadBeyondLeftEnd",
                  beam({{Q(X, 1, 0), "1"}, {Q(X, 1, 2), "101"}, {Q(X, 1, 3), "900"}}),
                  {},
                  1,
                  {C9(1)}},
        // 29.2 + 972.2 is 1001.4000000000001 in doubles: the load ends at the end.
        CheckCase{"LineLoadEndingAtTheEndInDoubles",
                  beam({{Q(X, 1, 0), "1"}, {Q(X, 1, 2), "972.2"}, {Q(X, 1, 3), "29.2"}}, "1001.4"),
                  {},
                  0,
                  {}},
        CheckCase{"YLineLoadWithinTolerance",
                  beam({{Q(Y, 1, 0), "1"}, {Q(Y, 1, 2), "100.0005"}, {Q(Y, 1, 3), "900"}}),
                  {},
                  0,
                  {}},
        CheckCase{"LineLoadBeyondTolerance",
                  beam({{Q(X, 1, 0), "1"}, {Q(X, 1, 2), "972.2"}, {Q(X, 1, 3), "29.21"}}, "1001.4"),
                  {},
                  1,
                  {C9(1)}},
        CheckCase{"LineLoadOppositeSignsAfterMove",
                  beam({{Q(X, 2, 0), "5"}, {Q(X, 2, 1), "-5"}, {Q(X, 2, 2), "10"}}),
                  {},
                  1,
                  {M4, C10(1)}},
        CheckCase{"YLineLoadOppositeSigns",
                  beam({{Q(Y, 1, 0), "5"}, {Q(Y, 1, 1), "-5"}, {Q(Y, 1, 2), "10"}}),
                  {},
                  1,
                  {C12(1)}},
        CheckCase{"ZeroAndNegativePass",
                  beam({{Q(Y, 1, 0), "0"}, {Q(Y, 1, 1), "-5"}, {Q(Y, 1, 2), "10"}}),
                  {},
                  0,
                  {}},
        CheckCase{"YLineLoadOutside",
                  beam({{Q(Y, 1, 0), "1"}, {Q(Y, 1, 2), "10"}, {Q(Y, 1, 3), "-1"}}),
                  {},
                  1,
                  {C11(1)}},
        CheckCase{"NegativeLoadedLengthRefused",
                  beam({{Q(X, 1, 0), "2"}, {Q(X, 1, 2), "-100"}, {Q(X, 1, 3), "500"}}),
                  {{Q(X, 1, 2), "-100"}},
                  1,
                  {C9(1)}},
        CheckCase{"NegativeLoadedLengthOnYAxis",
                  beam({{Q(Y, 1, 0), "2"}, {Q(Y, 1, 2), "-1"}, {Q(Y, 1, 3), "10"}}),
                  {},
                  1,
                  {C11(1)}}),
    [](const auto& info) { return std::string(info.param.name); });

// A full valid input. The sink fails the test on any notice, and status starts at 1, so ASSERT_EQ
// proves the run reset it before the model is inspected.
TEST(ReadAndCheckInput, FillsTheModel) {
    InputFields f;
    f[kFieldLength] = "1200";
    f[kFieldModulus] = "210000";
    f[2] = "18.9";
    f[31] = "4";
    f[SupportField(X, 0)] = "1200";
    f[SupportField(X, 2)] = "0";
    f[F(Y, 1)] = "-7";
    f[D(Y, 1)] = "300";
    f[Q(X, 1, 0)] = "0";
    f[Q(X, 1, 1)] = "11";
    f[Q(X, 1, 2)] = "1200";
    f[Q(X, 1, 3)] = "0";
    Model m;
    int16_t status = 1;
    ReadAndCheckInput(
        f, m, [](const Notice& n) { ADD_FAILURE() << n.text; }, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(m.BeamLength, 1200);
    EXPECT_EQ(m.ElasticModulus, 210000);
    EXPECT_EQ(m.MomentOfInertiaX, 18.9);
    EXPECT_EQ(m.MomentOfInertiaY, 4);
    // Supports packed from entry 0 in field order.
    EXPECT_EQ(m.SupportDistX, (std::array<double, 5>{1200, 0, 0, 0, 0}));
    // The support given as 0 in slot 2 counts as used, so a zero position still marks a support,
    // and the empty slot 1 leaves no gap in the packed arrays.
    EXPECT_EQ(m.SupportUsedX, (std::array<int16_t, 5>{1, 1, 0, 0, 0}));
    EXPECT_EQ(m.PointForceY[0], -7);
    EXPECT_EQ(m.PointDistY[0], 300);
    // The row with 0 in column 0 and 11 in column 1 is kept without any notice.
    EXPECT_EQ(m.LineLoadQ2X[0], 11);
    EXPECT_EQ(m.LineLoadLengthX[0], 1200);
}

// A run that shows a tidying notice returns status 0 yet leaves the model unfilled, so the caller
// runs it again. The first run deletes the distance-only row 1 with M1 and stops before the row
// move, which comes with M2 in the second run. By contrast, DeletedAndMovedLineLoads expects M3
// and M4 from a single run.
TEST(ReadAndCheckInput, EarlyEndLeavesModelEmptyAndNextRunFillsIt) {
    InputFields f;
    f[kFieldLength] = "1000";
    f[D(X, 1)] = "500";
    f[F(X, 4)] = "5";
    f[D(X, 4)] = "10";
    Model m;
    std::vector<Notice> shown;
    const auto sink = [&](const Notice& n) { shown.push_back(n); };
    int16_t status = 1;
    // The three runs of one "Berechnen": M1, then M2, then the model.
    ReadAndCheckInput(f, m, sink, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(m.BeamLength, 0);
    ReadAndCheckInput(f, m, sink, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(m.BeamLength, 0);
    ReadAndCheckInput(f, m, sink, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(m.BeamLength, 1000);
    // Row 4 has moved into row 1 by now, so its force lands in entry 0.
    EXPECT_EQ(m.PointForceX[0], 5);
    // The third run adds no notice: exactly M1 then M2 over all three runs.
    EXPECT_EQ(shown, (std::vector<Notice>{M1, M2}));
}

} // namespace
} // namespace kovalt::zwilar
