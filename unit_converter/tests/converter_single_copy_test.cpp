// One converter at a time, with the real program started as a process from a program folder of
// the test's own: a second start ends at once with status 0 and leaves the first running; once
// the first has ended (also by a crash), a new start runs.
#include "common/testing/fake_services.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace kovalt;

namespace {

constexpr int kWaitMs = 15000;
/// Time a started copy gets to end by itself if it were going to [ms].
constexpr int kSettleMs = 1500;

void StartConverter(QProcess& process, const TempProgramFolder& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.path());
    process.start(folder.file("DOZOVUDUZ"), {});
}

/// The number of the process that holds the lock (first line of the lock file), or 0.
qint64 LockOwner(const TempProgramFolder& folder) {
    QFile lock(folder.file("DOZOVUDUZ.lock"));
    if (!lock.open(QIODevice::ReadOnly)) return 0;
    return lock.readLine().trimmed().toLongLong();
}

/// Started, holding the lock, and still running a while later: its window is up.
bool RunsAsTheOneCopy(QProcess& process, const TempProgramFolder& folder) {
    if (!process.waitForStarted(kWaitMs)) return false;
    QDeadlineTimer deadline(kWaitMs);
    while (LockOwner(folder) != process.processId() && !deadline.hasExpired())
        QTest::qWait(20);
    if (LockOwner(folder) != process.processId()) return false;
    return !process.waitForFinished(kSettleMs) && process.state() == QProcess::Running;
}

void Stop(QProcess& process) {
    process.kill();
    process.waitForFinished(kWaitMs);
}

} // namespace

class ConverterSingleCopyTest : public QObject {
    Q_OBJECT
  private slots:
    void secondStartEndsAndAStartAfterTheFirstRuns();
};

void ConverterSingleCopyTest::secondStartEndsAndAStartAfterTheFirstRuns() {
    TempProgramFolder folder;
    folder.copyFromBuild({"DOZOVUDUZ", "libwirbo.so"});
    QProcess first;
    StartConverter(first, folder);
    QVERIFY(RunsAsTheOneCopy(first, folder));

    QProcess second;
    StartConverter(second, folder);
    QVERIFY(second.waitForFinished(kWaitMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running); // undisturbed, still the owner
    QCOMPARE(LockOwner(folder), first.processId());

    first.terminate(); // ended from outside: no handler of the program removes its lock
    QVERIFY(first.waitForFinished(kWaitMs));
    QProcess next;
    StartConverter(next, folder);
    QVERIFY(RunsAsTheOneCopy(next, folder));
    Stop(next);
}

QTEST_MAIN(ConverterSingleCopyTest)
#include "converter_single_copy_test.moc"
