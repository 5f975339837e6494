// One copy at a time: a program that may run only once asks at start whether a copy of it is
// already running, and holds its own lock for as long as it lives.
#pragma once

#include <QString>

namespace kovalt {

/// True when another copy of the program runs from the same program folder; the caller then ends
/// at once. False otherwise: the calling process now holds the lock until it ends. The lock is the
/// file "<programName>.lock" in the program folder; a copy that crashed leaves a lock file whose
/// owner is gone, which the next start recognises and takes over; so is a lock file that names no
/// owner (empty or damaged). A lock that cannot be made at all (a folder without write access)
/// never keeps the program from running.
bool AnotherCopyIsRunning(const QString& programName);

/// Gives up the locks of this process and removes their files: the program ends (the end at once
/// of the real services calls it, since that end runs no destructor).
void ReleaseSingleCopyLocks();

} // namespace kovalt
