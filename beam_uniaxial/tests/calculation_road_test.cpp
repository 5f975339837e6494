// "Berechnen" end to end: the real solver on beams with closed-form results, every message of the
// road, a solver that cannot be loaded or a beam file that cannot be written, result files that
// cannot be read, results of an earlier beam, and a second click while the road runs.
#include "results_test_support.h"

#include "beam_uniaxial/core/solver_results.h"
#include "beam_uniaxial/ui/form11.h"

#include "common/testing/queued_input.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "common/ui/services.h"

#include <QFontMetrics>
#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

// Qt Test runs these private slots as tests, and each _data slot supplies the rows for the slot of
// the same name.
class CalculationRoadTest : public QObject {
    Q_OBJECT
  private slots:
    void twoSpanBeam();
    void cantilever();
    void lineLoadEndingAtTheEndInDoublesIsSolved();
    void roadMessages_data();
    void roadMessages();
    void solverThatCannotBeLoaded_data();
    void solverThatCannotBeLoaded();
    void beamFileThatCannotBeWritten();
    void unreadableResultsShowNoPage();
    void resultsOfAnEarlierBeamAreNeverShown();
    void waitPanelIsOnTheWindowsSurfaceWhenTheSolverIsCalled();
    void secondClickWhileCalculatingIsIgnored();
    void inputQueuedBeforeTheRoadWaitsForIt_data();
    void inputQueuedBeforeTheRoadWaitsForIt();
};

namespace {

// WORKSTA.CAL is the beam file written for the solver, and the .TMP files are what the solver
// leaves behind. After a full road none of them may remain.
const QStringList kSolverFiles = {"WORKSTA.CAL", "SERG.TMP", "SIMQ.TMP", "SIMB.TMP", "SIMD.TMP"};

bool inFolder(Program& p, const QString& name) {
    return QFile::exists(p.folder.file(name));
}

// The auto parameter makes this a template, so it takes any container of label pointers and keeps
// their order.
QStringList texts(const auto& labels) {
    QStringList list;
    for (const QLabel* label : labels)
        list << label->text();
    return list;
}

// The main window as the road left it after refusing: shown, no page, no wait panel.
void expectStillOnInput(Program& p) {
    QVERIFY(p.main().isVisible());
    QVERIFY(!p.module.results().form10());
    QVERIFY(p.module.results().form11().isHidden());
}

// Leaves page 1 for the page behind its button; the page that opens.
template <typename Page>
Page* pageBehind(PictureBox* button, Page* (ResultModule::*page)() const, Program& p) {
    // The button is clicked and the result module is then asked for the page through the member
    // pointer. That yields null if no page opened, which the callers check.
    clickPicture(button);
    return (p.module.results().*page)();
}

} // namespace

// After a successful road, page 1 is shown, the main window and the wait panel are hidden, no
// message was raised and every solver file has been removed.
void CalculationRoadTest::twoSpanBeam() {
    Program p;
    enterTwoSpanBeam(p);
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    QVERIFY(page1->isVisible());
    QVERIFY(p.main().isHidden());
    QVERIFY(p.fake.messages.isEmpty());
    QCOMPARE(p.module.results().form11().windowTitle(), "Bitte warten - Berechnung läuft....");
    QVERIFY(p.module.results().form11().isHidden());
    for (const QString& name : kSolverFiles)
        QVERIFY2(!inFolder(p, name), qPrintable(name));
    QCOMPARE(page1->erg[0]->text(), " 1.6875");
    QCOMPARE(page1->erg[1]->text(), " 1500");
    QCOMPARE(page1->erg[6]->text(), "-9.6875");
    QCOMPARE(page1->erg[7]->text(), " 3000");
    QCOMPARE(page1->fe[0]->text(), "-.3516");
    QCOMPARE(page1->fe[1]->text(), " 1500");
    QCOMPARE(page1->erg[2]->text(), ""); // dx2 was not given

    Form13* page2 = pageBehind(page1->Picture1, &ResultModule::form13, p);
    QVERIFY(page2);
    QCOMPARE(page2->fe[0]->text(), "-281.25");
    QCOMPARE(page2->fe[6]->text(), " 7218.75");
    QCOMPARE(page2->fe[7]->text(), " 4500");
    // Only the first twelve bearing labels are compared. Their last three stay empty.
    const QStringList bearings = texts(page2->lg).mid(0, 12);
    QCOMPARE(bearings, (QStringList{" 0", " 6.3125", " 6000", "-5062.5", " 14.375", " 3000", " 0", " 1.3125",
                                    " 0", "", "", ""}));
}

// Page 3 is reached through Picture2 of page 1, and page 2 through Picture1 of page 3.
void CalculationRoadTest::cantilever() {
    Program p;
    enterCantilever(p);
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    QCOMPARE(page1->fe[6]->text(), " 22.2222");
    QCOMPARE(page1->fe[7]->text(), " 2000");
    QCOMPARE(page1->erg[6]->text(), "-3");
    QCOMPARE(page1->erg[7]->text(), " 0");
    Form15* page3 = pageBehind(page1->Picture2, &ResultModule::form15, p);
    QVERIFY(page3);
    QCOMPARE(texts(page3->fq), (QStringList{"-3", " 0", "-4000", " 0", " 22.2222", " 2000"}));
    Form13* page2 = pageBehind(page3->Picture1, &ResultModule::form13, p);
    QVERIFY(page2);
    // The clamp is bearing A.
    QCOMPARE(texts(page2->lg).mid(0, 4), (QStringList{"-4000", " 3", " 0", ""}));
}

// 29.2 + 972.2 is 1001.4000000000001 in doubles: the table, the road and the solver take the load
// as ending at the end of the beam. A simply supported beam under 1 N/mm from d = 29.2 to its end.
void CalculationRoadTest::lineLoadEndingAtTheEndInDoublesIsSolved() {
    // The texts are length 1001.4, no evaluation points, inertia 1000 and modulus 210000, with
    // supports at 1001.4 and 0. The line load has intensities 1 and 1, length 972.2 and distance
    // 29.2.
    Program p;
    setTexts(fieldsOf(p.main().fi), {"1001.4", "", "", "", "1000", "210000"});
    setTexts(fieldsOf(p.supports().fi), {"1001.4", "0"});
    setTexts(fieldsOf(p.lineLoads().q), {"1", "1", "972.2", "29.2"});
    // Taking the line-load table through okb must raise no message, so the table accepts an end
    // that sums to just over 1001.4.
    p.lineLoads().okb->click();
    QVERIFY(p.fake.messages.isEmpty());
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    QVERIFY(p.fake.messages.isEmpty());
    // The largest shear is the reaction at the far support: 972.2 N * (29.2 + 972.2 / 2) / 1001.4.
    QVERIFY2(page1->erg[6]->text().endsWith(".5003"), qPrintable(page1->erg[6]->text()));
}

// Field names are a prefix plus an index: "fi" for the main fields, "f" for point-load fields, "s"
// for supports and "q" for line-load fields. focusOnLength tells whether the length field must
// hold the focus after the refusal.
void CalculationRoadTest::roadMessages_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("focusOnLength");
    // Each row changes one field of a beam that the solver would take.
    QTest::newRow("beam check first") << "fi0"
                                      << ""
                                      << "Geben Sie zuerst die Trägerlänge l ein !"
                                      << "Eingabe fehlt:" << true;
    // Setting f0 to 0 leaves point load 1 with a distance but no force, so no table carries a
    // load.
    QTest::newRow("no loads") << "f0"
                              << "0"
                              << "Träger ohne Belastung ?  Belastungsdaten fehlen !"
                              << "Einzelkräfte/Streckenlasten" << false;
    // Emptying s1 leaves the single support at 1000, and the beam has no clamp.
    QTest::newRow("one support without a clamp")
        << "s1"
        << ""
        << "Geben Sie mindestens eine Einspannung oder 2 Auflager (Stützen) an !"
        << "Träger ohne Lagerung" << false;
    QTest::newRow("point load beyond the beam") << "f1"
                                                << "1001"
                                                << "Einzelkraft 1 ist außerhalb des Trägers (d>l) !"
                                                << "Error - Einzelkräfte:" << true;
    QTest::newRow("point load before the beam") << "f1"
                                                << "-1"
                                                << "Einzelkraft 1 ist außerhalb des Trägers (d<0) !"
                                                << "Error - Einzelkrafte:" << true;
    QTest::newRow("support before the beam") << "s1"
                                             << "-5"
                                             << "Stütze B ist außerhalb der Trägers (x<0) !"
                                             << "Error - Trägerstützen:" << true;
    QTest::newRow("support beyond the beam") << "s0"
                                             << "1000.5"
                                             << "Stütze A ist außerhalb der Trägers (x>l) !"
                                             << "Error - Trägerstützen:" << true;
    // q2 is the length of line load 1, and 1200 alone reaches past the 1000 mm beam.
    QTest::newRow("line load beyond the beam") << "q2"
                                               << "1200"
                                               << "Streckenlast 1 ist außerhalb der Trägers !"
                                               << "Error - Streckenlasten:" << true;
}

void CalculationRoadTest::roadMessages() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(bool, focusOnLength);
    Program p;
    useFakeSolver(p);
    setTexts(fieldsOf(p.main().fi), {"1000", "", "", "", "10", "210000"});
    setTexts(fieldsOf(p.supports().fi), {"1000", "0"});
    setTexts(fieldsOf(p.pointLoads().f), {"100", "500"});
    // The number follows the prefix, so "fi0" reads from position 2 and "s1" from position 1.
    const int index = field.mid(field.startsWith("fi") ? 2 : 1).toInt();
    NumericEdit* changed = field.startsWith("fi") ? p.main().fi[index]
                           : field[0] == 'f'      ? p.pointLoads().f[index]
                           : field[0] == 's'      ? p.supports().fi[index]
                                                  : p.lineLoads().q[index];
    // The focus is first put on another field, so the final check shows whether the road itself
    // moved it to the length field.
    p.main().fi[3]->setFocus();
    changed->setText(value);
    // The input is taken before the click so the test can show afterwards that a refused road left
    // the tables and fields as they were.
    const BeamInputTexts before = p.module.InputTexts();

    p.main().Befehl11->click();
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.fake.messages[0].text, text);
    QCOMPARE(p.fake.messages[0].title, title);
    QCOMPARE(p.fake.messages[0].style, int(kMsgOk));
    expectStillOnInput(p);
    // A refusal stops the road before the solver is called and before the beam file is written.
    QCOMPARE(fakeSolverCalls(p), 0);
    QVERIFY(!inFolder(p, "WORKSTA.CAL"));
    QVERIFY(p.module.InputTexts().pointLoads == before.pointLoads);
    QVERIFY(p.module.InputTexts().supports == before.supports);
    QVERIFY(p.module.InputTexts().fi == before.fi);
    QCOMPARE(QApplication::focusWidget() == p.main().fi[0], focusOnLength);
}

// The empty row leaves no library in the folder. The other row copies kWirbo and renames it to
// kZelkon's name, so a library is found but has no CALCS.
void CalculationRoadTest::solverThatCannotBeLoaded_data() {
    QTest::addColumn<QString>("library");
    QTest::newRow("no library") << "";
    QTest::newRow("a library without CALCS") << kWirbo;
}

void CalculationRoadTest::solverThatCannotBeLoaded() {
    QFETCH(QString, library);
    Program p;
    enterCantilever(p);
    if (!library.isEmpty()) {
        p.folder.copyFromBuild({library});
        QVERIFY(QFile::rename(p.folder.file(library), p.folder.file(kZelkon)));
    }
    p.main().Befehl11->click();
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.fake.messages[0].text,
             "Die Funktion >CALCS< der Bibliothek >libzelkon.so< ist im Programmordner "
             "nicht zu finden oder nicht ladbar ! Die Berechnung wird abgebrochen.");
    QCOMPARE(p.fake.messages[0].title, "Fehler");
    // Only this failure is shown with the critical style. The refusals above use kMsgOk.
    QCOMPARE(p.fake.messages[0].style, int(kMsgCritical));
    expectStillOnInput(p);
    for (const QString& name : kSolverFiles)
        QVERIFY2(!inFolder(p, name), qPrintable(name));
}

// A folder at the path of WORKSTA.CAL makes writing the beam file fail.
void CalculationRoadTest::beamFileThatCannotBeWritten() {
    Program p;
    enterCantilever(p);
    useFakeSolver(p);
    QVERIFY(QDir(p.folder.path()).mkdir("WORKSTA.CAL")); // a folder where the file would go
    p.main().Befehl11->click();
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.fake.messages[0].text, "Fehler: Datei-Zugriffsfehler !");
    QCOMPARE(p.fake.messages[0].title, "Error:");
    expectStillOnInput(p);
    QCOMPARE(fakeSolverCalls(p), 0); // nothing is called or read after the failed write
    // Unlike unreadable results, which beep once, a failed write raises only its message.
    QCOMPARE(p.fake.beeps, 0);
}

void CalculationRoadTest::unreadableResultsShowNoPage() {
    Program p;
    enterCantilever(p);
    // These result files are not ones the reader takes. The successful second-click test gives
    // SERG.TMP 116 lines.
    useFakeSolver(p, {{"SERG.TMP", resultLines(115)},
                      {"SIMQ.TMP", QByteArray(2016, 0)},
                      {"SIMB.TMP", QByteArray(2014, 0)},
                      {"SIMD.TMP", QByteArray(2014, 0)}});
    bool waitShownAtMessage = false;
    // The hook runs when the message is raised and records whether the wait panel is still visible
    // at that moment. Its return value of 0 is the answer given to the message.
    p.fake.onMessage = [&](const RecordedMessage&) {
        waitShownAtMessage = p.module.results().form11().isVisible();
        return 0;
    };
    p.main().Befehl11->click();
    QVERIFY(waitShownAtMessage); // the please-wait panel stands while the solver and the reader run
    QCOMPARE(fakeSolverCalls(p), 1);
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.fake.messages[0].text, QString(kSolverResultsMessage));
    QCOMPARE(p.fake.messages[0].title, "Error:");
    QCOMPARE(p.fake.messages[0].style, int(kMsgOk));
    QCOMPARE(p.fake.beeps, 1);
    expectStillOnInput(p);
    // The beam file is removed, but the unreadable .TMP files stay behind.
    QVERIFY(!inFolder(p, "WORKSTA.CAL"));
    for (const QString& name : kSolverFiles.mid(1))
        QVERIFY2(inFolder(p, name), qPrintable(name + " stays for a look"));
}

void CalculationRoadTest::resultsOfAnEarlierBeamAreNeverShown() {
    Program p;
    enterCantilever(p);
    useFakeSolver(p); // a solver that leaves no results, as for a beam it cannot solve
    // Result files from before the click, some with lower-case names, must not be read as results
    // of this beam. After the road, no .TMP or .tmp file may remain.
    for (const QString& name : QStringList{"SERG.TMP", "simq.tmp", "SIMB.TMP", "simd.TMP"}) {
        QFile stale(p.folder.file(name));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(name == "SERG.TMP" ? resultLines(116) : QByteArray(2016, 1));
    }
    p.main().Befehl11->click();
    QCOMPARE(fakeSolverCalls(p), 1);
    QCOMPARE(messageTexts(p.fake), QStringList{kSolverResultsMessage});
    expectStillOnInput(p);
    QVERIFY(QDir(p.folder.path()).entryList({"*.TMP", "*.tmp"}, QDir::Files).isEmpty());
}

void CalculationRoadTest::waitPanelIsOnTheWindowsSurfaceWhenTheSolverIsCalled() {
    Program p;
    enterCantilever(p);
    useFakeSolver(p); // no results: the road ends at the reader's message
    Form4& main = p.main();
    QFile surfaceOf(p.folder.file("surface_of.txt"));
    QVERIFY(surfaceOf.open(QIODevice::WriteOnly));
    // The window id of the main window is written for the fake solver. The test then expects that
    // solver to leave a picture of that window in surface.png.
    surfaceOf.write(QByteArray::number(static_cast<qulonglong>(main.winId())));
    surfaceOf.close();
    main.Befehl11->click();
    // Both images are converted to RGB32 so that QCOMPARE compares pixels in the same format.
    const QImage surface = QImage(p.folder.file("surface.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!surface.isNull(), "the solver saw no surface of the main window");

    // The panel lies inside the main window, and its picture is what the window's surface shows
    // there while the solver runs.
    Form11& wait = p.module.results().form11();
    QCOMPARE(wait.parentWidget(), &main);
    QCOMPARE(wait.windowTitle(), "Bitte warten - Berechnung läuft....");
    QVERIFY(main.rect().contains(wait.geometry()));
    const QImage shown = surface.copy(wait.geometry());
    QCOMPARE(shown, wait.grab().toImage().convertToFormat(QImage::Format_RGB32));
    // The caption's text stands whole on the panel: dark pixels across its width, centred within
    // the panel's edge of two pixels.
    const int textWidth = QFontMetrics(wait.font()).horizontalAdvance(wait.windowTitle());
    QVERIFY(textWidth < shown.width() - 8);
    // The bounds start past either edge so that any dark pixel narrows them. If none is found,
    // right stays -1 and the width check below fails.
    int left = shown.width(), right = -1;
    // The loop skips the panel's two-pixel edge on every side, so only the inside is searched.
    for (int y = 2; y < shown.height() - 2; ++y)
        for (int x = 2; x < shown.width() - 2; ++x)
            if (qGray(shown.pixel(x, y)) < 96) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The dark span must cover at least nine tenths of the text width, in integer arithmetic: a
    // text 200 px wide needs 180.
    QVERIFY2(right - left + 1 >= textWidth * 9 / 10,
             qPrintable(QString("text %1 px of %2").arg(right - left + 1).arg(textWidth)));
    // The centre of the dark span may lie at most 3 pixels from the centre of the panel.
    QVERIFY(std::abs((left + right) / 2 - shown.width() / 2) <= 3);
}

void CalculationRoadTest::secondClickWhileCalculatingIsIgnored() {
    Program p;
    enterCantilever(p);
    useFakeSolver(p, {{"SERG.TMP", resultLines(116)}});
    // The click arrives while the road lets pending events run.
    QMetaObject::invokeMethod(p.main().Befehl11, &QPushButton::click, Qt::QueuedConnection);
    p.main().Befehl11->click();
    QCOMPARE(fakeSolverCalls(p), 1);
    QVERIFY(p.fake.messages.isEmpty());
    Form10* page1 = p.module.results().form10();
    QVERIFY(page1 && page1->isVisible());
    QCOMPARE(page1->erg[0]->text(), " 0");
    // This delivers anything still queued, and the solver count must stay at 1.
    QCoreApplication::processEvents();
    QCOMPARE(fakeSolverCalls(p), 1); // nor is it taken up once the road has ended
}

void CalculationRoadTest::inputQueuedBeforeTheRoadWaitsForIt_data() {
    kovalt::testing::AddButtonPressRows("Neu");
}

void CalculationRoadTest::inputQueuedBeforeTheRoadWaitsForIt() {
    QFETCH(bool, key);
    Program p;
    enterTwoSpanBeam(p);
    const auto fieldTexts = [&p] {
        QStringList list;
        for (const NumericEdit* field : p.main().fi)
            list << field->text();
        return list;
    };
    const QStringList entered = fieldTexts();
    // If the queued press on Befehl8 were taken during the road, this prepared yes would empty
    // every field. The checks below show it was not taken.
    p.fake.answerNext(kAnswerYes); // "Alle Eingabedaten löschen ?", should the click be taken
    kovalt::testing::PostButtonPress(p.main().Befehl8, key);
    Form10* page1 = calculate(p);
    // The road ran to its end on the entered beam: nothing was emptied, no question, no message.
    QVERIFY(p.fake.messages.isEmpty());
    QCOMPARE(fieldTexts(), entered);
    QVERIFY(page1 && page1->isVisible());
    QCOMPARE(page1->erg[0]->text(), " 1.6875");
    QCOMPARE(page1->fe[0]->text(), "-.3516");
}

// QTEST_MAIN supplies main() for this class, and the .moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(CalculationRoadTest)
#include "calculation_road_test.moc"
