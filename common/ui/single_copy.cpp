// The lock of a program that runs as one copy at a time.
#include "single_copy.h"
#include "program_start.h"

#include <QLockFile>
#include <QThread>
#include <map>
#include <memory>

namespace kovalt {
namespace {

/// Time a copy that is making its lock gets to write its owner into it [ms].
constexpr unsigned long kOwnerWriteMs = 100;

/// Locks of this process, kept until it ends (the operating system frees what a crash leaves).
std::map<QString, std::unique_ptr<QLockFile>>& heldLocks() {
    static std::map<QString, std::unique_ptr<QLockFile>> held;
    return held;
}

bool ownerIsReadable(const QLockFile& lock) {
    qint64 pid = 0;
    QString host, application;
    return lock.getLockInfo(&pid, &host, &application);
}

} // namespace

bool AnotherCopyIsRunning(const QString& programName) {
    auto& lock = heldLocks()[programName];
    if (lock && lock->isLocked()) return false;
    lock = std::make_unique<QLockFile>(AppFilePath(programName + QStringLiteral(".lock")));
    // Age alone never makes the lock stale: a copy may run for days. A lock whose owner process is
    // gone (or whose number now belongs to another program) is stale and taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return false;
    if (lock->error() == QLockFile::LockFailedError && !ownerIsReadable(*lock)) {
        // An empty or damaged lock names no owner, and QLockFile would keep it for ever: it is stale
        // too (left by a copy that ended between making and writing it). A copy that is making its
        // lock right now leaves it empty for an instant, so look once more after a moment. A live
        // owner holds its file locked, so that removing it fails.
        QThread::msleep(kOwnerWriteMs);
        if (!ownerIsReadable(*lock)) lock->removeStaleLockFile();
        if (lock->tryLock(0)) return false;
    }
    return lock->error() == QLockFile::LockFailedError;
}

void ReleaseSingleCopyLocks() {
    for (auto& [name, lock] : heldLocks())
        if (lock) lock->unlock();
}

} // namespace kovalt
