// manovi as a real process: one copy at a time, and a lock file that a copy left behind (killed,
// or ended while making it) never keeps the next start out.
#include "common/testing/fake_services.h"
#include "common/testing/running_copy.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>
#include <memory>

using namespace kovalt;

namespace {

// One limit for every wait in these tests: starting, finishing, and the lock naming a given
// process.
constexpr int kWaitMs = 10000;
const QString kProgram = QStringLiteral("manovi");

} // namespace

class HelpProcessTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void secondCopyEndsAtOnceWhileTheFirstRuns();
    void lockFileNamingNoOwnerDoesNotStopTheStart_data();
    void lockFileNamingNoOwnerDoesNotStopTheStart();

  private:
    void start(QProcess& copy) const;
    // init replaces it before each test function and cleanup drops it after, so each test starts
    // its copies in a fresh folder.
    std::unique_ptr<TempProgramFolder> folder_;
};

void HelpProcessTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    folder_->copyFromBuild({kProgram});
    // Stops the test at once if the copy from the build cannot be run.
    QVERIFY(QFileInfo(folder_->file(kProgram)).isExecutable());
}

void HelpProcessTest::cleanup() {
    folder_.reset();
}

// The copy runs from the test folder with that folder as its working directory; the call does not
// wait, so each caller waits itself.
void HelpProcessTest::start(QProcess& copy) const {
    copy.setProgram(folder_->file(kProgram));
    copy.setWorkingDirectory(folder_->path());
    copy.start();
}

void HelpProcessTest::secondCopyEndsAtOnceWhileTheFirstRuns() {
    QProcess first, second, third;
    start(first);
    QVERIFY(first.waitForStarted(kWaitMs));
    // The second copy starts only after the lock names the first, so it meets a lock that is
    // already held.
    QCOMPARE(WaitForLockHolder(*folder_, kProgram, kWaitMs), first.processId());
    start(second);
    // Ending by itself with exit code 0, while the first copy still runs and still holds the lock,
    // is how a second copy is kept out.
    QVERIFY(second.waitForFinished(kWaitMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(LockHolder(*folder_, kProgram), first.processId());
    first.kill(); // a copy that dies leaves no lock that keeps the next one out
    QVERIFY(first.waitForFinished(kWaitMs));
    start(third);
    QVERIFY(third.waitForStarted(kWaitMs));
    QCOMPARE(WaitForLockHolder(*folder_, kProgram, kWaitMs), third.processId());
    third.terminate();
    QVERIFY(third.waitForFinished(kWaitMs));
}

void HelpProcessTest::lockFileNamingNoOwnerDoesNotStopTheStart_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty: a copy ended between making and writing it") << QByteArray();
    QTest::newRow("garbage") << QByteArray("manovi\n\xff\xfe\n", 10);
}

void HelpProcessTest::lockFileNamingNoOwnerDoesNotStopTheStart() {
    QFETCH(QByteArray, contents);
    // A lock file is left in place before any copy starts.
    QVERIFY(WriteLockFile(*folder_, kProgram, contents));
    QProcess copy, second;
    start(copy);
    QVERIFY(copy.waitForStarted(kWaitMs));
    QCOMPARE(WaitForLockHolder(*folder_, kProgram, kWaitMs), copy.processId());
    start(second); // the lock is whole again
    // The lock the first copy wrote keeps this copy out, so it ends while the first runs on.
    QVERIFY(second.waitForFinished(kWaitMs));
    QCOMPARE(copy.state(), QProcess::Running);
    copy.terminate();
    QVERIFY(copy.waitForFinished(kWaitMs));
}

QTEST_MAIN(HelpProcessTest)
#include "help_process_test.moc"
