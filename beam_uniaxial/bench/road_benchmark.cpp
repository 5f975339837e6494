// Time of zazidid's road from "Berechnen" to result page 1 drawn, on the largest beam the input
// allows (both ends clamped, 10 supports, 14 point loads, 9 line loads): the checks and the sketch,
// the beam file, CALCS of the program folder's libzelkon, the reading of the result files, and page 1
// built, filled and painted. Wall time is what the user waits for; the CPU time is reported beside it.
// Run by hand (build/beam_uniaxial/bench/zazidid_road_benchmark, offscreen unless a platform is set);
// not a test.
#include "beam_uniaxial/tests/window_test_support.h"
#include "beam_uniaxial/ui/form10.h"
#include "beam_uniaxial/ui/result_module.h"

#include "common/ui/outside_library.h"
#include "outside/zelkon/contract/beam_data_file.h"
#include "outside/zelkon/tests/largest_beam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace kovalt;
using namespace kovalt::zazidid;

constexpr qint64 kPaintTimeout = 5000; // [ms] a page that has not painted by then never will

bool roadFailed = false; // the run ends with a failure status, not only a line in the table

void fail(benchmark::State& state, const std::string& failure) {
    roadFailed = true;
    state.SkipWithError(("the road failed: " + failure).c_str());
}

// Notes when a result page 1 has painted itself into the platform's window.
class PaintWatcher : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<Form10*>(watched)) painted = true;
        return false;
    }
};

// One road as the user waits for it: "Berechnen", then the events until page 1 has painted. The
// page, or nullptr with the reason in failure.
Form10* travelRoad(testing::Program& p, PaintWatcher& paint, std::string& failure) {
    paint.painted = false;
    p.main().Befehl11->click();
    Form10* page = p.module.results().form10();
    if (!p.fake.messages.isEmpty()) {
        failure = "the road ended with the message \"" + p.fake.messages.first().text.toStdString() + "\"";
        return nullptr;
    }
    if (!page) {
        failure = "result page 1 did not open";
        return nullptr;
    }
    QElapsedTimer waited;
    waited.start();
    while (!paint.painted && waited.elapsed() < kPaintTimeout)
        QApplication::processEvents();
    if (!paint.painted) failure = "result page 1 was never painted";
    return paint.painted ? page : nullptr;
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

// Back to the input as "Abbrechen" does, with the page deleted and the main window active again.
void returnToInput(testing::Program& p, Form10* page) {
    page->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testing::waitActive(&p.main());
}

// The largest beam, loaded into the windows from a beam file as the user would load it.
bool loadLargestBeam(testing::Program& p) {
    p.module.CurrentFilePath = p.folder.file("GROSS.CAL").toStdString();
    if (!zelkon::WriteBeamData(p.module.CurrentFilePath, zelkon::testing::LargestBeam())) return false;
    p.module.LoadBeamDataFile();
    return p.fake.messages.isEmpty() && p.module.beam.LeftEndClamped == 1 &&
           p.module.beam.RightEndClamped == 1;
}

void RoadToResultPage1LargestBeam(benchmark::State& state) {
    testing::Program p;
    p.folder.copyFromBuild({kZelkon});
    PaintWatcher paint;
    qApp->installEventFilter(&paint);
    std::string failure;
    if (!loadLargestBeam(p)) failure = "the largest beam could not be loaded";
    // The road once, looked at, before it is timed.
    Form10* page = failure.empty() ? travelRoad(p, paint, failure) : nullptr;
    if (page && (failure = missingValues(*page)).empty()) returnToInput(p, page);
    if (!failure.empty()) fail(state, failure);
    for (auto _ : state) {
        page = travelRoad(p, paint, failure);
        if (!page) {
            fail(state, failure);
            break;
        }
        state.PauseTiming();
        returnToInput(p, page);
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&paint);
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
