// Where two programs meet: the launcher's help tile and the torsion window's Info button start the
// real help viewer from the program folder, and the caller stays.
#include "launcher/ui/form1.h"
#include "launcher/ui/form5.h"

#include "common/testing/fake_services.h"
#include "common/testing/running_copy.h"
#include "common/ui/picture_box.h"

#include <QProcess>
#include <QtTest>
#include <memory>

using namespace kovalt;
using kovalt::launcher::Form5;

namespace {

constexpr int kWaitMs = 10000;

// Program starts go out for real (into the test's own program folder); every message box stays a
// recorded one, so that a failing start shows up as a message instead of a dialog.
struct RealProgramStarts : FakeServices {
    bool startProgram(const QString& path, const QString& workingFolder) override {
        FakeServices::startProgram(path, workingFolder);
        return QProcess::startDetached(path, {}, workingFolder);
    }
};

} // namespace

class HelpStartTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void helpButtonsOfTheSuiteStartTheViewer_data();
    void helpButtonsOfTheSuiteStartTheViewer();

  private:
    std::unique_ptr<TempProgramFolder> folder_;
};

void HelpStartTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    folder_->copyFromBuild({"manovi"});
    QVERIFY(QFileInfo(folder_->file("manovi")).isExecutable());
}

void HelpStartTest::cleanup() {
    folder_.reset();
}

void HelpStartTest::helpButtonsOfTheSuiteStartTheViewer_data() {
    QTest::addColumn<bool>("fromTorsionWindow");
    QTest::newRow("launcher's help tile") << false;
    QTest::newRow("torsion window's Info button") << true;
}

// The real program start: the viewer runs from the program folder and the caller stays.
void HelpStartTest::helpButtonsOfTheSuiteStartTheViewer() {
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
    const qint64 viewer = WaitForLockHolder(*folder_, "manovi", kWaitMs);
    QVERIFY(viewer != 0);
    QCOMPARE(starts.started, QStringList{folder_->file("manovi")});
    QVERIFY(starts.messages.isEmpty());
    QVERIFY(button->window()->isVisible());
    QVERIFY(EndCopy(viewer, kWaitMs));
}

QTEST_MAIN(HelpStartTest)
#include "help_start_test.moc"
