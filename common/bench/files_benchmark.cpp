// Reading a whole file of the size of a result curve (160 KB), as the results windows read the
// solver's files. Run by hand (build/common/bench/files_benchmark); not a test.
#include "common/core/files.h"
#include "common/testing/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

namespace {

constexpr size_t kCurveFileBytes = 160 * 1024;

void ReadBytesOfACurveFile(benchmark::State& state) {
    kovalt::TempFolder folder;
    const std::string path = folder.file("mb0.tmp");
    std::ofstream(path, std::ios::binary) << std::string(kCurveFileBytes, '\x5a');
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        if (!kovalt::ReadBytes(path, bytes) || bytes.size() != kCurveFileBytes) {
            state.SkipWithError("the file was not read whole");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(ReadBytesOfACurveFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
