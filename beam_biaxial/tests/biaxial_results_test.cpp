// Reading the biaxial solver's result files: support cells and their dashes, the maxima, the
// deflection cells with and without E·I, the deletion of the work files, every failure, and the
// worked beam solved by the real solver.
#include "beam_biaxial/core/biaxial_results.h"

#include "common/core/binary.h"
#include "common/core/files.h"
#include "common/testing/temp_folder.h"
#include "outside/rounding/rounding_rule.h"
#include "outside/rundal/contract/axis_result_files.h"
#include "outside/rundal/rundal_calcs.h"
#include "outside/rundal/tests/load_file_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kovalt::zwilar {
namespace {

using Curve = std::function<double(int)>;

// Rounds in place to 4 decimal places and reports success; a rounder that returns false makes the
// whole reading fail (see ARounderThatCannotBeCalledIsAFailure).
const Round4 kRound4 = [](double& v) {
    v = RoundDecimal(v, 4);
    return true;
};

// Each test writes the solver's files into its own temporary folder, adjusts axes, then calls
// read(), which fills curves and cells.
class BiaxialResultsTest : public testing::Test {
  public: // the failure table spoils the files through these
    TempFolder folder;
    CurveArrays curves;
    ResultCells cells;
    // Both axes start loaded and with E·I; tests switch off the flags they need.
    ResultAxes axes{{true, true}, {true, true}};

    // ASSERT_TRUE in a void helper only leaves the helper, so a failed write marks the test failed
    // but the test goes on.
    void writeLines(const std::string& name, const std::vector<std::string>& lines) {
        ASSERT_TRUE(WriteTextLinesAtomic(folder.file(name), lines));
    }
    /// mb<axis>.tmp: moment [N mm] and d = i·L/10000 for L = 1000 [mm].
    void writeMoments(int axis, const Curve& moment, int records = kLastSample + 1) {
        // Each record is two doubles, moment then position; i·0.1 puts sample 10000 at 1000 mm.
        std::vector<uint8_t> bytes;
        for (int i = 0; i < records; ++i) {
            PutDouble(bytes, moment(i));
            PutDouble(bytes, i * 0.1);
        }
        ASSERT_TRUE(WriteBytesAtomic(folder.file("mb" + std::to_string(axis) + ".tmp"), bytes));
    }
    // The deflection file holds one double per sample and no position.
    void writeDeflections(int axis, const Curve& deflection, int records = kLastSample + 1) {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < records; ++i)
            PutDouble(bytes, deflection(i));
        ASSERT_TRUE(WriteBytesAtomic(folder.file("biege" + std::to_string(axis) + ".tmp"), bytes));
    }
    /// A complete axis: two supports, a moment bump at sample 4000, a deflection bump at 6000.
    void writeAxis(int axis, double scale) {
        // The first line is the index of the last support, so " 1" announces two forces, 1000 and
        // 2000 N.
        writeLines("lager" + std::to_string(axis) + ".tmp", {" 1", " 1000", " 2000"});
        // Away from the bump the moment rises as i·0.01, reaching only 100 at sample 10000, so the
        // bump of 5000·scale stays the largest.
        writeMoments(axis, [scale](int i) { return i == 4000 ? 5000 * scale : i * 0.01; });
        writeDeflections(axis, [scale](int i) { return i == 6000 ? 2 * scale : 0.0; });
    }
    bool exists(const std::string& name) const { return FileExists(ResolveInFolder(folder.path(), name)); }
    bool read() { return ReadBiaxialResults(folder.path(), axes, kRound4, curves, cells); }
};

// Count 0 means one force, −12345.6 N, shown divided by 1000 as "-12.3456". Cells 3k + axis hold
// support k, so the unloaded y column (1, 4, 7, 10) is dashed too.
TEST_F(BiaxialResultsTest, OnlyXLoadedWithOneSupportDashesEveryOtherSupportCell) {
    axes.y.loaded = false;
    writeLines("lager0.tmp", {"0", "-12345.6"});
    writeMoments(0, [](int) { return 0.0; });
    writeDeflections(0, [](int) { return 0.0; });
    ASSERT_TRUE(read());
    EXPECT_EQ(cells[0], "-12.3456");
    for (size_t c : {1, 3, 4, 6, 7, 9, 10})
        EXPECT_EQ(cells[c], kNoSupportValue) << "cell " << c;
}

// Worked: "2.5" → 2 → three forces; 1234.56789 / 1000 rounds to 1.2346 and −5 becomes "-.005",
// with no leading zero and a space for plus. "7" is left unread, and cell 9, a fourth x support,
// is dashed.
TEST_F(BiaxialResultsTest, SupportForcesInKilonewtonRoundedToFourPlacesInTheirColumns) {
    writeLines("lager0.tmp", {" 2.5", " 1234.56789", "-5", " 0", "7"}); // 2.5 counts as 2
    writeLines("lager1.tmp", {" 3", " 1", " 2", " 3", " 4000"});
    writeMoments(0, [](int) { return 0.0; });
    writeMoments(1, [](int) { return 0.0; });
    writeDeflections(0, [](int) { return 0.0; });
    writeDeflections(1, [](int) { return 0.0; });
    ASSERT_TRUE(read());
    EXPECT_EQ(cells[0], " 1.2346");
    EXPECT_EQ(cells[3], "-.005");
    EXPECT_EQ(cells[6], " 0");
    EXPECT_EQ(cells[9], kNoSupportValue);
    EXPECT_EQ(cells[1], " .001");
    EXPECT_EQ(cells[10], " 4");
}

// Cells 16 and 17 are x position and moment, 18 and 19 y moment and position: 5000 at sample 4000
// shows " 5" at " 400".
TEST_F(BiaxialResultsTest, OnlyYLoadedLeavesXMomentZeroAtTheFirstSample) {
    axes.x.loaded = false;
    writeAxis(1, 1);
    ASSERT_TRUE(read());
    EXPECT_EQ(cells[17], " 0");
    EXPECT_EQ(cells[16], " 0") << "the distance of sample 0 from the y file";
    EXPECT_EQ(cells[18], " 5");
    EXPECT_EQ(cells[19], " 400");
}

// −7000 at sample 100 and +7000 at sample 9000 have the same size; the earlier one wins, at 10 mm.
// The curves hold the moment divided by 1000, and entries past the last sample stay 0.
TEST_F(BiaxialResultsTest, EqualLargestMomentsOfBothSignsTakeTheFirstWithItsSign) {
    writeAxis(1, 1);
    writeLines("lager0.tmp", {"0", "1"});
    writeMoments(0, [](int i) { return i == 100 ? -7000.0 : i == 9000 ? 7000.0 : 0.0; });
    writeDeflections(0, [](int) { return 0.0; });
    ASSERT_TRUE(read());
    EXPECT_EQ(cells[16], " 10");
    EXPECT_EQ(cells[17], "-7");
    EXPECT_DOUBLE_EQ(curves.MomentCurveX[9000], 7);
    EXPECT_DOUBLE_EQ(curves.CurvePosition[10000], 1000);
    EXPECT_EQ(curves.MomentCurveX[10001], 0);
}

// Files of the unloaded y axis and the load file r.tmp must be deleted along with those of x.
TEST_F(BiaxialResultsTest, SuccessDeletesAllSevenWorkFilesAlsoOfTheUnloadedAxis) {
    axes.y.loaded = false;
    writeAxis(0, 1);
    for (const char* stale : {"LAGER1.TMP", "mb1.tmp", "biege1.tmp", "r.tmp"})
        writeLines(stale, {"1"});
    ASSERT_TRUE(read());
    for (const std::string& name : rundal::SolverWorkFiles())
        EXPECT_FALSE(exists(name)) << name;
}

struct StiffnessCase {
    const char* name;
    bool xStiff, yStiff;
    std::array<const char*, 4> cells24to27;
};

class DeflectionCells : public BiaxialResultsTest, public testing::WithParamInterface<StiffnessCase> {};

TEST_P(DeflectionCells, ShowTheResultantOrDashesWhereEIIsZero) {
    axes.x.stiffness = GetParam().xStiff;
    axes.y.stiffness = GetParam().yStiff;
    writeLines("lager0.tmp", {"0", "1"});
    writeLines("lager1.tmp", {"0", "1"});
    writeMoments(0, [](int) { return 0.0; });
    writeMoments(1, [](int) { return 0.0; });
    // Only the files that may be read are there: a deflection read without E·I would fail.
    if (axes.x.stiffness) writeDeflections(0, [](int i) { return i == 3000 ? 3.0 : 0.0; });
    if (axes.y.stiffness) writeDeflections(1, [](int i) { return i == 3000 ? -4.0 : i == 7000 ? 4.5 : 0.0; });
    ASSERT_TRUE(read());
    for (size_t c = 0; c < 4; ++c)
        EXPECT_EQ(cells[24 + c], GetParam().cells24to27[c]) << "cell " << 24 + c;
}

INSTANTIATE_TEST_SUITE_P(
    BiaxialResults, DeflectionCells,
    testing::Values(
        StiffnessCase{"BothAxes", true, true, {" 300", " 3", "-4", " 5"}},
        StiffnessCase{"NoEIOnX", false, true, {" 700", kNoDeflectionValue, " 4.5", kNoDeflectionValue}},
        StiffnessCase{"NoEIOnY", true, false, {" 300", " 3", kNoDeflectionValue, kNoDeflectionValue}},
        StiffnessCase{"NoEIAtAll",
                      false,
                      false,
                      {kNoDeflectionValue, kNoDeflectionValue, kNoDeflectionValue, kNoDeflectionValue}}),
    [](const auto& info) { return info.param.name; });

// spoil changes the files after both complete axes were written.
struct FailureCase {
    const char* name;
    std::function<void(BiaxialResultsTest&)> spoil;
};

class ReadFailures : public BiaxialResultsTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ReadFailures, RefuseAndLeaveTheFiles) {
    writeAxis(0, 1);
    writeAxis(1, 2);
    GetParam().spoil(*this);
    EXPECT_FALSE(read());
    EXPECT_TRUE(exists("lager0.tmp")) << "the files stay for the next calculation to remove";
}

INSTANTIATE_TEST_SUITE_P(
    BiaxialResults, ReadFailures,
    testing::Values(
        FailureCase{"MissingSupportFile", [](auto& t) { DeleteFile(t.folder.file("lager1.tmp")); }},
        FailureCase{"FewerForcesThanAnnounced",
                    [](auto& t) {
                        // "2" announces three forces, but only two follow.
                        t.writeLines("lager1.tmp", {"2", "1", "2"});
                    }},
        FailureCase{"FiveSupportForces",
                    [](auto& t) {
                        // Five forces, one more than the four support cells per column.
                        t.writeLines("lager0.tmp", {"4", "1", "2", "3", "4", "5"});
                    }},
        FailureCase{"MissingMomentFile", [](auto& t) { DeleteFile(t.folder.file("mb1.tmp")); }},
        FailureCase{"ShortMomentFile",
                    [](auto& t) {
                        // One record short of the full kLastSample + 1.
                        t.writeMoments(
                            0, [](int) { return 1.0; }, kLastSample);
                    }},
        FailureCase{"ShortDeflectionFileWithEI",
                    [](auto& t) {
                        // y has E·I, so its deflection file is read and 5000 records are too few.
                        t.writeDeflections(
                            1, [](int) { return 1.0; }, 5000);
                    }},
        FailureCase{"MomentNotANumber",
                    [](auto& t) { t.writeMoments(1, [](int i) { return i == 9 ? NAN : 0.0; }); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(BiaxialResultsTest, ARounderThatCannotBeCalledIsAFailure) {
    writeAxis(0, 1);
    writeAxis(1, 1);
    EXPECT_FALSE(ReadBiaxialResults(
        folder.path(), axes, [](double&) { return false; }, curves, cells));
}

TEST_F(BiaxialResultsTest, NoDeflectionFileIsNeededForAnAxisWithoutEI) {
    axes.x.stiffness = false;
    writeAxis(0, 1);
    writeAxis(1, 1);
    DeleteFile(folder.file("biege0.tmp"));
    EXPECT_TRUE(read());
    EXPECT_EQ(curves.DeflectionCurveX[6000], 0);
}

/// The worked beam of the help text: simply supported, L = 1200 mm, a triangular load from
/// 11 N/mm at B (the right end) to 0 at A, E = 210000 N/mm^2, I = 18.9 cm^4, solved by librundal's
/// calculation. Closed form: reactions qL/6 and qL/3; max M = qL²/(9√3) at L/√3 from A; max
/// deflection 0.00652·qL⁴/(EI) at 0.5193·L from A.
TEST_F(BiaxialResultsTest, WorkedBeamSolvedByTheRealSolver) {
    rundal::testing::AxisInput in;
    in.axis = 0;
    in.length = 1200;
    in.momentOfInertia = 18.9;
    in.supports = {1200, 0};
    in.lineLoads = {{11, 0, 1200, 0}};
    // The load file is written here for librundal's calculation of axis 0, which then writes
    // lager0, mb0 and biege0.
    writeLines("r.tmp", rundal::testing::LoadFileLines(in));
    ASSERT_TRUE(rundal::CalculateBiaxialAxis());
    // The y axis becomes unloaded and without E·I.
    axes.y = {};
    ASSERT_TRUE(read());
    // The total load qL/2 = 6600 N splits into 2200 and 4400 N, shown in thousands.
    EXPECT_EQ(cells[0], " 2.2");
    EXPECT_EQ(cells[3], " 4.4");
    // 11·1200² / (9√3) ≈ 1016134, divided by 1000 ≈ 1016.1.
    EXPECT_NEAR(std::stod(cells[17]), 11.0 * 1200 * 1200 / (9 * std::sqrt(3.0)) / 1000, 0.01);
    // 1200 − 692.8 = 507.2 mm: the position is measured from the other end than A.
    EXPECT_NEAR(std::stod(cells[16]), 1200 - 1200 / std::sqrt(3.0), 0.5);
    // 0.00652 · 11 · 1200⁴ / (210000 · 189000 mm⁴) ≈ 3.747 mm, with 18.9 cm⁴ = 189000 mm⁴.
    EXPECT_EQ(cells[27].substr(0, 5), " 3.74");
    // 1200 − 0.5193 · 1200 = 576.8 mm, measured from the same end as the moment.
    EXPECT_NEAR(std::stod(cells[24]), 576.8, 0.2);
    EXPECT_EQ(cells[1], kNoSupportValue);
    // The load file written for the solver is deleted by the reading too.
    EXPECT_FALSE(exists("r.tmp"));
}

} // namespace
} // namespace kovalt::zwilar
