// The shared pieces of the calculator windows: their centring, the help button, the print button
// and the save-page button. Each program hands in its own report page writer.
#pragma once

#include "common/ui/report.h"

class QWidget;

namespace kovalt {

/// The calculator windows centre themselves on this size, whatever their own (twips).
inline constexpr double kCalculatorCentreWidth = 11310;
inline constexpr double kCalculatorCentreHeight = 6630;

/// Moves the window to half the difference between the screen and 11310 × 6630 twips.
void CentreCalculatorWindow(QWidget* window);

/// The help button: starts the help viewer; when it cannot, "MANOVI.EXE nicht gefunden !"
/// (critical, title "Error"). The window stays either way. True when it started.
bool StartHelpViewer(QWidget* owner);

/// The print button: "Seite ausdrucken ?" under "Drucken"; unless "N", the job in print mode.
void PrintPageButton(QWidget* owner, const PageWriter& writer);

/// The save-page button: report mode 1, the RTF target dialog and the job, then the focus back
/// to the window.
void SavePageButton(QWidget* owner, const PageWriter& writer);

} // namespace kovalt
