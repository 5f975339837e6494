// The remembered folders "pfd.dt" of the program folder, shared by every program that saves
// reports or data: line 1 the last RTF folder, line 2 zazidid's beam data, line 3 zwilar's input.
#pragma once

#include <cstdint>
#include <string>

namespace kovalt {

inline constexpr const char* kRecentFoldersFile = "pfd.dt";

/// Mode 0, 1, 2 read line 1, 2, 3 into text; mode 3, 4, 5 store text as line 1, 2, 3; other modes
/// only make sure the file exists. A missing or nearly empty file is made anew with the program
/// folder on all three lines; a short file reads its missing lines as the program folder and is
/// written whole by the next store. A text holding CR or LF is never stored. Failures are silent and leave text unchanged.
void RecentFolders(int16_t mode, std::string& text);

} // namespace kovalt
