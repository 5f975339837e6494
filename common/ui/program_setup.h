// What every program of the suite does at start: the design's font, Qt's German translations for
// the standard dialogs and menus, and the guard against clicks meant for the window underneath.
#pragma once

class QApplication;
class QObject;

namespace kovalt {

/// Call once, right after the QApplication is made.
void SetUpProgram(QApplication& app);

/// Loads Qt's German translations; false when they are not installed (the texts stay English).
bool LoadGermanTranslations(QApplication& app);

/// Installs the guard: a top-level window that has just appeared ignores mouse clicks for the
/// double-click interval, so that the second click of a double click on the button that opened
/// it (queued while the window was made) does not act on whatever lies there now.
void GuardFreshWindowsAgainstQueuedClicks(QObject* application);

} // namespace kovalt
