// Copies of a program seen from outside, through their lock file and /proc.
#include "running_copy.h"
#include "fake_services.h"

#include <QFile>
#include <QLockFile>
#include <QtTest>
#include <csignal>

namespace kovalt {

bool ProcessHasEnded(qint64 pid) {
    // "<pid> (<name>) <state> ...": the name may hold blanks and brackets, the state follows the
    // last bracket.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0 || end + 2 >= line.size()) return true;
    const char state = line.at(end + 2);
    return state == 'Z' || state == 'X';
}

qint64 LockHolder(const TempProgramFolder& folder, const QString& programName) {
    QLockFile lock(folder.file(programName + QStringLiteral(".lock")));
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application)) return 0;
    return ProcessHasEnded(pid) ? 0 : pid;
}

bool WriteLockFile(const TempProgramFolder& folder, const QString& programName, const QByteArray& contents) {
    QFile lock(folder.file(programName + QStringLiteral(".lock")));
    return lock.open(QIODevice::WriteOnly | QIODevice::Truncate) && lock.write(contents) == contents.size();
}

qint64 WaitForLockHolder(const TempProgramFolder& folder, const QString& programName, int waitMs) {
    qint64 pid = 0;
    const bool came = QTest::qWaitFor([&] { return (pid = LockHolder(folder, programName)) != 0; }, waitMs);
    return came ? pid : 0;
}

bool EndCopy(qint64 pid, int waitMs) {
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    return QTest::qWaitFor([pid] { return ProcessHasEnded(pid); }, waitMs);
}

} // namespace kovalt
