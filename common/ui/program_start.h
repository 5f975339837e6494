// Starting the suite's programs by path, ending the program at once, and the way back to the
// launcher that the calculators take when they are left.
#pragma once

#include <QString>

class QWidget;

namespace kovalt {

/// The text of the program folder (with its trailing "/").
QString AppFolderText();

/// A file of the program folder, matched ignoring case.
QString AppFilePath(const QString& name);

/// Starts the program "X.exe" (any case) of the program folder: the executable named X ignoring
/// case, by its full path, without arguments, working folder = program folder, not waited for.
/// False when it is missing or cannot be started.
bool StartProgram(const QString& fileName);

/// Makes the program folder current before an outside solver runs; when that fails, shows
/// "Dateizugriffsfehler" (title "Error", critical) and the caller goes on.
void ChangeToAppFolderIfNeeded(QWidget* owner);

/// Ends the program at once: no close handler runs.
void EndProgramAtOnce();

/// The leave button of a calculator: starts the launcher and ends; when the launcher cannot be
/// started, shows "KOVALT.EXE nicht gefunden ??" and returns false (the window stays).
bool ReturnToLauncher(QWidget* owner);

/// The close box of a calculator's main window: like ReturnToLauncher, but after the message the
/// program ends anyway, so that the user is never left without a window.
void ReturnToLauncherOnClose(QWidget* owner);

} // namespace kovalt
