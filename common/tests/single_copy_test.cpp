// One copy at a time, tried with real processes: a second start ends at once with status 0, the
// first goes on, and neither a normal end nor a crash nor a damaged lock file leaves the lock
// stuck.
#include "common/testing/fake_services.h"
#include "common/testing/running_copy.h"

#include <QFile>
#include <QProcess>
#include <QtTest>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

using namespace kovalt;

namespace {

constexpr int kWaitMs = 10000;

/// A started probe in the test's program folder, with the first line it wrote.
struct Probe {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString answer;
};

void Start(Probe& probe, const TempProgramFolder& folder, const QString& name) {
    probe.process->setWorkingDirectory(folder.path());
    probe.process->start(folder.file("single_copy_probe"), {name});
}

QString FirstLine(Probe& probe) {
    while (!probe.process->canReadLine() && probe.process->state() != QProcess::NotRunning)
        if (!probe.process->waitForReadyRead(kWaitMs)) break;
    probe.answer = QString::fromLocal8Bit(probe.process->readLine()).trimmed();
    return probe.answer;
}

/// Starts a probe and waits for its answer ("first" or "second").
QString StartAndAnswer(Probe& probe, const TempProgramFolder& folder, const QString& name = "probe") {
    Start(probe, folder, name);
    return FirstLine(probe);
}

/// Ends a first copy normally: it leaves when its input closes.
bool EndNormally(Probe& probe) {
    probe.process->closeWriteChannel();
    return probe.process->waitForFinished(kWaitMs) && probe.process->exitStatus() == QProcess::NormalExit &&
           probe.process->exitCode() == 0;
}

} // namespace

class SingleCopyTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void secondStartEndsWhileTheFirstRuns();
    void startAfterANormalEndRuns();
    void crashedCopyLeavesNoStuckLock();
    void lockNamingNoOwnerIsStale_data();
    void lockNamingNoOwnerIsStale();
    void damagedLockOfALiveCopyIsKept();
    void lockNamingAProcessOfAnotherProgramIsStale();
    void otherProgramsDoNotBlockEachOther();
    void simultaneousStartsLeaveExactlyOneCopy();

  private:
    std::unique_ptr<TempProgramFolder> folder_;
};

void SingleCopyTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    QVERIFY(QFile::copy(QStringLiteral(SINGLE_COPY_PROBE), folder_->file("single_copy_probe")));
}

void SingleCopyTest::cleanup() {
    folder_.reset();
}

void SingleCopyTest::secondStartEndsWhileTheFirstRuns() {
    Probe first, second;
    QCOMPARE(StartAndAnswer(first, *folder_), QString("first"));
    QCOMPARE(StartAndAnswer(second, *folder_), QString("second"));
    QVERIFY(second.process->waitForFinished(kWaitMs));
    QCOMPARE(second.process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process->exitCode(), 0);
    // The running copy is not disturbed and still holds the lock.
    QCOMPARE(first.process->state(), QProcess::Running);
    Probe third;
    QCOMPARE(StartAndAnswer(third, *folder_), QString("second"));
    QVERIFY(third.process->waitForFinished(kWaitMs));
    QVERIFY(EndNormally(first));
}

void SingleCopyTest::startAfterANormalEndRuns() {
    Probe first, next;
    QCOMPARE(StartAndAnswer(first, *folder_), QString("first"));
    QVERIFY(EndNormally(first));
    QVERIFY(!QFile::exists(folder_->file("probe.lock")));
    QCOMPARE(StartAndAnswer(next, *folder_), QString("first"));
    QVERIFY(EndNormally(next));
}

void SingleCopyTest::crashedCopyLeavesNoStuckLock() {
    Probe crashed, next;
    QCOMPARE(StartAndAnswer(crashed, *folder_), QString("first"));
    crashed.process->kill(); // no handler runs: the lock file stays behind
    QVERIFY(crashed.process->waitForFinished(kWaitMs));
    QVERIFY(QFile::exists(folder_->file("probe.lock")));
    QCOMPARE(StartAndAnswer(next, *folder_), QString("first"));
    QVERIFY(EndNormally(next));
}

void SingleCopyTest::lockNamingNoOwnerIsStale_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty: ended between making and writing it") << QByteArray();
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13\n\x7f\x80garbage", 13);
    QTest::newRow("no number where the owner stands") << QByteArray("owner\nprobe\nhost\n");
    QTest::newRow("process number 0") << QByteArray("0\nsingle_copy_probe\n\n");
}

void SingleCopyTest::lockNamingNoOwnerIsStale() {
    QFETCH(QByteArray, contents);
    QVERIFY(WriteLockFile(*folder_, "probe", contents));
    Probe next, second;
    QCOMPARE(StartAndAnswer(next, *folder_), QString("first"));
    QCOMPARE(StartAndAnswer(second, *folder_), QString("second")); // the lock is whole again
    QVERIFY(second.process->waitForFinished(kWaitMs));
    QVERIFY(EndNormally(next));
    QVERIFY(!QFile::exists(folder_->file("probe.lock")));
}

// A copy holds its lock file locked while it writes its owner into it: a lock that cannot be read
// yet but is held is never taken.
void SingleCopyTest::damagedLockOfALiveCopyIsKept() {
    QVERIFY(WriteLockFile(*folder_, "probe", QByteArray()));
    const int fd = ::open(QFile::encodeName(folder_->file("probe.lock")).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    Probe second;
    QCOMPARE(StartAndAnswer(second, *folder_), QString("second"));
    QVERIFY(second.process->waitForFinished(kWaitMs));
    QVERIFY(QFile::exists(folder_->file("probe.lock")));
    ::close(fd);
}

void SingleCopyTest::lockNamingAProcessOfAnotherProgramIsStale() {
    // A crashed copy's process number may be taken by another program later on.
    Probe crashed, next;
    QCOMPARE(StartAndAnswer(crashed, *folder_), QString("first"));
    crashed.process->kill();
    QVERIFY(crashed.process->waitForFinished(kWaitMs));
    QProcess other;
    other.start("sleep", {"30"});
    QVERIFY(other.waitForStarted(kWaitMs));
    QFile lockFile(folder_->file("probe.lock"));
    QVERIFY(lockFile.open(QIODevice::ReadOnly));
    QByteArray contents = lockFile.readAll();
    lockFile.close();
    contents = QByteArray::number(other.processId()) + contents.mid(contents.indexOf('\n'));
    QVERIFY(lockFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lockFile.write(contents);
    lockFile.close();
    QCOMPARE(StartAndAnswer(next, *folder_), QString("first"));
    QVERIFY(EndNormally(next));
    other.kill();
    other.waitForFinished(kWaitMs);
}

void SingleCopyTest::otherProgramsDoNotBlockEachOther() {
    Probe converter, viewer;
    QCOMPARE(StartAndAnswer(converter, *folder_, "DOZOVUDUZ"), QString("first"));
    QCOMPARE(StartAndAnswer(viewer, *folder_, "manovi"), QString("first"));
    QVERIFY(EndNormally(converter));
    QVERIFY(EndNormally(viewer));
}

void SingleCopyTest::simultaneousStartsLeaveExactlyOneCopy() {
    std::vector<Probe> probes(6);
    for (Probe& probe : probes)
        Start(probe, *folder_, "probe");
    int firsts = 0;
    for (Probe& probe : probes) {
        const QString answer = FirstLine(probe);
        QVERIFY2(answer == "first" || answer == "second", qPrintable(answer));
        if (answer == "first") ++firsts;
    }
    QCOMPARE(firsts, 1);
    for (Probe& probe : probes)
        if (probe.answer == "first")
            QVERIFY(EndNormally(probe));
        else
            QVERIFY(probe.process->waitForFinished(kWaitMs));
}

QTEST_MAIN(SingleCopyTest)
#include "single_copy_test.moc"
