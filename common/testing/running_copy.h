// Copies of a program that a test started as real processes, seen from outside: which process
// holds the program's lock, whether a process has ended, and ending one.
#pragma once

#include <QByteArray>
#include <QString>

namespace kovalt {

class TempProgramFolder;

/// True when the process has ended: it is gone, or it has ended and waits to be reaped by its
/// parent (a detached copy stays such a zombie for a while, and kill(pid, 0) still finds it).
bool ProcessHasEnded(qint64 pid);

/// The process that holds the lock "<programName>.lock" of the folder and has not ended, or 0.
qint64 LockHolder(const TempProgramFolder& folder, const QString& programName);

/// Writes the lock file "<programName>.lock" of the folder with the given contents, as a copy
/// that ended while making it may have left it; false when it cannot be written.
bool WriteLockFile(const TempProgramFolder& folder, const QString& programName, const QByteArray& contents);

/// Waits up to waitMs for a holder of the lock; 0 when none came.
qint64 WaitForLockHolder(const TempProgramFolder& folder, const QString& programName, int waitMs);

/// Ends a copy that the test started (itself or through a program start) and waits up to waitMs
/// for it to end; false when it did not.
bool EndCopy(qint64 pid, int waitMs);

} // namespace kovalt
