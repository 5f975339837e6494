// Time of one CALCS call of librundal for one axis with 1506 point loads (three line loads cut into
// 500 point loads each, and six point loads) and 10001 samples, reading "r.tmp" and writing the
// three result files.
#include "common/core/files.h"
#include "common/testing/temp_folder.h"
#include "outside/rundal/rundal_calcs.h"
#include "outside/rundal/tests/load_file_writer.h"

#include <benchmark/benchmark.h>

namespace {

kovalt::rundal::testing::AxisInput fullAxis() {
    kovalt::rundal::testing::AxisInput in;
    in.length = 9000, in.momentOfInertia = 5790;
    in.supports = {9000, 6100, 2500, 0};
    in.lineLoads = {{2, 2, 9000, 0}, {0, 5, 3000, 1000}, {4, 1, 2500, 6000}};
    for (int i = 0; i < 6; ++i)
        in.pointLoads.push_back({1000.0 * (i + 1), 700.0 + 1400 * i});
    return in;
}

void RundalCalcsFullAxis(benchmark::State& state) {
    kovalt::TempFolder folder;
    kovalt::WriteTextLinesAtomic(folder.file("r.tmp"), kovalt::rundal::testing::LoadFileLines(fullAxis()));
    for (auto _ : state) {
        const bool ok = kovalt::rundal::CalculateBiaxialAxis();
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("the axis was refused");
    }
}
BENCHMARK(RundalCalcsFullAxis)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
