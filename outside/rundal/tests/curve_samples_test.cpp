// The curve files of an axis hold, bit for bit, the solution's own moment and deflection at
// d = L·i/10000, i = 0..10000, whatever the segments are and however the samples fall on them.
#include "load_file_writer.h"
#include "outside/rundal/axis_beam.h"
#include "outside/rundal/biaxial_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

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

class CurveSamples : public ::testing::TestWithParam<Curves> {};

TEST_P(CurveSamples, AreTheSolutionsOwnValues) {
    auto file = std::make_unique<SolverLoadFile>();
    ASSERT_TRUE(ParseSolverLoadFile(testing::LoadFileLines(GetParam().beam), *file));
    statics::BeamModel beam;
    ASSERT_TRUE(BeamOfAxis(*file, beam));
    const statics::BeamSolution solution = statics::SolveBeam(beam);
    ASSERT_TRUE(solution.solved());
    std::vector<MomentSample> moments;
    std::vector<double> deflections;
    const double L = solution.length();
    for (int i = 0; i < kSamples; ++i) {
        const double d = L * i / (kSamples - 1);
        moments.push_back({solution.moment(d), d});
        deflections.push_back(solution.deflection(d));
    }
    CurveFiles files;
    files.moments.assign(7, 1); // the buffers of an earlier call
    SampleCurves(solution, files);
    EXPECT_TRUE(files.finite);
    EXPECT_EQ(files.moments, MomentCurveBytes(moments));
    EXPECT_EQ(files.deflections, DeflectionCurveBytes(deflections));
}

INSTANTIATE_TEST_SUITE_P(Beams, CurveSamples,
                         ::testing::Values(Curves{"FullAxis", testing::FullAxis()},
                                           Curves{"WithoutStiffness", withoutStiffness()},
                                           Curves{"LoadsOnSamples", loadsOnSamples()},
                                           Curves{"TinyBeam", testing::TinyBeamOfTheSecondAxis()}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kovalt::rundal
