// Time of one CALCS call of libzelkon on the largest beam the input allows (two clamps, 10 supports,
// 14 point loads, 9 line loads), reading the beam data file and writing the four result files.
#include "common/testing/temp_folder.h"
#include "outside/zelkon/beam_input.h"
#include "outside/zelkon/contract/beam_data_file.h"
#include "outside/zelkon/tests/largest_beam.h"
#include "outside/zelkon/zelkon_calcs.h"

#include <benchmark/benchmark.h>

namespace {

void ZelkonCalcsLargestBeam(benchmark::State& state) {
    kovalt::TempFolder folder;
    kovalt::zelkon::WriteBeamData(folder.file(kovalt::zelkon::kBeamDataFile),
                                  kovalt::zelkon::testing::LargestBeam());
    for (auto _ : state) {
        const bool ok = kovalt::zelkon::CalculateUniaxialBeam();
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("the beam was refused");
    }
}
BENCHMARK(ZelkonCalcsLargestBeam)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
