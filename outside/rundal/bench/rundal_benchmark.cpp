// Time of one CALCS call of librundal for one axis with 1506 point loads (three line loads cut into
// 500 point loads each, and six point loads) and 10001 samples, reading "r.tmp" and writing the
// three result files; and the floor it is measured against: reading that "r.tmp" and writing three
// files of the sizes of the result files the same way (the same calls for finding, reading, deleting
// and writing), with nothing computed.
#include "common/core/files.h"
#include "common/testing/temp_folder.h"
#include "outside/rundal/contract/axis_result_files.h"
#include "outside/rundal/rundal_calcs.h"
#include "outside/rundal/tests/load_file_writer.h"
#include "outside/solver_io/solver_files.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

void RundalCalcsFullAxis(benchmark::State& state) {
    kovalt::TempFolder folder;
    kovalt::WriteTextLinesAtomic(folder.file("r.tmp"),
                                 kovalt::rundal::testing::LoadFileLines(kovalt::rundal::testing::FullAxis()));
    for (auto _ : state) {
        const bool ok = kovalt::rundal::CalculateBiaxialAxis();
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("the axis was refused");
    }
}
BENCHMARK(RundalCalcsFullAxis)->Unit(benchmark::kMicrosecond);

void WritingAndReadingItsFiles(benchmark::State& state) {
    using namespace kovalt::rundal;
    kovalt::TempFolder folder;
    kovalt::WriteTextLinesAtomic(folder.file("r.tmp"), testing::LoadFileLines(testing::FullAxis()));
    const std::vector<std::string> lager{" 3", " 1", " 2", " 3", " 4"};
    const std::vector<uint8_t> mb(kMomentCurveFileSize, 1), biege(kDeflectionCurveFileSize, 2);
    std::string read;
    const std::vector<std::string> names{SupportForceFileName(0), MomentCurveFileName(0),
                                         DeflectionCurveFileName(0)};
    for (auto _ : state) {
        // As CALCS does: the files of an earlier call go first, the new ones take their names.
        kovalt::solver::DeleteOutputs(names);
        const std::vector<uint8_t> forces = kovalt::solver::TextFileBytes(lager);
        const bool ok =
            kovalt::ReadWholeFile(kovalt::ResolveInFolder("", kSolverLoadFile), read) &&
            kovalt::solver::WriteAllOrNone({{names[0], forces}, {names[1], mb}, {names[2], biege}});
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("a file failed");
    }
}
BENCHMARK(WritingAndReadingItsFiles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
