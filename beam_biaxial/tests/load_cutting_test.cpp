// Cutting line loads into point loads, the load file "r.tmp" byte for byte, and the clean-up of
// the solver files.
#include "beam_biaxial/core/load_cutting.h"
#include "beam_biaxial/core/solver_input.h"

#include "common/core/files.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

namespace kovalt::zwilar {
namespace {

constexpr double kTolerance = 1e-9;

void setLineLoad(Model& m, Axis a, int row, double q1, double q2, double ql, double d) {
    AxisOf ax = AxisData(m, a);
    ax.LineLoadQ1[row] = q1;
    ax.LineLoadQ2[row] = q2;
    ax.LineLoadLength[row] = ql;
    ax.LineLoadDist[row] = d;
}

void setPointLoad(Model& m, Axis a, int row, double force, double d) {
    AxisOf ax = AxisData(m, a);
    ax.PointForce[row] = force;
    ax.PointDist[row] = d;
}

double sum(const std::array<double, kLoadListSlots>& list, size_t from, size_t to) {
    return std::accumulate(list.begin() + from, list.begin() + to, 0.0);
}

TEST(DiscretizeLoads, UniformRowGivesEqualSlicesAtTheirCentres) {
    Model m;
    setLineLoad(m, Axis::X, 0, 2, 2, 1000, 0);
    int16_t count = 0;
    DiscretizeLoadsX(m, count);
    ASSERT_EQ(count, 500);
    for (int k = 0; k < 500; ++k) {
        EXPECT_NEAR(m.LoadListForceX[k], 4, kTolerance) << k;
        EXPECT_NEAR(m.LoadListDistX[k], 2 * k + 1, kTolerance) << k;
    }
    EXPECT_EQ(m.LoadListForceX[500], 0);
}

TEST(DiscretizeLoads, TriangleKeepsItsTotalAndFirstSliceCentroid) {
    Model m;
    setLineLoad(m, Axis::Y, 0, 0, 1, 500, 0);
    int16_t count = 0;
    DiscretizeLoadsY(m, count);
    ASSERT_EQ(count, 500);
    EXPECT_NEAR(m.LoadListForceY[0], 0.001, kTolerance);
    EXPECT_NEAR(m.LoadListDistY[0], 2.0 / 3.0, kTolerance);
    EXPECT_NEAR(sum(m.LoadListForceY, 0, 500), 250, kTolerance);
    // The moment about the right end equals that of the triangle: total · (2/3 · ql).
    double moment = 0;
    for (int k = 0; k < 500; ++k)
        moment += m.LoadListForceY[k] * m.LoadListDistY[k];
    EXPECT_NEAR(moment, 250 * 500 * 2.0 / 3.0, 1e-6);
}

TEST(DiscretizeLoads, NegativeRowIsThePositiveOneTurnedOver) {
    Model positive, negative;
    setLineLoad(positive, Axis::X, 0, 3, 1, 300, 50);
    setLineLoad(negative, Axis::X, 0, -3, -1, 300, 50);
    int16_t count = 0;
    DiscretizeLoadsX(positive, count);
    DiscretizeLoadsX(negative, count);
    for (int k = 0; k < 500; ++k) {
        EXPECT_EQ(negative.LoadListForceX[k], -positive.LoadListForceX[k]);
        EXPECT_EQ(negative.LoadListDistX[k], positive.LoadListDistX[k]);
    }
}

TEST(DiscretizeLoads, InactiveRowsAndZeroForcesTakeNoSlots) {
    Model m;
    setLineLoad(m, Axis::X, 0, 5, 5, 0, 10);   // no length
    setLineLoad(m, Axis::X, 1, 4, 6, 100, 20); // active
    setLineLoad(m, Axis::X, 2, 0, 0, 100, 10); // no intensity
    setPointLoad(m, Axis::X, 0, 7, 300);
    setPointLoad(m, Axis::X, 1, 0, 400);
    setPointLoad(m, Axis::X, 3, -9, 500);
    int16_t count = 0;
    DiscretizeLoadsX(m, count);
    ASSERT_EQ(count, 502);
    EXPECT_NEAR(sum(m.LoadListForceX, 0, 500), 500, kTolerance);
    EXPECT_NEAR(m.LoadListDistX[0], 20.1, 0.01);
    EXPECT_EQ(m.LoadListForceX[500], 7);
    EXPECT_EQ(m.LoadListDistX[500], 300);
    EXPECT_EQ(m.LoadListForceX[501], -9);
    EXPECT_EQ(m.LoadListDistX[501], 500);
    EXPECT_EQ(sum(m.LoadListForceX, 502, kLoadListSlots), 0);
}

TEST(DiscretizeLoads, FullAxisLeavesTheLastSlotEmpty) {
    Model m;
    for (int r = 0; r < 3; ++r)
        setLineLoad(m, Axis::Y, r, 1, 2, 100, 100 * r);
    for (int p = 0; p < 6; ++p)
        setPointLoad(m, Axis::Y, p, p + 1, 10 * p);
    m.LoadListForceY[1506] = 99; // from an earlier calculation
    int16_t count = 0;
    DiscretizeLoadsY(m, count);
    EXPECT_EQ(count, 1506);
    EXPECT_EQ(m.LoadListForceY[1505], 6);
    EXPECT_EQ(m.LoadListForceY[1506], 0);
    EXPECT_EQ(m.LoadListDistY[1506], 0);
    EXPECT_NEAR(LoadListMagnitude(m, Axis::Y), 3 * 150 + 21, 1e-9);
    EXPECT_EQ(LoadListMagnitude(m, Axis::X), 0);
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WriteSolverInput, FixedInputByteForByte) {
    TempFolder folder;
    Model m;
    m.BeamLength = 1000;
    m.ElasticModulus = 210000;
    m.MomentOfInertiaX = 18.9;
    m.MomentOfInertiaY = 3;
    m.SupportDistX[0] = 1000;
    m.SupportUsedX[0] = 1;
    m.SupportUsedX[1] = 1;
    setLineLoad(m, Axis::X, 0, 2, 2, 1000, 0);
    setPointLoad(m, Axis::X, 0, -50, 250);
    setPointLoad(m, Axis::X, 2, 100, 0);
    int16_t count = 0;
    DiscretizeLoadsX(m, count);
    int16_t error = 0;
    WriteSolverInput(m, Axis::X, folder.path(), error);
    ASSERT_EQ(error, 0);

    std::string expected = "0\r\n 210000\r\n 1000\r\n 18.9\r\n";
    for (int k = 0; k < 500; ++k)
        expected += " 4\r\n " + std::to_string(2 * k + 1) + "\r\n";
    expected += "-50\r\n 250\r\n 100\r\n 0\r\n";
    for (size_t i = 502; i < kLoadListSlots; ++i)
        expected += " 0\r\n 0\r\n";
    expected += " 1000\r\n 1\r\n 0\r\n 1\r\n 0\r\n 0\r\n 0\r\n 0\r\n";
    const std::string written = fileText(folder.file("r.tmp"));
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 3026);
    EXPECT_TRUE(written == expected) << written.substr(0, 200);
}

TEST(WriteSolverInput, BytesOfTheContractsWriterForAFullAxis) {
    // Three line loads cut into 1500 slices of awkward values and six point loads, as the road has them.
    TempFolder folder;
    Model m;
    m.BeamLength = 9000.7;
    m.ElasticModulus = 210000;
    m.MomentOfInertiaX = 5790.3;
    m.MomentOfInertiaY = 1e-7;
    const double rows[3][4] = {{2.1, 2.7, 9000.7, 0}, {0, 5.3, 3000.1, 1000.9}, {4.9, 1, 2500, 6000.3}};
    for (Axis axis : {Axis::X, Axis::Y}) {
        for (int r = 0; r < kLineLoadRows; ++r)
            setLineLoad(m, axis, r, rows[r][0], rows[r][1], rows[r][2], rows[r][3]);
        for (int k = 0; k < kPointLoadRows; ++k)
            setPointLoad(m, axis, k, -1000.3 * (k + 1) / 7, 700.1 + 1400.7 * k);
        AxisOf ax = AxisData(m, axis);
        const double supports[] = {9000.7, 6100.25, 1e-5};
        for (int i = 0; i < 3; ++i) {
            ax.SupportDist[i] = supports[i];
            ax.SupportUsed[i] = 1;
        }
    }
    int16_t count = 0;
    DiscretizeLoadsX(m, count);
    DiscretizeLoadsY(m, count);
    for (Axis axis : {Axis::X, Axis::Y}) {
        int16_t error = 0;
        WriteSolverInput(m, axis, folder.path(), error);
        ASSERT_EQ(error, 0);
        std::string expected;
        for (const std::string& line : rundal::SolverLoadLines(SolverInput(m, axis)))
            expected += line + "\r\n";
        EXPECT_TRUE(fileText(folder.file("r.tmp")) == expected);
    }
}

TEST(WriteSolverInput, YAxisFileStartsWithItsFlagAndIy) {
    TempFolder folder;
    Model m;
    m.BeamLength = 500;
    m.ElasticModulus = 70000;
    m.MomentOfInertiaX = 9;
    m.MomentOfInertiaY = 0.5;
    setLineLoad(m, Axis::Y, 0, 0, 1, 500, 0);
    int16_t count = 0;
    DiscretizeLoadsY(m, count);
    int16_t error = 0;
    WriteSolverInput(m, Axis::Y, folder.path(), error);
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(folder.file("r.tmp"), lines));
    ASSERT_EQ(lines.size(), rundal::kSolverLoadFileLines);
    EXPECT_EQ((std::vector<std::string>(lines.begin(), lines.begin() + 6)),
              (std::vector<std::string>{"1", " 70000", " 500", " .5", " .001", " .666666666666667"}));
}

TEST(SolverInput, PositionsWithinTheToleranceEndAtTheEnd) {
    Model m;
    m.BeamLength = 1000;
    m.SupportDistX[0] = 1000.0005;
    m.SupportUsedX[0] = 1;
    m.SupportDistX[1] = 500;
    m.SupportUsedX[1] = 1;
    setPointLoad(m, Axis::X, 0, 10, 1000.0008);
    setPointLoad(m, Axis::X, 1, 10, 999.9);
    int16_t count = 0;
    DiscretizeLoadsX(m, count);
    const rundal::SolverLoadFile file = SolverInput(m, Axis::X);
    EXPECT_EQ(file.supports[0].position, 1000);
    EXPECT_EQ(file.supports[1].position, 500);
    EXPECT_EQ(file.loads[0].position, 1000);
    EXPECT_EQ(file.loads[1].position, 999.9);
}

TEST(WriteSolverInput, UnwritableFolderSetsTheFlag) {
    Model m;
    int16_t error = 0;
    WriteSolverInput(m, Axis::X, "/nonexistent-folder/", error);
    EXPECT_EQ(error, 1);
}

TEST(DeleteSolverFiles, RemovesLoadFileAndResultsOfBothAxes) {
    TempFolder folder;
    const std::vector<std::string> names{"r.tmp",   "LAGER0.TMP", "lager1.tmp", "mb0.tmp",
                                         "mb1.tmp", "biege0.tmp", "Biege1.tmp"};
    for (const std::string& name : names)
        ASSERT_TRUE(WriteTextLinesAtomic(folder.file(name), {"x"}));
    ASSERT_TRUE(WriteTextLinesAtomic(folder.file("pfd.dt"), {"keep"}));
    DeleteSolverFiles(folder.path());
    for (const std::string& name : names)
        EXPECT_FALSE(FileExists(folder.file(name))) << name;
    EXPECT_TRUE(FileExists(folder.file("pfd.dt")));
    DeleteSolverFiles(folder.path()); // nothing there: nothing happens
    for (const std::string& name : names)
        EXPECT_FALSE(FileExists(folder.file(name))) << name;
}

} // namespace
} // namespace kovalt::zwilar
