// CALCS of librundal in a folder of its own: the three result files of an axis, their agreement
// with the exact solution of the line loads that zwilar cuts into point loads, refusals, and calls
// from several threads at once.
#include "common/core/binary.h"
#include "common/core/files.h"
#include "common/core/number_form.h"
#include "common/testing/temp_folder.h"
#include "load_file_writer.h"
#include "outside/rundal/biaxial_results.h"
#include "outside/rundal/rundal_calcs.h"
#include "outside/statics/beam_extremes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <dlfcn.h>
#include <functional>
#include <latch>
#include <thread>

namespace kovalt::rundal {
namespace {

using testing::AxisInput;

/// Cutting a line load into 500 point loads changes moment and deflection by less than this share
/// of their largest value.
constexpr double kCutTolerance = 1e-5;
/// The files carry the solution of their point loads to this share (the number form keeps 15 digits).
constexpr double kFileTolerance = 1e-12;

AxisInput overhangingBeam() {
    AxisInput in;
    in.length = 8000;
    in.momentOfInertia = 1943;
    in.supports = {6000, 0, 3500}; // unsorted, overhang at the left end
    in.pointLoads = {{5000, 4000}, {-1200, 7800}};
    in.lineLoads = {{3, 3, 7000, 500}, {1, 4, 2000, 5500}};
    return in;
}

statics::BeamModel exactBeam(const AxisInput& in) {
    return {
        in.length,   in.elasticModulus * in.momentOfInertia * 1e4, false, false, in.supports, in.pointLoads,
        in.lineLoads};
}

class RundalCalcs : public ::testing::Test {
  protected:
    void writeLoadFile(const std::vector<std::string>& lines) {
        ASSERT_TRUE(WriteTextLinesAtomic(folder.file(kSolverLoadFile), lines));
    }
    std::vector<double> doubles(const std::string& name) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadBytes(folder.file(name), bytes));
        std::vector<double> out;
        for (size_t i = 0; i + 8 <= bytes.size(); i += 8)
            out.push_back(GetDouble(&bytes[i]));
        return out;
    }
    bool anyResultFile(int axis) {
        for (const auto& name :
             {SupportForceFileName(axis), MomentCurveFileName(axis), DeflectionCurveFileName(axis)})
            if (FileExists(folder.file(name))) return true;
        return false;
    }
    TempFolder folder;
};

/// Compares the result files of axis 0 with the exact solution of a beam: moments, deflections and
/// support forces within the given share of their largest value.
void expectAgreesWith(const TempFolder& folder, const AxisInput& in, const statics::BeamModel& beam,
                      double share) {
    const statics::BeamSolution exact = statics::SolveBeam(beam);
    const statics::BeamExtremes e = statics::FindExtremes(exact);
    std::vector<uint8_t> mbBytes, biegeBytes;
    ASSERT_TRUE(ReadBytes(folder.file("mb0.tmp"), mbBytes));
    ASSERT_TRUE(ReadBytes(folder.file("biege0.tmp"), biegeBytes));
    ASSERT_EQ(mbBytes.size(), 160016u);
    ASSERT_EQ(biegeBytes.size(), 80008u);
    const double mTol = share * std::fabs(e.largestMoment.value);
    const double wTol = share * std::fabs(e.largestDeflection.value);
    for (int i = 0; i < kSamples; ++i) {
        const double d = GetDouble(&mbBytes[16 * i + 8]);
        ASSERT_DOUBLE_EQ(d, in.length * i / 10000);
        ASSERT_NEAR(GetDouble(&mbBytes[16 * i]), exact.moment(d), mTol) << "sample " << i;
        ASSERT_NEAR(GetDouble(&biegeBytes[8 * i]), exact.deflection(d), wTol) << "sample " << i;
    }
    std::vector<std::string> lager;
    ASSERT_TRUE(ReadTextLines(folder.file("lager0.tmp"), lager));
    ASSERT_EQ(lager.size(), in.supports.size() + 1);
    EXPECT_EQ(Val(lager[0]), static_cast<double>(in.supports.size()) - 1);
    for (size_t k = 0; k < in.supports.size(); ++k)
        EXPECT_NEAR(Val(lager[k + 1]), exact.supportForces()[k], share * exact.forceScale()) << k;
}

TEST_F(RundalCalcs, UniformLoadCutIntoPointLoadsAgreesWithTheExactSolution) {
    AxisInput in;
    in.length = 6000;
    in.momentOfInertia = 1943;
    in.supports = {6000, 0};
    in.lineLoads = {{2.5, 2.5, 6000, 0}};
    writeLoadFile(testing::LoadFileLines(in));
    ASSERT_TRUE(CalculateBiaxialAxis());
    expectAgreesWith(folder, in, exactBeam(in), kCutTolerance);
}

TEST_F(RundalCalcs, ResultFilesHoldTheSolutionOfTheLoadFileInItsOrder) {
    // Unsorted supports, an overhang, trapezoids crossing supports: the files must carry the exact
    // solution of the point loads of "r.tmp", support forces in the order of the file.
    const AxisInput in = overhangingBeam();
    writeLoadFile(testing::LoadFileLines(in));
    ASSERT_TRUE(CalculateBiaxialAxis());
    statics::BeamModel asCut = exactBeam(in);
    asCut.lineLoads.clear();
    for (const auto& l : in.lineLoads)
        for (const auto& p : testing::Slices(l))
            asCut.pointLoads.push_back(p);
    expectAgreesWith(folder, in, asCut, kFileTolerance);
}

TEST_F(RundalCalcs, SecondAxisWritesItsOwnFilesAndKeepsTheFirst) {
    AxisInput in = overhangingBeam();
    writeLoadFile(testing::LoadFileLines(in));
    ASSERT_TRUE(CalculateBiaxialAxis());
    in.axis = 1;
    in.supports = {0, 8000};
    writeLoadFile(testing::LoadFileLines(in));
    ASSERT_TRUE(CalculateBiaxialAxis());
    std::vector<std::string> lager;
    ASSERT_TRUE(ReadTextLines(folder.file("lager1.tmp"), lager));
    EXPECT_EQ(lager.size(), 3u);
    EXPECT_EQ(lager[0], " 1");
    EXPECT_TRUE(anyResultFile(0));
    EXPECT_EQ(doubles("mb1.tmp").size(), 2u * kSamples);
}

TEST_F(RundalCalcs, WithoutStiffnessTheDeflectionFileHoldsZeros) {
    AxisInput in = overhangingBeam();
    in.momentOfInertia = 0;
    writeLoadFile(testing::LoadFileLines(in));
    ASSERT_TRUE(CalculateBiaxialAxis());
    const auto biege = doubles("biege0.tmp");
    ASSERT_EQ(biege.size(), static_cast<size_t>(kSamples));
    for (double w : biege)
        ASSERT_EQ(w, 0.0);
    EXPECT_NE(doubles("mb0.tmp")[2 * 5000], 0.0);
}

struct Spoil {
    const char* name;
    std::function<void(std::vector<std::string>&)> apply;
    /// The file reads whole as the contract's lines and its beam is refused (CALCS 2); otherwise the
    /// file cannot be read as those lines and is a failed file (CALCS 1).
    bool beamRefused;
};

void PrintTo(const Spoil& spoil, std::ostream* os) {
    *os << spoil.name;
}

class RundalRefusals : public RundalCalcs, public ::testing::WithParamInterface<Spoil> {};

TEST_P(RundalRefusals, LeaveNoResultFileOfTheAxis) {
    auto lines = testing::LoadFileLines(overhangingBeam());
    writeLoadFile(lines);
    ASSERT_TRUE(CalculateBiaxialAxis()); // results of an earlier calculation
    GetParam().apply(lines);
    writeLoadFile(lines);
    bool refused = false;
    EXPECT_FALSE(CalculateBiaxialAxis(&refused));
    EXPECT_EQ(refused, GetParam().beamRefused);
    EXPECT_FALSE(anyResultFile(0));
}

constexpr size_t kFirstSupportLine = 4 + 2 * kLoadSlots; // index of the first support distance

INSTANTIATE_TEST_SUITE_P(
    LoadFiles, RundalRefusals,
    ::testing::Values(Spoil{"OneSupport",
                            [](auto& l) {
                                l[kFirstSupportLine + 3] = " 0";
                                l[kFirstSupportLine + 5] = " 0";
                            },
                            true},
                      Spoil{"TwoCoincidentSupportsOnly",
                            [](auto& l) {
                                l[kFirstSupportLine + 2] = l[kFirstSupportLine];
                                l[kFirstSupportLine + 5] = " 0";
                            },
                            true},
                      Spoil{"NegativeMomentOfInertia", [](auto& l) { l[3] = "-5"; }, true},
                      Spoil{"DeflectionsBeyondTheRangeOfNumbers",
                            [](auto& l) {
                                l[1] = " 1E-300";
                                l[3] = " 1E-10";
                            },
                            true},
                      Spoil{"LoadOutsideTheBeam", [](auto& l) { l[5] = " 9000"; }, true},
                      Spoil{"NotANumber", [](auto& l) { l[4] = "nan"; }, false},
                      Spoil{"Infinity", [](auto& l) { l[2] = "inf"; }, false},
                      Spoil{"BeyondTheRangeOfADouble", [](auto& l) { l[5] = " 1E+400"; }, false},
                      Spoil{"TextInPlaceOfANumber", [](auto& l) { l[3] = "abc"; }, false},
                      Spoil{"ShortFile", [](auto& l) { l.resize(3000); }, false},
                      Spoil{"OnlyTheAxis", [](auto& l) { l.resize(1); }, false},
                      Spoil{"LastLineEmpty", [](auto& l) { l.back().clear(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RundalCalcs, BeamSoLongThatItsSamplePositionsOverflowWritesNothing) {
    // A load on a support and no E·I: every value but the positions L·i/10000 stays finite.
    AxisInput in;
    in.length = 1.8E304;
    in.supports = {0, 1.8E304};
    in.pointLoads = {{1, 0}};
    writeLoadFile(testing::LoadFileLines(in));
    EXPECT_FALSE(CalculateBiaxialAxis());
    EXPECT_FALSE(anyResultFile(0));
    in.length = 1.7E304;
    in.supports = {0, 1.7E304};
    writeLoadFile(testing::LoadFileLines(in));
    EXPECT_TRUE(CalculateBiaxialAxis());
    for (double value : doubles("mb0.tmp"))
        ASSERT_TRUE(std::isfinite(value));
}

TEST_F(RundalCalcs, UnknownAxisWritesNothing) {
    auto lines = testing::LoadFileLines(overhangingBeam());
    lines[0] = "2";
    writeLoadFile(lines);
    EXPECT_FALSE(CalculateBiaxialAxis());
    EXPECT_FALSE(anyResultFile(0));
    EXPECT_FALSE(anyResultFile(1));
    EXPECT_FALSE(FileExists(folder.file("lager2.tmp")));
}

/// librundal as the program folder holds it, loaded as the programs load it.
class BuiltRundal : public RundalCalcs {
  protected:
    void SetUp() override {
        folder.copyFromBuild("librundal.so");
        library = dlopen(folder.file("librundal.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        calcs = reinterpret_cast<int16_t (*)(int16_t)>(dlsym(library, "CALCS"));
        rounder = reinterpret_cast<void (*)(double*, int16_t*)>(dlsym(library, "rounder"));
        ASSERT_NE(calcs, nullptr);
        ASSERT_NE(rounder, nullptr);
    }
    void TearDown() override {
        if (library) dlclose(library);
    }
    /// The three result files of axis 0, in one string.
    std::string resultBytes() {
        std::string all;
        for (const auto& name :
             {SupportForceFileName(0), MomentCurveFileName(0), DeflectionCurveFileName(0)}) {
            std::vector<uint8_t> bytes;
            EXPECT_TRUE(ReadBytes(folder.file(name), bytes)) << name;
            all.append(bytes.begin(), bytes.end());
            all += '|';
        }
        return all;
    }
    void* library = nullptr;
    int16_t (*calcs)(int16_t) = nullptr;
    void (*rounder)(double*, int16_t*) = nullptr;
};

TEST_F(BuiltRundal, ExportedFunctions) {
    writeLoadFile(testing::LoadFileLines(overhangingBeam()));
    EXPECT_EQ(calcs(0), kCalcsWritten);
    EXPECT_TRUE(anyResultFile(0));
    // A beam it cannot carry is refused; a load file it cannot read as its lines, or none, is a
    // failed file.
    AxisInput overhang = overhangingBeam();
    overhang.length = 1E+10;
    writeLoadFile(testing::LoadFileLines(overhang));
    EXPECT_EQ(calcs(0), kCalcsBeamRefused);
    EXPECT_FALSE(anyResultFile(0));
    auto lines = testing::LoadFileLines(overhangingBeam());
    lines.resize(100);
    writeLoadFile(lines);
    EXPECT_EQ(calcs(0), kCalcsFileFailed);
    ASSERT_TRUE(DeleteFile(folder.file(kSolverLoadFile)));
    EXPECT_EQ(calcs(0), kCalcsFileFailed);
    double value = 1.23445;
    int16_t digits = 4;
    rounder(&value, &digits);
    EXPECT_EQ(value, 1.2345);
}

TEST_F(BuiltRundal, CallsFromSeveralThreadsAtOnceGiveTheBytesOfOneCallAtATime) {
    writeLoadFile(testing::LoadFileLines(testing::FullAxis()));
    ASSERT_EQ(calcs(0), kCalcsWritten);
    const std::string alone = resultBytes();
    constexpr int kThreads = 4, kCallsEach = 8;
    std::atomic<int> notWritten{0};
    std::latch together(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            together.arrive_and_wait();
            for (int k = 0; k < kCallsEach; ++k)
                if (calcs(0) != kCalcsWritten) ++notWritten;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(notWritten, 0);
    EXPECT_EQ(resultBytes(), alone);
}

} // namespace
} // namespace kovalt::rundal
