// The program folder: the folder of the running program, where every file of the suite lives.
#pragma once

#include <string>

namespace kovalt {

/// The program folder with its trailing separator ("/opt/kovalt/").
std::string AppFolder();

/// Makes AppFolder return the given folder (a separator is appended when missing); an empty text
/// returns to the folder of the running program. Tests use this to work in a folder of their own.
void OverrideAppFolder(const std::string& folder);

/// Makes the program folder the current folder; failures are silent. Paths here have no drive, so
/// the drive change of the helper family does nothing.
void ChangeToAppFolder();

/// The same before an outside solver runs; false when the folder cannot be entered (the caller
/// shows its message and goes on).
bool ChangeToAppFolderIfNeeded();

} // namespace kovalt
