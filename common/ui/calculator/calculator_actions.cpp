// Shared calculator-window actions.
#include "calculator_actions.h"

#include "common/ui/messages.h"
#include "common/ui/program_start.h"
#include "common/ui/services.h"
#include "common/ui/window_placement.h"

#include <QWidget>

namespace kovalt {

void CentreCalculatorWindow(QWidget* window) {
    CentreOn(window, kCalculatorCentreWidth, kCalculatorCentreHeight);
}

bool StartHelpViewer(QWidget* owner) {
    if (StartProgram("manovi.exe")) return true;
    MsgBox("MANOVI.EXE nicht gefunden !", "Error", kMsgCritical, owner);
    return false;
}

void PrintPageButton(QWidget* owner, const PageWriter& writer) {
    PrintReportPage(owner, "Seite ausdrucken ?", writer);
}

void SavePageButton(QWidget* owner, const PageWriter& writer) {
    ReportMode() = 1;
    SaveRtfReport(owner, writer);
    if (owner) owner->activateWindow();
}

} // namespace kovalt
