// One converter at a time, with the real program started as a process from a program folder of
// the test's own: a second start ends at once with status 0 and leaves the first running; once
// the first has ended (also from outside), and whatever lock file a copy left, a new start runs.
#include "common/testing/fake_services.h"
#include "common/testing/running_copy.h"

#include <QProcess>
#include <QtTest>

using namespace kovalt;

namespace {

constexpr int kWaitMs = 15000;
const QString kProgram = QStringLiteral("DOZOVUDUZ");

void StartConverter(QProcess& process, const TempProgramFolder& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.path());
    process.start(folder.file(kProgram), {});
}

/// A second start ends at once with status 0.
bool SecondStartEnds(const TempProgramFolder& folder) {
    QProcess second;
    StartConverter(second, folder);
    return second.waitForFinished(kWaitMs) && second.exitStatus() == QProcess::NormalExit &&
           second.exitCode() == 0;
}

/// The started copy holds the lock, a second start ends while it goes on, and it still holds the
/// lock afterwards.
bool RunsAsTheOneCopy(QProcess& process, const TempProgramFolder& folder) {
    if (!process.waitForStarted(kWaitMs)) return false;
    if (WaitForLockHolder(folder, kProgram, kWaitMs) != process.processId()) return false;
    return SecondStartEnds(folder) && process.state() == QProcess::Running &&
           LockHolder(folder, kProgram) == process.processId();
}

void Stop(QProcess& process) {
    process.kill();
    process.waitForFinished(kWaitMs);
}

} // namespace

class ConverterSingleCopyTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void secondStartEndsAndAStartAfterTheFirstRuns();
    void lockFileNamingNoOwnerDoesNotStopTheStart_data();
    void lockFileNamingNoOwnerDoesNotStopTheStart();

  private:
    std::unique_ptr<TempProgramFolder> folder_;
};

void ConverterSingleCopyTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    folder_->copyFromBuild({kProgram, "libwirbo.so"});
}

void ConverterSingleCopyTest::cleanup() {
    folder_.reset();
}

void ConverterSingleCopyTest::secondStartEndsAndAStartAfterTheFirstRuns() {
    QProcess first;
    StartConverter(first, *folder_);
    QVERIFY(RunsAsTheOneCopy(first, *folder_));

    first.terminate(); // ended from outside: no handler of the program removes its lock
    QVERIFY(first.waitForFinished(kWaitMs));
    QProcess next;
    StartConverter(next, *folder_);
    QVERIFY(RunsAsTheOneCopy(next, *folder_));
    Stop(next);
}

void ConverterSingleCopyTest::lockFileNamingNoOwnerDoesNotStopTheStart_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty: a copy ended between making and writing it") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\xfe garbage\n\n\x7f", 13);
}

void ConverterSingleCopyTest::lockFileNamingNoOwnerDoesNotStopTheStart() {
    QFETCH(QByteArray, contents);
    QVERIFY(WriteLockFile(*folder_, kProgram, contents));
    QProcess first;
    StartConverter(first, *folder_);
    QVERIFY(RunsAsTheOneCopy(first, *folder_));
    Stop(first);
}

QTEST_MAIN(ConverterSingleCopyTest)
#include "converter_single_copy_test.moc"
