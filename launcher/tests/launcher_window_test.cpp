// The launcher window in a temporary program folder with stand-in programs: the tiles, the menu,
// the ways out, and the torsion window opened from it and closed again.
#include "common/core/app_folder.h"
#include "common/testing/fake_services.h"
#include "common/testing/snapshot.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "launcher/ui/form1.h"
#include "launcher/ui/form5.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::launcher;

namespace {

// Creates an empty file at the path, or empties an existing one. A failed open fails the test, but
// QVERIFY returns only from this helper, so the caller goes on.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Maps a tile number to its picture box on the launcher. Any number other than 1, 2, 3, 4, 6 and 7
// gives Picture9, the exit tile.
PictureBox* tileOf(Form5& w, int n) {
    switch (n) {
    case 1:
        return w.Picture1;
    case 2:
        return w.Picture2;
    case 3:
        return w.Picture3;
    case 4:
        return w.Picture4;
    case 6:
        return w.Picture6;
    case 7:
        return w.Picture7;
    default:
        return w.Picture9;
    }
}

} // namespace

// Each test gets a fresh program folder, a fresh record of started programs and messages, and a
// freshly shown launcher. All three are built in init and torn down in cleanup.
class LauncherWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void tilesAndMenuStandWhereDesigned();
    void calculatorTileStartsItsProgramAndEnds_data();
    void calculatorTileStartsItsProgramAndEnds();
    void missingCalculatorShowsMessageAndStays_data();
    void missingCalculatorShowsMessageAndStays();
    void helpTileAndMenuLeaveTheLauncherOpen();
    void exitTileAsksFirst();
    void closeBoxEndsWithoutQuestion();
    void unwritableFolderStillEnds();
    void torsionTileHidesLauncherUntilTheWindowCloses();
    void screenshot();

  private:
    // Made first in init and reset last in cleanup, so the folder outlives everything that uses
    // it.
    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<FakeServices> fake_;
    std::unique_ptr<Form5> launcher_;
};

void LauncherWindowTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    fake_ = std::make_unique<FakeServices>();
    launcher_ = std::make_unique<Form5>();
    launcher_->show();
    // Waiting until the window is exposed lets the simulated clicks reach tiles that are really on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(launcher_.get()));
}

// A torsion window still open is deleted first. Then the launcher, the services and the folder go,
// in the reverse order of init.
void LauncherWindowTest::cleanup() {
    if (launcher_ && launcher_->torsionWindow()) delete launcher_->torsionWindow();
    launcher_.reset();
    fake_.reset();
    // The owner gets read, write and execute rights back on the folder, so nothing blocks its
    // removal when folder_ is reset.
    QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder_.reset();
}

// Checks the designed layout: the tile rectangles in twips through TwRect, the tile names given to
// accessibility tools, a single menu whose action reads "Vuduzezod", an outer frame of 8160 by
// 7490 twips and the dark blue background 0, 0, 192.
void LauncherWindowTest::tilesAndMenuStandWhereDesigned() {
    Form5& w = *launcher_;
    QCOMPARE(w.windowTitle(), QString("KOVALT"));
    QCOMPARE(w.Picture1->geometry(), TwRect(90, 30, 3930, 2220));
    QCOMPARE(w.Picture4->geometry(), TwRect(4080, 2250, 3930, 2220));
    QCOMPARE(w.Picture3->geometry(), TwRect(90, 4440, 3930, 2220));
    QCOMPARE(w.Picture9->geometry(), TwRect(5040, 5730, 2070, 765));
    QCOMPARE(w.Picture1->accessibleName(), QString::fromUtf8("Trägerberechnung - Einachsig"));
    QCOMPARE(w.Picture7->accessibleName(), QString("Info + Hilfe"));
    QCOMPARE(w.Picture9->accessibleName(), QString("Beenden"));
    QCOMPARE(w.menuBar()->actions().size(), 1);
    QCOMPARE(w.einheit->text(), QString("Vuduzezod"));
    QCOMPARE(w.frameGeometry().size(), QSize(Tw(8160), Tw(7490)));
    QCOMPARE(w.centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 192));
}

// Each row pairs a tile with the file name its program has on disk, in that exact case. The row
// name gives the program's upper-case name and the file it is found as.
void LauncherWindowTest::calculatorTileStartsItsProgramAndEnds_data() {
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("fileOnDisk");
    QTest::newRow("Picture1 starts zazidid.exe as zazidid") << 1 << "zazidid";
    QTest::newRow("Picture2 starts SEKTRUM.EXE as sektrum") << 2 << "sektrum";
    QTest::newRow("Picture6 starts ZWILAR.EXE as Zwilar") << 6 << "Zwilar";
    QTest::newRow("Picture4 starts DORNA.EXE as dorna") << 4 << "dorna";
}

void LauncherWindowTest::calculatorTileStartsItsProgramAndEnds() {
    QFETCH(int, tile);
    QFETCH(QString, fileOnDisk);
    // Only the tile's own program is put in the folder, under the case of fileOnDisk, and a print
    // file is left beside it.
    folder_->addExecutable(fileOnDisk);
    touch(folder_->file("druck.doc"));
    QTest::mouseClick(tileOf(*launcher_, tile), Qt::LeftButton);
    // The program must be started exactly once from its full path in the folder, and the launcher
    // must end once without any message.
    QCOMPARE(fake_->started, QStringList{folder_->file(fileOnDisk)});
    QCOMPARE(fake_->ended, 1);
    QVERIFY(fake_->messages.isEmpty());
    QVERIFY(QFile::exists(folder_->file("druck.doc"))); // ended without the clean-up
}

void LauncherWindowTest::missingCalculatorShowsMessageAndStays_data() {
    QTest::addColumn<int>("tile");
    for (int tile : {1, 2, 6, 4})
        QTest::newRow(qPrintable(QString("Picture%1").arg(tile))) << tile;
}

void LauncherWindowTest::missingCalculatorShowsMessageAndStays() {
    QFETCH(int, tile);
    // The lookup must not settle for whatever program is in the folder.
    folder_->addExecutable("manovi"); // another program is there; the tile's own is not
    QTest::mouseClick(tileOf(*launcher_, tile), Qt::LeftButton);
    // A missing program gives exactly one critical "Error" message. Nothing is started, and the
    // launcher neither ends nor hides.
    QCOMPARE(fake_->messages.size(), 1);
    QCOMPARE(fake_->messages[0].text, QString("Berechnungsmodul nicht gefunden !"));
    QCOMPARE(fake_->messages[0].title, QString("Error"));
    QCOMPARE(fake_->messages[0].style, int(kMsgCritical));
    QCOMPARE(fake_->ended, 0);
    QVERIFY(fake_->started.isEmpty());
    QVERIFY(launcher_->isVisible());
}

// The help tile and the menu action each look for their own program. While it is missing, each
// gives one critical error naming it; once it is present, each starts it. In neither round does
// the launcher end or hide.
void LauncherWindowTest::helpTileAndMenuLeaveTheLauncherOpen() {
    QTest::mouseClick(launcher_->Picture7, Qt::LeftButton);
    launcher_->einheit->trigger();
    QCOMPARE(fake_->messages.size(), 2);
    QCOMPARE(fake_->messages[0].text, QString("MANOVI.EXE nicht gefunden !"));
    QCOMPARE(fake_->messages[1].text, QString("Modul >Vuduzezod< nicht gefunden !"));
    for (const auto& m : fake_->messages) {
        QCOMPARE(m.title, QString("Error"));
        QCOMPARE(m.style, int(kMsgCritical));
    }

    // The first round's records are cleared, so the start list of the second round holds only its
    // two programs, in click order.
    fake_->clear();
    folder_->addExecutable("MANOVI");
    folder_->addExecutable("dozovuduz");
    QTest::mouseClick(launcher_->Picture7, Qt::LeftButton);
    launcher_->einheit->trigger();
    QCOMPARE(fake_->started, QStringList({folder_->file("MANOVI"), folder_->file("dozovuduz")}));
    QVERIFY(fake_->messages.isEmpty());
    QCOMPARE(fake_->ended, 0);
    QVERIFY(launcher_->isVisible());
}

void LauncherWindowTest::exitTileAsksFirst() {
    touch(folder_->file("druck.doc"));
    // answerNext sets the reply to the next question. With No, nothing ends and the print file
    // stays.
    fake_->answerNext(kAnswerNo);
    QTest::mouseClick(launcher_->Picture9, Qt::LeftButton);
    QCOMPARE(fake_->messages.size(), 1);
    QCOMPARE(fake_->messages[0].text, QString("Programm beenden ?"));
    QCOMPARE(fake_->messages[0].title, QString("KOVALT"));
    QCOMPARE(fake_->messages[0].style, int(kMsgAskYesNo));
    QCOMPARE(fake_->ended, 0);
    QVERIFY(QFile::exists(folder_->file("druck.doc")));

    // With Yes, the launcher ends once and the print file is removed.
    fake_->answerNext(kAnswerYes);
    QTest::mouseClick(launcher_->Picture9, Qt::LeftButton);
    QCOMPARE(fake_->ended, 1);
    QVERIFY(!QFile::exists(folder_->file("druck.doc")));
}

// Closing through the window's close box ends at once, with no question. The print file, written
// here in mixed case, must be gone, which is checked as the folder holding no file at all.
void LauncherWindowTest::closeBoxEndsWithoutQuestion() {
    touch(folder_->file("DRUCK.doc"));
    launcher_->close();
    QVERIFY(fake_->messages.isEmpty());
    QCOMPARE(fake_->ended, 1);
    QVERIFY(QDir(folder_->path()).entryList(QDir::Files).isEmpty()); // no druck.doc in any case
}

void LauncherWindowTest::unwritableFolderStillEnds() {
    // A program folder below a regular file cannot be written, also by root.
    touch(folder_->file("datei"));
    // The program folder now lies below the file datei, so no print file can be removed there.
    // Ending must still happen, first through the exit tile and then through the close box, with
    // no message beyond the exit question.
    OverrideAppFolder((folder_->path() + "datei/").toStdString());
    fake_->answerNext(kAnswerYes);
    QTest::mouseClick(launcher_->Picture9, Qt::LeftButton);
    QCOMPARE(fake_->ended, 1);
    QCOMPARE(fake_->messages.size(), 1); // only the question
    launcher_->close();
    QCOMPARE(fake_->ended, 2);
    QCOMPARE(fake_->messages.size(), 1);
    // The program folder is pointed back at the temporary folder, so the rest of the run works in
    // it again.
    OverrideAppFolder(folder_->path().toStdString());
}

// Clicking the torsion tile hides the launcher and shows the torsion window. QPointer turns null
// once that window is destroyed after close. The launcher must then come back at its old place and
// designed size without ending.
void LauncherWindowTest::torsionTileHidesLauncherUntilTheWindowCloses() {
    const QPoint where = launcher_->pos();
    QTest::mouseClick(launcher_->Picture3, Qt::LeftButton);
    QPointer<Form1> torsion = launcher_->torsionWindow();
    QVERIFY(torsion);
    QVERIFY(torsion->isVisible());
    QVERIFY(launcher_->isHidden());
    launcher_->setFixedSize(100, 100); // whatever happened meanwhile, activation sizes it again
    torsion->close();
    QTRY_VERIFY(!torsion);
    QVERIFY(launcher_->isVisible());
    // Polled because the designed size returns only after events have run, which undoes the fixed
    // 100 by 100 size set above.
    QTRY_COMPARE(launcher_->frameGeometry().size(), QSize(Tw(8160), Tw(7490)));
    QCOMPARE(launcher_->pos(), where);
    QCOMPARE(fake_->ended, 0);
}

void LauncherWindowTest::screenshot() {
    const QImage shot = launcher_->grab().toImage();
    // The point 60 twips from the left lies left of the leftmost tile at 90 twips, so it falls on
    // the window background.
    QCOMPARE(shot.pixelColor(Tw(60), shot.height() - 5), QColor(0, 0, 192)); // the dark blue window
    QVERIFY(SaveSnapshot(shot, "launcher"));
}

QTEST_MAIN(LauncherWindowTest)
#include "launcher_window_test.moc"
