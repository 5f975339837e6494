// The checks of "Berechnen" on the tables: positions on the beam, a load, enough bearings.
#include "beam_uniaxial/core/calculation_checks.h"

#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

// This is the beam length against which every position below is checked.
constexpr double kLength = 1000;

// A null text means ValidateLoadPositions must find every position on the beam.
struct PositionCase {
    const char* name;
    BeamInputTexts input;
    const char* text; // nullptr: all positions on the beam
    const char* title;
};

// Rows are numbered from 1 and take two fields each, force then distance. Row 3, for example,
// fills indices 4 and 5.
BeamInputTexts withPointLoad(int row, const char* force, const char* distance) {
    BeamInputTexts t;
    t.pointLoads[2 * (row - 1)] = force;
    t.pointLoads[2 * (row - 1) + 1] = distance;
    return t;
}

// The field index is 0-based, and its letter follows it in the messages: field 2 is C and field 9
// is J.
BeamInputTexts withSupport(int field, const char* position) {
    BeamInputTexts t;
    t.supports[field] = position;
    return t;
}

// Rows take four fields each. Index 0 gets the intensity 10, index 2 the length and index 3 the
// distance, while index 1 stays empty. Row 2, for example, fills indices 4, 6 and 7.
BeamInputTexts withLineLoad(int row, const char* length, const char* distance) {
    BeamInputTexts t;
    t.lineLoads[4 * (row - 1)] = "10";
    t.lineLoads[4 * (row - 1) + 2] = length;
    t.lineLoads[4 * (row - 1) + 3] = distance;
    return t;
}

class LoadPositionsTest : public testing::TestWithParam<PositionCase> {};

// Every position failure sends the focus to the length field, so the test checks kFieldL for all
// of them.
TEST_P(LoadPositionsTest, FirstFailureWithItsMessage) {
    const PositionCase& c = GetParam();
    const auto message = ValidateLoadPositions(c.input, kLength);
    if (!c.text) {
        EXPECT_FALSE(message) << message->text;
        return;
    }
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, c.text);
    EXPECT_EQ(message->title, c.title);
    EXPECT_EQ(message->field, kFieldL);
}

// Both tables are off the beam here: support A at -1 and the distance 1001 of point load 3, which
// has no force. The expected message names the point load, which shows that point loads are
// checked first.
BeamInputTexts pointLoadBeforeSupport() {
    BeamInputTexts t = withSupport(0, "-1");
    t.pointLoads[5] = "1001";
    return t;
}

// Support J at 1000.5 and line load 1, ending at 800 + 300 = 1100, both fail. The support is
// named, so supports are checked before line loads.
BeamInputTexts supportBeforeLineLoad() {
    BeamInputTexts t = withLineLoad(1, "300", "800");
    t.supports[9] = "1000.5";
    return t;
}

// For line loads the end is distance plus length: 800 + 300 = 1100 fails, while 700 + 300 = 1000
// passes. A point load at d = 1000 and a distance given without a force are both checked like any
// other position.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadPositionsTest,
    testing::Values(PositionCase{"EmptyTables", {}, nullptr, nullptr},
                    PositionCase{"PointLoadBeyondL", withPointLoad(3, "5", "1001"),
                                 "Einzelkraft 3 ist außerhalb des Trägers (d>l) !", "Error - Einzelkräfte:"},
                    PositionCase{"PointLoadNegative", withPointLoad(3, "5", "-1"),
                                 "Einzelkraft 3 ist außerhalb des Trägers (d<0) !", "Error - Einzelkrafte:"},
                    PositionCase{"DistanceWithoutForceIsChecked", withPointLoad(14, "", "2000"),
                                 "Einzelkraft 14 ist außerhalb des Trägers (d>l) !", "Error - Einzelkräfte:"},
                    PositionCase{"PointLoadAtBothEnds", withPointLoad(1, "5", "1000"), nullptr, nullptr},
                    PositionCase{"SupportNegative", withSupport(2, "-5"),
                                 "Stütze C ist außerhalb der Trägers (x<0) !", "Error - Trägerstützen:"},
                    PositionCase{"SupportBeyondL", withSupport(9, "1000.01"),
                                 "Stütze J ist außerhalb der Trägers (x>l) !", "Error - Trägerstützen:"},
                    PositionCase{"LineLoadEndBeyondL", withLineLoad(2, "300", "800"),
                                 "Streckenlast 2 ist außerhalb der Trägers !", "Error - Streckenlasten:"},
                    PositionCase{"LineLoadEndingAtL", withLineLoad(2, "300", "700"), nullptr, nullptr},
                    PositionCase{"PointLoadsBeforeSupports", pointLoadBeforeSupport(),
                                 "Einzelkraft 3 ist außerhalb des Trägers (d>l) !", "Error - Einzelkräfte:"},
                    PositionCase{"SupportsBeforeLineLoads", supportBeforeLineLoad(),
                                 "Stütze J ist außerhalb der Trägers (x>l) !", "Error - Trägerstützen:"}),
    [](const testing::TestParamInfo<PositionCase>& info) { return info.param.name; });

// Row 2 of the line loads has intensities 10 and -10, whose mean of 0 carries nothing. Row 3 then
// carries nothing while its length is 0, and it carries once the length is 100. A negative point
// force (row 14, index 26) also counts as a load.
TEST(LoadTest, ForcesAndLineLoadResultantsCount) {
    BeamInputTexts t;
    EXPECT_FALSE(IsBeamLoaded(t));
    t.pointLoads[1] = "500"; // a distance without a force
    t.lineLoads = {"0", "0", "200", "100", "10", "-10", "300", "0"};
    EXPECT_FALSE(IsBeamLoaded(t)) << "zero forces, zero intensities and a zero mean carry nothing";
    t.lineLoads[8] = "10";
    t.lineLoads[9] = "0";
    t.lineLoads[10] = "0";
    EXPECT_FALSE(IsBeamLoaded(t)) << "a line load of length 0";
    t.lineLoads[10] = "100";
    EXPECT_TRUE(IsBeamLoaded(t));
    t.lineLoads = {};
    t.pointLoads[26] = "-1";
    EXPECT_TRUE(IsBeamLoaded(t));

    // LoadMessage gives its message only for an unloaded beam. The last t carries the force -1, so
    // no message is expected.
    const auto message = LoadMessage(BeamInputTexts{});
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "Träger ohne Belastung ?  Belastungsdaten fehlen !");
    EXPECT_EQ(message->title, "Einzelkräfte/Streckenlasten");
    EXPECT_FALSE(LoadMessage(t));
}

// A default module has no clamp, so a beam without supports gets the message.
TEST(BearingTest, TwoSupportsOrOneClampedEnd) {
    BeamInputTexts t;
    BeamModule m;
    const auto message = BearingMessage(m, t);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "Geben Sie mindestens eine Einspannung oder 2 Auflager (Stützen) an !");
    EXPECT_EQ(message->title, "Träger ohne Lagerung");
    t.supports[4] = "0";
    EXPECT_TRUE(BearingMessage(m, t)) << "one support";
    // The second support holds only a blank, yet it makes two supports, which is enough without a
    // clamp.
    t.supports[9] = " ";
    EXPECT_FALSE(BearingMessage(m, t)) << "a field holding 0 or a blank counts as a support";
    // With the supports emptied, a clamp at either end is enough on its own.
    t = {};
    m.RightEndClamped = 1;
    EXPECT_FALSE(BearingMessage(m, t));
    m.RightEndClamped = 0;
    m.LeftEndClamped = 1;
    EXPECT_FALSE(BearingMessage(m, t));
}

} // namespace
} // namespace kovalt::zazidid
