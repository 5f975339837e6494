// Speed of the torsion dimension searches at the extremes of what the rows take (14 digits): each
// must answer at once, well under the time a user would notice.
#include "launcher/core/torsion_solvers.h"

#include <benchmark/benchmark.h>

using namespace kovalt::launcher::torsion;

static void FourteenDigitInputs(benchmark::State& state) {
    for (auto _ : state) {
        int16_t failed = 9;
        double h = 0, D = 0, b = 0;
        SolveRectHeight(0.00000000001, 99999999999999.0 * 1000, h, 12345678901234.0, failed);
        SolveHollowShaftOuterDiameter(1, D, 99999999999999.0, 99999999999999.0, failed);
        SolveRectWidth(12345.678901234, 1e3, 99999999999999.0, b, failed);
        benchmark::DoNotOptimize(h + D + b);
    }
}
BENCHMARK(FourteenDigitInputs)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
