// Time of zazidid's road from "Berechnen" to result page 1 drawn, on the largest beam the input
// allows (both ends clamped, 10 supports, 14 point loads, 9 line loads): the checks and the sketch,
// the beam file, CALCS of the program folder's libzelkon, the reading of the result files, and page 1
// built, filled and painted. Wall time is what the user waits for; the CPU time is reported beside it.
// Run by hand (build/beam_uniaxial/bench/zazidid_road_benchmark, offscreen unless a platform is set);
// not a test.
#include "largest_beam_road.h"

#include "common/ui/outside_library.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::bench;

bool roadFailed = false; // the run ends with a failure status, not only a line in the table

void fail(benchmark::State& state, const std::string& failure) {
    roadFailed = true;
    state.SkipWithError(("the road failed: " + failure).c_str());
}

// What page 1 of the largest beam must show: the shear force and the deflection at dx1 to dx3 with
// their positions, the largest of each, and the first extreme deflection. Empty when all is there.
std::string missingValues(const Form10& page) {
    for (size_t i = 0; i < page.erg.size(); ++i) {
        if (page.erg[i]->text().isEmpty()) return "shear-force label erg(" + std::to_string(i) + ") is empty";
        if (page.fe[i]->text().isEmpty()) return "deflection label fe(" + std::to_string(i) + ") is empty";
    }
    if (page.we[0]->text().isEmpty()) return "the table of extreme deflections is empty";
    return {};
}

void RoadToResultPage1LargestBeam(benchmark::State& state) {
    testing::Program p;
    p.folder.copyFromBuild({kZelkon});
    PaintWatcher<Form10> paint;
    std::string failure;
    if (!LoadLargestBeam(p)) failure = "the largest beam could not be loaded";
    // The road once, looked at, before it is timed.
    Form10* page = failure.empty() ? TravelRoad(p, paint, failure) : nullptr;
    if (page && (failure = missingValues(*page)).empty()) ReturnToInput(p, page);
    if (!failure.empty()) fail(state, failure);
    for (auto _ : state) {
        page = TravelRoad(p, paint, failure);
        if (!page) {
            fail(state, failure);
            break;
        }
        state.PauseTiming();
        ReturnToInput(p, page);
        state.ResumeTiming();
    }
}
BENCHMARK(RoadToResultPage1LargestBeam)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return roadFailed ? 1 : 0;
}
