// The curve files of an axis hold, bit for bit, the solution's own moment and deflection at
// d = L·i/10000, i = 0..10000, whatever the segments are and however the samples fall on them.
#include "load_file_writer.h"
#include "outside/rundal/axis_beam.h"
#include "outside/rundal/biaxial_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace kovalt::rundal {
namespace {

using testing::AxisInput;

struct Curves {
    const char* name;
    AxisInput beam;
};

void PrintTo(const Curves& c, std::ostream* os) {
    *os << c.name;
}

AxisInput withoutStiffness() {
    AxisInput in = testing::FullAxis();
    in.momentOfInertia = 0;
    return in;
}

AxisInput loadsOnSamples() {
    // Loads and supports on sample places and between them; an odd length.
    AxisInput in;
    in.length = 1001.4;
    in.momentOfInertia = 7;
    in.supports = {1001.4, 500.7, 0.10014};
    for (int k = 1; k < 40; ++k)
        in.pointLoads.push_back({100.0 * k, 1001.4 * k / 40});
    in.pointLoads.push_back({5, 1001.4 * 3 / 10000});
    return in;
}

AxisInput denseLoadsNearTheLeftEnd() {
    // Many segments shorter than a sample, some of them among the last samples.
    AxisInput in;
    in.length = 777.7;
    in.momentOfInertia = 3.3;
    in.supports = {777.7, 0.5};
    for (int k = 0; k < 300; ++k)
        in.pointLoads.push_back({1.5 + k % 4, 777.7 - 0.013 * k});
    for (int k = 0; k < 300; ++k)
        in.pointLoads.push_back({2, 0.01 * k});
    return in;
}

/// The files as the solution's own moment and deflection at each sample give them.
void expectTheSolutionsValues(const statics::BeamSolution& solution, const CurveFiles& files) {
    std::vector<MomentSample> moments;
    std::vector<double> deflections;
    const double L = solution.length();
    for (int i = 0; i < kSamples; ++i) {
        const double d = L * i / (kSamples - 1);
        moments.push_back({solution.moment(d), d});
        deflections.push_back(solution.deflection(d));
    }
    EXPECT_TRUE(files.finite);
    EXPECT_EQ(files.moments, MomentCurveBytes(moments));
    EXPECT_EQ(files.deflections, DeflectionCurveBytes(deflections));
}

void expectTheSolutionsValues(const statics::BeamSolution& solution) {
    CurveFiles files;
    files.moments.assign(7, 1); // the buffers of an earlier call
    SampleCurves(solution, files);
    expectTheSolutionsValues(solution, files);
}

class CurveSamples : public ::testing::TestWithParam<Curves> {};

TEST_P(CurveSamples, AreTheSolutionsOwnValues) {
    auto file = std::make_unique<SolverLoadFile>();
    ASSERT_TRUE(ParseSolverLoadFile(testing::LoadFileLines(GetParam().beam), *file));
    statics::BeamModel beam;
    ASSERT_TRUE(BeamOfAxis(*file, beam));
    const statics::BeamSolution solution = statics::SolveBeam(beam);
    ASSERT_TRUE(solution.solved());
    expectTheSolutionsValues(solution);
}

INSTANTIATE_TEST_SUITE_P(Beams, CurveSamples,
                         ::testing::Values(Curves{"FullAxis", testing::FullAxis()},
                                           Curves{"WithoutStiffness", withoutStiffness()},
                                           Curves{"LoadsOnSamples", loadsOnSamples()},
                                           Curves{"DenseLoadsNearTheLeftEnd", denseLoadsNearTheLeftEnd()},
                                           Curves{"TinyBeam", testing::TinyBeamOfTheSecondAxis()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurveSamplesOfLoadsBesideSamples, AreTheSolutionsOwnValues) {
    // Segments that start on a sample's place or a few doubles beside it, where the sample nearest
    // to the place by arithmetic may not be the first one left of the segment.
    for (const double length : {9000.0, 1001.4, 777.7, 0.3}) {
        statics::BeamModel beam;
        beam.length = length;
        beam.stiffness = 2.1e5 * 5790e4;
        beam.supports = {length, 0};
        for (int i = 3; i < kSamples - 3; i += 13) {
            double position = length * i / (kSamples - 1);
            for (int step = 0; step < i % 7; ++step)
                position = std::nextafter(position, i % 2 ? 0.0 : length);
            beam.pointLoads.push_back({1.0 + i % 5, position});
        }
        const statics::BeamSolution solution = statics::SolveBeam(beam);
        ASSERT_TRUE(solution.solved());
        expectTheSolutionsValues(solution);
        if (HasFailure()) return;
    }
}

TEST(CurveSamplesOfRandomBeams, AreTheSolutionsOwnValuesWithAndWithoutLineLoads) {
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 40; ++n) {
        statics::BeamModel beam;
        beam.length = n % 3 == 0 ? std::round(unit(random) * 20000) + 1 : unit(random) * 5000 + 0.1;
        beam.stiffness = n % 5 == 0 ? 0 : 2.1e5 * unit(random) * 1e7;
        beam.leftClamped = n % 7 == 3;
        beam.supports = {beam.length, beam.length * unit(random), 0};
        const int loads = static_cast<int>(unit(random) * 1500);
        for (int k = 0; k < loads; ++k)
            beam.pointLoads.push_back({std::round(unit(random) * 2000 - 500), beam.length * unit(random)});
        if (n % 2)
            beam.lineLoads.push_back({unit(random) * 5, unit(random) * 5, beam.length / 3, beam.length / 5});
        const statics::BeamSolution solution = statics::SolveBeam(beam);
        if (!solution.solved()) continue;
        expectTheSolutionsValues(solution);
        if (HasFailure()) return;
    }
}

/// A beam whose deflections may leave the range of numbers somewhere along it.
struct NearTheLimit {
    const char* name;
    double stiffness; ///< E·I
    double force;     ///< of the load at a third of the length
    bool finite;      ///< whether all the solution's moments and deflections at the samples are
};

void PrintTo(const NearTheLimit& c, std::ostream* os) {
    *os << c.name;
}

class CurveSamplesNearTheLimit : public ::testing::TestWithParam<NearTheLimit> {};

TEST_P(CurveSamplesNearTheLimit, AreFiniteExactlyWhenAllTheSolutionsValuesAre) {
    // Many loads, so that the samples fall on many segments; the values are largest in the middle
    // and small near the supports.
    statics::BeamModel beam;
    beam.length = 1000;
    beam.stiffness = GetParam().stiffness;
    beam.supports = {1000, 0};
    beam.pointLoads = {{GetParam().force, 1000.0 / 3}};
    for (int k = 1; k < 200; ++k)
        beam.pointLoads.push_back({1e-3, 5.0 * k});
    const statics::BeamSolution solution = statics::SolveBeam(beam);
    ASSERT_TRUE(solution.solved());
    bool finite = true;
    for (int i = 0; i < kSamples; ++i) {
        const double d = 1000.0 * i / (kSamples - 1);
        finite = finite && std::isfinite(solution.moment(d)) && std::isfinite(solution.deflection(d));
    }
    ASSERT_EQ(finite, GetParam().finite);
    CurveFiles files;
    SampleCurves(solution, files);
    if (finite) {
        expectTheSolutionsValues(solution, files);
    } else {
        EXPECT_FALSE(files.finite);
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, CurveSamplesNearTheLimit,
                         ::testing::Values(NearTheLimit{"DeflectionsLeaveTheRangeInTheMiddle", 1e-302, 1,
                                                        false},
                                           NearTheLimit{"DeflectionsJustWithinTheRange", 1e-298, 1, true},
                                           NearTheLimit{"DeflectionsOfSubnormalSize", 1e300, 1e-20, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurveSamplesOneAfterTheOther, AreThoseOfAFreshCallWhateverTheLengthBefore) {
    // Each call writes into the buffers the call before left, whatever their length.
    auto solved = [](double length, double force) {
        statics::BeamModel beam;
        beam.length = length;
        beam.stiffness = 2.1e5 * 5790e4;
        beam.supports = {length, 0};
        beam.pointLoads = {{force, length / 3}};
        return statics::SolveBeam(beam);
    };
    const std::vector<statics::BeamSolution> solutions{solved(9000, 1000),
                                                       solved(9000, -70),
                                                       solved(1001.4, 5),
                                                       solved(9000, 3),
                                                       solved(std::nextafter(9000.0, 0.0), 3),
                                                       solved(-0.0, 1),
                                                       solved(0.0, 1),
                                                       solved(9000, 1000)};
    CurveFiles files;
    for (const statics::BeamSolution& solution : solutions) {
        if (!solution.solved()) continue;
        SampleCurves(solution, files);
        CurveFiles fresh;
        SampleCurves(solution, fresh);
        EXPECT_EQ(files.finite, fresh.finite);
        EXPECT_EQ(files.moments, fresh.moments) << solution.length();
        EXPECT_EQ(files.deflections, fresh.deflections) << solution.length();
    }
}

} // namespace
} // namespace kovalt::rundal
