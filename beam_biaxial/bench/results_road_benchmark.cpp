// Time of the whole road of "Berechnen" up to the drawn results window, both axes fully loaded
// (three line loads and six point loads each): checks, sketches, load cutting, the load file and
// librundal's CALCS per axis, the reading of the six result files, the curves and the read-out.
// Run by hand on the offscreen platform (build/beam_biaxial/tests/zwilar_results_road_benchmark);
// not a test.
#include "beam_biaxial/core/model.h"
#include "beam_biaxial/ui/form1.h"
#include "beam_biaxial/ui/form14.h"
#include "beam_biaxial/ui/module1.h"

#include "common/testing/fake_services.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/picture_box.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

using namespace kovalt;
using namespace kovalt::zwilar;

void enterFullAxis(Form14& f, Axis a) {
    const double supports[] = {9000, 6100, 2500, 0};
    for (int i = 0; i < kSupportSlots; ++i)
        f.eingabe[SupportField(a, i)]->setText(QString::number(supports[i]));
    for (int k = 0; k < kPointLoadRows; ++k) {
        f.eingabe[ForceField(a, k)]->setText(QString::number(1000 * (k + 1)));
        f.eingabe[PointDistField(a, k)]->setText(QString::number(700 + 1400 * k));
    }
    const double rows[3][4] = {{2, 2, 9000, 0}, {0, 5, 3000, 1000}, {4, 1, 2500, 6000}}; // q1, q2, ql, d
    for (int r = 0; r < kLineLoadRows; ++r)
        for (int j = 0; j < 4; ++j)
            f.eingabe[LineLoadField(a, r, j)]->setText(QString::number(rows[r][j]));
    f.eingabe[InertiaField(a)]->setText(a == Axis::X ? "5790" : "1190");
}

void ResultsRoadBothAxesFull(benchmark::State& state) {
    FakeServices fake;
    TempProgramFolder folder;
    folder.copyFromBuild({kRundal});
    Module1 module;
    Form14& main = module.form14();
    main.Form_Load();
    main.eingabe[kFieldLength]->setText("9000");
    main.eingabe[kFieldModulus]->setText("210000");
    enterFullAxis(main, Axis::X);
    enterFullAxis(main, Axis::Y);
    for (auto _ : state) {
        main.Befehl11->click();
        auto* results = qobject_cast<Form1*>(module.Form1.data());
        // The results are read and drawn by the window's activation.
        while (results && !results->cursorDrawn() && fake.messages.isEmpty())
            QApplication::processEvents();
        if (!results || !fake.messages.isEmpty()) {
            state.SkipWithError("the results window did not open");
            break;
        }
        state.PauseTiming();
        results->close(); // back to the main window
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(ResultsRoadBothAxesFull)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
