// manovi as a real process: one copy at a time, and started by the launcher's help tile and by a
// calculator's Info button from the program folder.
#include "launcher/ui/form1.h"
#include "launcher/ui/form5.h"

#include "common/testing/fake_services.h"
#include "common/ui/picture_box.h"

#include <QLockFile>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <memory>

using namespace kovalt;
using kovalt::launcher::Form5;

namespace {

constexpr int kWaitMs = 10000;

/// The process that holds manovi's lock in the folder, or 0 while none does.
qint64 LockHolder(const TempProgramFolder& folder) {
    QLockFile lock(folder.file("manovi.lock"));
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application)) return 0;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 ? pid : 0;
}

qint64 WaitForLockHolder(const TempProgramFolder& folder) {
    qint64 pid = 0;
    return QTest::qWaitFor([&] { return (pid = LockHolder(folder)) != 0; }, kWaitMs) ? pid : 0;
}

/// Ends a copy of manovi that this test started (directly or through a program start) by its id.
bool EndCopy(qint64 pid) {
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    return QTest::qWaitFor([pid] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }, kWaitMs);
}

// Program starts go out for real (into the test's own program folder); every message box stays a
// recorded one, so that a failing start shows up as a message instead of a dialog.
struct RealProgramStarts : FakeServices {
    bool startProgram(const QString& path, const QString& workingFolder) override {
        FakeServices::startProgram(path, workingFolder);
        return QProcess::startDetached(path, {}, workingFolder);
    }
};

} // namespace

class HelpProcessTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void secondCopyEndsAtOnceWhileTheFirstRuns();
    void helpButtonsOfTheSuiteStartTheViewer_data();
    void helpButtonsOfTheSuiteStartTheViewer();

  private:
    std::unique_ptr<TempProgramFolder> folder_;
};

void HelpProcessTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    folder_->copyFromBuild({"manovi"});
    QVERIFY(QFileInfo(folder_->file("manovi")).isExecutable());
}

void HelpProcessTest::cleanup() {
    folder_.reset();
}

void HelpProcessTest::secondCopyEndsAtOnceWhileTheFirstRuns() {
    QProcess first, second, third;
    for (QProcess* copy : {&first, &second, &third}) {
        copy->setProgram(folder_->file("manovi"));
        copy->setWorkingDirectory(folder_->path());
    }
    first.start();
    QVERIFY(first.waitForStarted(kWaitMs));
    QCOMPARE(WaitForLockHolder(*folder_), first.processId());
    second.start();
    QVERIFY(second.waitForFinished(kWaitMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(LockHolder(*folder_), first.processId());
    first.kill(); // a copy that dies leaves no lock that keeps the next one out
    QVERIFY(first.waitForFinished(kWaitMs));
    third.start();
    QVERIFY(third.waitForStarted(kWaitMs));
    QCOMPARE(WaitForLockHolder(*folder_), third.processId());
    third.terminate();
    QVERIFY(third.waitForFinished(kWaitMs));
}

void HelpProcessTest::helpButtonsOfTheSuiteStartTheViewer_data() {
    QTest::addColumn<bool>("fromTorsionWindow");
    QTest::newRow("launcher's help tile") << false;
    QTest::newRow("torsion window's Info button") << true;
}

// The real program start: the viewer runs from the program folder and the caller stays.
void HelpProcessTest::helpButtonsOfTheSuiteStartTheViewer() {
    QFETCH(bool, fromTorsionWindow);
    RealProgramStarts starts;
    Form5 launcher;
    launcher.show();
    PictureBox* button = launcher.Picture7;
    if (fromTorsionWindow) {
        launcher.Picture3_Click();
        QVERIFY(launcher.torsionWindow());
        button = launcher.torsionWindow()->p3;
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    const qint64 viewer = WaitForLockHolder(*folder_);
    QVERIFY(viewer != 0);
    QCOMPARE(starts.started, QStringList{folder_->file("manovi")});
    QVERIFY(starts.messages.isEmpty());
    QVERIFY(button->window()->isVisible());
    QVERIFY(EndCopy(viewer));
}

QTEST_MAIN(HelpProcessTest)
#include "help_process_test.moc"
