// What the launcher tidies when the user leaves it.
#pragma once

namespace kovalt::launcher {

inline constexpr const char* kPrintScratchFile = "druck.doc";

/// Leaves no "druck.doc" in the program folder: the file is created when missing, so that the
/// delete finds it either way, then deleted. False when any step fails (the launcher ends anyway).
bool CleanUpOnLauncherExit();

} // namespace kovalt::launcher
