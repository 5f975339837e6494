// Time of each computing stage of one CALCS call on the largest axis (no file is read or written in
// the timed loops): reading the load text, the beam, its layout, solving, sampling the curves and
// the support-force text. Run by hand, beside rundal_benchmark, to see where the time goes.
#include "common/core/files.h"
#include "common/testing/temp_folder.h"
#include "outside/rundal/axis_beam.h"
#include "outside/rundal/biaxial_results.h"
#include "outside/rundal/contract/axis_result_files.h"
#include "outside/rundal/contract/solver_load_file.h"
#include "outside/rundal/tests/load_file_writer.h"
#include "outside/solver_io/solver_files.h"
#include "outside/statics/beam_layout.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace kovalt::rundal;

/// One call's data, each stage done once, so that every stage can be timed alone.
struct Stages {
    std::string text;
    SolverLoadFile load;
    kovalt::statics::BeamModel beam;
    kovalt::statics::BeamLayout layout;
    kovalt::statics::BeamSolution solution;
    CurveFiles curves;

    Stages() {
        const kovalt::TempFolder folder;
        kovalt::WriteTextLinesAtomic(folder.file("r.tmp"), testing::LoadFileLines(testing::FullAxis()));
        if (!kovalt::ReadWholeFile(folder.file("r.tmp"), text) || !ParseSolverLoadText(text, load) ||
            !BeamOfAxis(load, beam))
            std::abort();
        kovalt::statics::SolveBeamInto(beam, layout, solution);
        SampleCurves(solution, curves);
        if (!curves.finite) std::abort();
    }
};

Stages& stages() {
    static const auto data = std::make_unique<Stages>();
    return *data;
}

void ReadingTheLoadText(benchmark::State& state) {
    Stages& s = stages();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseSolverLoadText(s.text, s.load));
}
BENCHMARK(ReadingTheLoadText)->Unit(benchmark::kMicrosecond);

void BeamOfTheLoads(benchmark::State& state) {
    Stages& s = stages();
    for (auto _ : state)
        benchmark::DoNotOptimize(BeamOfAxis(s.load, s.beam));
}
BENCHMARK(BeamOfTheLoads)->Unit(benchmark::kMicrosecond);

void Layout(benchmark::State& state) {
    Stages& s = stages();
    for (auto _ : state)
        benchmark::DoNotOptimize(kovalt::statics::BuildLayout(s.beam, s.layout));
}
BENCHMARK(Layout)->Unit(benchmark::kMicrosecond);

void SolvingWithItsLayout(benchmark::State& state) {
    Stages& s = stages();
    for (auto _ : state) {
        kovalt::statics::SolveBeamInto(s.beam, s.layout, s.solution);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SolvingWithItsLayout)->Unit(benchmark::kMicrosecond);

void SamplingTheCurves(benchmark::State& state) {
    Stages& s = stages();
    for (auto _ : state) {
        SampleCurves(s.solution, s.curves);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SamplingTheCurves)->Unit(benchmark::kMicrosecond);

void SupportForceText(benchmark::State& state) {
    Stages& s = stages();
    for (auto _ : state) {
        auto bytes = kovalt::solver::TextFileBytes(SupportForceLines(s.solution.supportForces()));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(SupportForceText)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
