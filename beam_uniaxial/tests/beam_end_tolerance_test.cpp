// Loads and supports at the end of the beam: a position a hair beyond it, as sums of typed lengths
// come out in doubles (29.2 + 972.2 = 1001.4000000000001), counts as on the beam in the tables,
// in the checks of "Berechnen" and in the file the solver is given; one further out is refused.
#include "beam_uniaxial/core/beam_data_fields.h"
#include "beam_uniaxial/core/calculation_checks.h"
#include "beam_uniaxial/core/load_tables.h"
#include "beam_uniaxial/core/support_table.h"

#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

constexpr double kLength = 1001.4;

enum class Kind { PointLoad, Support, LineLoad };

struct EndCase {
    const char* name;
    Kind kind;
    const char* position; ///< d of a point load or line load, x of a support [mm]
    const char* loaded;   ///< ql of a line load [mm]
    bool refused;
};

BeamInputTexts inputOf(const EndCase& c) {
    BeamInputTexts t;
    switch (c.kind) {
    case Kind::PointLoad:
        t.pointLoads = {"5", c.position};
        break;
    case Kind::Support:
        t.supports = {c.position};
        break;
    case Kind::LineLoad:
        t.lineLoads = {"1", "1", c.loaded, c.position};
        break;
    }
    return t;
}

bool tableRefuses(const EndCase& c, BeamInputTexts t) {
    switch (c.kind) {
    case Kind::PointLoad:
        return !PointLoadTableOk(t.pointLoads, kLength).accept;
    case Kind::Support:
        return !SupportTableOk(t.supports, kLength).accept;
    case Kind::LineLoad:
        return !LineLoadTableOk(t.lineLoads, kLength).accept;
    }
    return true;
}

class BeamEndTest : public testing::TestWithParam<EndCase> {};

TEST_P(BeamEndTest, TableAndCalculationCheckAgree) {
    const EndCase& c = GetParam();
    EXPECT_EQ(tableRefuses(c, inputOf(c)), c.refused);
    EXPECT_EQ(ValidateLoadPositions(inputOf(c), kLength).has_value(), c.refused);
}

TEST_P(BeamEndTest, TheSolverIsGivenNoPositionBeyondTheEnd) {
    const EndCase& c = GetParam();
    if (c.refused) GTEST_SKIP() << "refused before the solver";
    BeamModule module;
    module.BeamLength = kLength;
    const zelkon::BeamDataRecord r = PlacedOnBeam(MakeBeamDataRecord(inputOf(c), module));
    switch (c.kind) {
    case Kind::PointLoad:
        EXPECT_EQ(r.pointLoads[1], kLength);
        break;
    case Kind::Support:
        EXPECT_EQ(r.supports[0], kLength);
        break;
    case Kind::LineLoad:
        // The load keeps its start and reaches the end.
        EXPECT_EQ(r.lineLoads[3], 29.2);
        EXPECT_LE(r.lineLoads[3] + r.lineLoads[2], kLength);
        EXPECT_NEAR(r.lineLoads[3] + r.lineLoads[2], kLength, 1e-9);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamEndTest,
    testing::Values(EndCase{"LineLoadEndingAtTheEndInDoubles", Kind::LineLoad, "29.2", "972.2", false},
                    EndCase{"LineLoadWithinTolerance", Kind::LineLoad, "29.2", "972.2009", false},
                    EndCase{"LineLoadBeyondTolerance", Kind::LineLoad, "29.21", "972.2", true},
                    EndCase{"PointLoadWithinTolerance", Kind::PointLoad, "1001.4008", "", false},
                    EndCase{"PointLoadBeyondTolerance", Kind::PointLoad, "1001.402", "", true},
                    EndCase{"SupportWithinTolerance", Kind::Support, "1001.4008", "", false},
                    EndCase{"SupportBeyondTolerance", Kind::Support, "1001.41", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlacedOnBeam, PositionsOnTheBeamStayAsTheyAre) {
    BeamInputTexts t;
    t.supports = {"1001.4", "0", "300.3"};
    t.pointLoads = {"5", "1001.4", "7", "12.5"};
    t.lineLoads = {"1", "2", "900", "101.4", "3", "3", "500", "0"};
    BeamModule module;
    module.BeamLength = kLength;
    const zelkon::BeamDataRecord before = MakeBeamDataRecord(t, module);
    const zelkon::BeamDataRecord after = PlacedOnBeam(before);
    EXPECT_EQ(after.supports, before.supports);
    EXPECT_EQ(after.pointLoads, before.pointLoads);
    EXPECT_EQ(after.lineLoads, before.lineLoads);
}

} // namespace
} // namespace kovalt::zazidid
