// The calculation road of "Berechnen": the input tidied, checked and sketched, the loads cut into
// point loads, each loaded axis handed to librundal's CALCS through "r.tmp", the results window
// opened. The road stops at the first refusal; a solver that left no result files ends it too.
#include "module1.h"

#include "form14.h"
#include "results_hooks.h"

#include "beam_biaxial/core/load_cutting.h"
#include "beam_biaxial/core/solver_input.h"
#include "beam_common/core/solver_refusal.h"

#include "common/core/app_folder.h"
#include "common/ui/messages.h"
#include "common/ui/outside_library.h"
#include "common/ui/program_start.h"
#include "common/ui/services.h"

#include <QScopedValueRollback>

namespace kovalt::zwilar {
namespace {

int countFilled(const InputFields& fields, Axis axis) {
    int n = 0;
    for (int i = 0; i < kSupportSlots; ++i)
        n += fields[SupportField(axis, i)].empty() ? 0 : 1;
    return n;
}

const char* const kSolverFailed = "Datei-Zugriffsfehler ! Berechnung nicht möglich.";

} // namespace

void Module1::Calculate() {
    // No user input reaches the program while the road runs: it never lets pending events run, so
    // a click queued meanwhile arrives after it. Such a click on "Berechnen" finds the input window
    // left and starts nothing; a message box of the road must not start a second road either.
    Form14& main = *form14_;
    if (calculating_ || main.isHidden()) return;
    const QScopedValueRollback<bool> running(calculating_, true);
    ChangeToAppFolderIfNeeded(&main);
    AxisLoadedX = 0;
    AxisLoadedY = 0;
    NormalizeSupportFields();
    int16_t status = 0;
    DrawBeamSketchX(status);
    if (status == 1) return;
    DrawBeamSketchY(status);
    if (status == 1) return;
    ReadAndCheckInput(status);
    if (status != 0) return;
    int16_t count = 0;
    DiscretizeLoadsX(model, count);
    DiscretizeLoadsY(model, count);
    AxisLoadedX = LoadListMagnitude(model, Axis::X) != 0 ? 1 : 0;
    AxisLoadedY = LoadListMagnitude(model, Axis::Y) != 0 ? 1 : 0;
    if (!AxisLoadedX && !AxisLoadedY) {
        MsgBox("Keine Kraftwirkung auf Träger ! Berechnung nicht erforderlich.", "Berechnung abgebrochen",
               kMsgCritical, &main);
        return;
    }
    const InputFields fields = Fields();
    for (Axis axis : {Axis::X, Axis::Y}) {
        if ((axis == Axis::X ? AxisLoadedX : AxisLoadedY) && countFilled(fields, axis) < 2) {
            MsgBox(QString("Es werden mindestens 2 Lagerungen pro Achse benötigt ->Last-Achse %1 !")
                       .arg(axis == Axis::X ? "x" : "y"),
                   "Lagerabstände xa,xb,..??", kMsgInformation, &main);
            return;
        }
    }
    DeleteSolverFiles(AppFolder());
    for (Axis axis : {Axis::X, Axis::Y})
        if ((axis == Axis::X ? AxisLoadedX : AxisLoadedY) && !solveAxis(axis)) {
            main.hideWaitPanel();
            return;
        }
    main.hideWaitPanel();
    main.hide();
    ShowForm1(*this);
}

bool Module1::solveAxis(Axis axis) {
    Form14& main = *form14_;
    // The solver is bound before its load file is written, so that a missing one leaves no file.
    const auto calcs = reinterpret_cast<CalcsFunction>(OutsideFunction(kRundal, "CALCS"));
    if (!calcs) {
        ReportMissingOutsideFunction(kRundal, "CALCS", &main);
        return false;
    }
    if (!SolverInputFinite(model, axis)) {
        MsgBox(beam::kSolverRefusalMessage, beam::kSolverRefusalTitle, kMsgOk, &main);
        return false;
    }
    int16_t error = 0;
    WriteSolverInput(model, axis, AppFolder(), error);
    if (error) {
        MsgBox(kSolverFailed, "Error", kMsgCritical, &main);
        return false;
    }
    main.showWaitPanel(axis);
    ChangeToAppFolder();
    // The solver writes all of its files or none; without them there is nothing to show.
    const int16_t status = calcs(0);
    if (status != rundal::kCalcsWritten || !SolverResultsPresent(AppFolder(), axis)) {
        // The load file was written: either the solver refused the beam, or a file failed it.
        if (status == rundal::kCalcsBeamRefused)
            MsgBox(beam::kSolverRefusalMessage, beam::kSolverRefusalTitle, kMsgOk, &main);
        else
            MsgBox(kSolverFailed, "Error", kMsgCritical, &main);
        return false;
    }
    return true;
}

} // namespace kovalt::zwilar
