// The beam data file from and into the input fields.
#include "beam_uniaxial/core/beam_data_fields.h"

#include "common/core/binary.h"
#include "common/core/files.h"
#include "common/testing/temp_folder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace kovalt::zazidid {
namespace {

// The fields are, in order: length, three evaluation points, moment of inertia and elastic
// modulus, as the record test maps them. The second evaluation point is left empty and the third
// is given as 0.
BeamInputTexts sampleInput() {
    BeamInputTexts t;
    t.fi = {"6000", "1500", "", "0", "836", "210000"};
    t.supports[0] = "6000";
    t.supports[1] = "0";
    t.pointLoads[0] = "-500";
    t.pointLoads[1] = "2000";
    t.pointLoads[2] = "0";
    t.pointLoads[3] = "500"; // a row without force
    // Line loads come in rows of four fields; the second row has both load values 0 and comes back
    // empty after loading.
    t.lineLoads[0] = "2";
    t.lineLoads[1] = "3";
    t.lineLoads[2] = "1000";
    t.lineLoads[3] = "100";
    t.lineLoads[4] = "0";
    t.lineLoads[5] = "";
    t.lineLoads[6] = "200";
    t.lineLoads[7] = "";
    return t;
}

// The clamp flags are not among the fields, so they are set on the module after the fields are
// read.
BeamModule moduleOf(const BeamInputTexts& t, double left, double right) {
    BeamModule m;
    ReadBeamDataFields(t.fi, m);
    m.LeftEndClamped = left;
    m.RightEndClamped = right;
    return m;
}

TEST(BeamDataRecordTest, HoldsTheFieldsInTheirSlots) {
    const BeamInputTexts t = sampleInput();
    const zelkon::BeamDataRecord r = MakeBeamDataRecord(t, moduleOf(t, 1, 0));
    EXPECT_EQ(r.version, 23.22);
    EXPECT_EQ(r.length, 6000);
    EXPECT_EQ(r.elasticModulus, 210000);
    EXPECT_EQ(r.momentOfInertia, 836);
    EXPECT_EQ(r.evalX, (std::array<double, 3>{1500, 0, 0}));
    // An empty evaluation field is saved as not given (0) with x 0, while "0" is given at x 0;
    // only this flag tells the two apart.
    EXPECT_EQ(r.evalGiven, (std::array<double, 3>{1, 0, 1}));
    EXPECT_EQ(r.leftClamped, 1);
    EXPECT_EQ(r.rightClamped, 0);
    EXPECT_EQ(r.supports[0], 6000);
    // Slots beyond the two filled supports get the file's empty mark.
    EXPECT_EQ(r.supports[1], 0.0); // a support at the right end, not an empty slot
    for (size_t i = 2; i < zelkon::kSupportSlots; ++i)
        EXPECT_EQ(r.supports[i], zelkon::kEmptySupport) << i;
    EXPECT_EQ(r.pointLoads[0], -500);
    EXPECT_EQ(r.pointLoads[3], 500);
    EXPECT_EQ(r.lineLoads[2], 1000);
    EXPECT_EQ(r.lineLoads[6], 200);
    // Unused load slots are written as 0, e.g. line slot 60 and point slot 31.
    EXPECT_EQ(r.lineLoads[60], 0);
    EXPECT_EQ(r.pointLoads[31], 0);
}

TEST(BeamDataRecordTest, LoadingGivesTheFieldsInNumberForm) {
    const BeamInputTexts t = sampleInput();
    const LoadedBeamInput in = TakeBeamDataRecord(MakeBeamDataRecord(t, moduleOf(t, 0, 1)));
    // Loaded values come back in number form: a leading blank before non-negatives, none before
    // "-500". The evaluation point that is not given stays empty.
    EXPECT_EQ(in.texts.fi, (BeamFieldTexts{" 6000", " 1500", "", " 0", " 836", " 210000"}));
    EXPECT_EQ(in.texts.supports[0], " 6000");
    EXPECT_EQ(in.texts.supports[1], " 0");
    EXPECT_EQ(in.texts.supports[2], "");
    EXPECT_EQ(in.texts.pointLoads[0], "-500");
    EXPECT_EQ(in.texts.pointLoads[1], " 2000");
    EXPECT_EQ(in.texts.pointLoads[2], ""); // F = 0 with d = 500 comes back empty
    EXPECT_EQ(in.texts.pointLoads[3], "");
    EXPECT_EQ(in.texts.lineLoads[3], " 100");
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(in.texts.lineLoads[i], "") << i; // q1 = q2 = 0, ql = 200
    EXPECT_EQ(in.module.RightEndClamped, 1);
    EXPECT_EQ(in.module.LeftEndClamped, 0);
    EXPECT_EQ(in.module.EvalPointGiven, (std::array<double, 3>{1, 0, 1}));
}

TEST(BeamDataRecordTest, ZeroBeamValuesStayEmptyAndUngivenPointsHide) {
    // A default record has length and moment of inertia 0, which load as empty fields rather than
    // " 0".
    zelkon::BeamDataRecord r;
    r.evalX = {100, 200, 300};
    r.evalGiven = {0, 1, 0.5};
    r.elasticModulus = 210000;
    const LoadedBeamInput in = TakeBeamDataRecord(r);
    // Flag 1 shows its point while 0 and 0.5 hide theirs, yet all three x values stay in the
    // module.
    EXPECT_EQ(in.texts.fi, (BeamFieldTexts{"", "", " 200", "", "", " 210000"}));
    EXPECT_EQ(in.module.EvalPointX, (std::array<double, 3>{100, 200, 300}));
}

struct VersionCase {
    const char* name;
    double version;
    zelkon::BeamDataStatus status;
    const char* inertiaText;
};

class BeamDataVersionTest : public testing::TestWithParam<VersionCase> {};

// The record holds inertia 8360000. Versions from 22.1 up to below 22.9 show it divided by 10000
// as " 836"; versions from 22.9 to 23.3 show it unchanged. A refused version writes no field, so
// the inertia text stays the default empty one.
TEST_P(BeamDataVersionTest, AcceptsOnly22_1To23_3) {
    const VersionCase& c = GetParam();
    TempFolder folder;
    zelkon::BeamDataRecord r;
    r.version = c.version;
    r.length = 6000;
    r.momentOfInertia = 8360000;
    ASSERT_TRUE(WriteBytesAtomic(folder.file("alt.CAL"), zelkon::EncodeBeamData(r)));
    LoadedBeamInput in;
    // A marker text shows whether a refused load wrote any field.
    in.texts.fi[0] = "unverändert";
    EXPECT_EQ(LoadBeamInput(folder.file("alt.CAL"), in), c.status);
    EXPECT_EQ(in.texts.fi[kFieldI], c.inertiaText);
    if (c.status != zelkon::BeamDataStatus::Ok) {
        EXPECT_EQ(in.texts.fi[0], "unverändert");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, BeamDataVersionTest,
    testing::Values(VersionCase{"Oldest22_1", 22.1, zelkon::BeamDataStatus::Ok, " 836"},
                    VersionCase{"Old22_5", 22.5, zelkon::BeamDataStatus::Ok, " 836"},
                    VersionCase{"Before22_9", 22.89, zelkon::BeamDataStatus::Ok, " 836"},
                    VersionCase{"Current22_9", 22.9, zelkon::BeamDataStatus::Ok, " 8360000"},
                    VersionCase{"Newest23_3", 23.3, zelkon::BeamDataStatus::Ok, " 8360000"},
                    VersionCase{"TooOld22_09", 22.09, zelkon::BeamDataStatus::WrongVersion, ""},
                    VersionCase{"TooNew23_31", 23.31, zelkon::BeamDataStatus::WrongVersion, ""},
                    VersionCase{"OtherKindOfFile", 0, zelkon::BeamDataStatus::WrongVersion, ""}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST(BeamDataFileTest, RefusesFilesOfOtherSizeOrWithValuesNotFinite) {
    TempFolder folder;
    std::vector<uint8_t> bytes = zelkon::EncodeBeamData(zelkon::BeamDataRecord());
    LoadedBeamInput in;
    in.texts.fi[0] = "bleibt";
    // Dropping one byte makes the file a size other than the record's, which is refused as
    // unreadable.
    bytes.pop_back();
    ASSERT_TRUE(WriteBytesAtomic(folder.file("kurz.CAL"), bytes));
    EXPECT_EQ(LoadBeamInput(folder.file("kurz.CAL"), in), zelkon::BeamDataStatus::Unreadable);
    bytes = zelkon::EncodeBeamData(zelkon::BeamDataRecord());
    std::vector<uint8_t> nan;
    PutDouble(nan, std::numeric_limits<double>::quiet_NaN());
    // Doubles take 8 bytes each, so this overwrites the 96th value of the record with NaN.
    std::copy(nan.begin(), nan.end(), bytes.begin() + 8 * 95); // a line-load slot
    ASSERT_TRUE(WriteBytesAtomic(folder.file("nan.CAL"), bytes));
    EXPECT_EQ(LoadBeamInput(folder.file("nan.CAL"), in), zelkon::BeamDataStatus::Unreadable);
    // A missing file is refused the same way, and after all three refusals fi[0] still holds its
    // marker.
    EXPECT_EQ(LoadBeamInput(folder.file("fehlt.CAL"), in), zelkon::BeamDataStatus::Unreadable);
    EXPECT_EQ(in.texts.fi[0], "bleibt");
}

} // namespace
} // namespace kovalt::zazidid
