// The lock of a program that runs as one copy at a time.
#include "single_copy.h"
#include "program_start.h"

#include <QLockFile>
#include <map>
#include <memory>

namespace kovalt {

bool AnotherCopyIsRunning(const QString& programName) {
    // Locks of this process, kept until it ends (the operating system frees what a crash leaves).
    static std::map<QString, std::unique_ptr<QLockFile>> held;
    auto& lock = held[programName];
    if (lock && lock->isLocked()) return false;
    lock = std::make_unique<QLockFile>(AppFilePath(programName + QStringLiteral(".lock")));
    // Age alone never makes the lock stale: a copy may run for days. A lock whose owner process is
    // gone (or whose number now belongs to another program) is stale and taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return false;
    return lock->error() == QLockFile::LockFailedError;
}

} // namespace kovalt
