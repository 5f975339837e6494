// The main window: its checks with their messages and focus, the clamp toggles, the commands
// "Neu", "Info", "Beenden", the close box, the keys of the beam fields and the elastic-moduli list.
#include "window_test_support.h"

#include "beam_common/ui/elastic_moduli_list.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "common/ui/services.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

// Every slot builds its own Program, so no state carries over from one slot to the next.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void focusOnStartAndActivation();
    void checksOfTheBeamFields_data();
    void checksOfTheBeamFields();
    void aFailedFocusCheckShowsItsMessageOnce();
    void aButtonCheckMovingTheFocusShowsItsMessageOnce();
    void tableButtonsOpenTheirTableModally();
    void navigationKeys_data();
    void navigationKeys();
    void numberOverflowEmptiesTheField();
    void typedInputIsLimitedTo14Characters();
    void clampTogglesAndSupportsAtTheEnds();
    void newInputAsksFirst();
    void leaveAsksAndStartsTheLauncher();
    void closeBoxAlwaysEnds();
    void infoStartsTheHelpViewer();
    void elasticModulusIsPickedIntoE();
    void elasticModuliListClosesWhenTheMainWindowIsActivated();
};

namespace {

void setBeam(Form4& f, const QStringList& texts) {
    for (int i = 0; i < 6; ++i)
        f.fi[i]->setText(i < texts.size() ? texts[i] : QString());
}

QWidget* focused() {
    return QApplication::focusWidget();
}

} // namespace

// L has the focus at start. After the elastic-moduli list was the active window, reactivating the
// main window puts the focus on dx1 rather than back on L. It also makes the main window the
// sketch target.
void MainWindowTest::focusOnStartAndActivation() {
    Program p;
    QCOMPARE(focused(), p.main().fi[0]);
    QTest::keyClicks(p.main().fi[0], "6000");
    p.main().Befehl6->click(); // another window of the program becomes active
    QVERIFY(waitActive(p.main().elasticModuliList()));
    p.main().activateWindow();
    QVERIFY(waitActive(&p.main()));
    QCOMPARE(focused(), p.main().fi[1]);
    QCOMPARE(p.module.SketchTargetForm.data(), &p.main());
}

void MainWindowTest::checksOfTheBeamFields_data() {
    QTest::addColumn<QStringList>("beam");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("focus");
    QTest::newRow("no length") << QStringList{"", "5"} << "Geben Sie zuerst die Trägerlänge l ein !"
                               << "Eingabe fehlt:" << 0;
    QTest::newRow("negative I before negative E")
        << QStringList{"100", "", "", "", "-1", "-1"} << "Trägheitsmoment I negativ ?"
        << "Eingabe Trägheitsmoment" << 4;
    QTest::newRow("negative E") << QStringList{"100", "", "", "", "1", "-1"} << "E-Modul E negativ ?"
                                << "Eingabe E-Modul" << 5;
    QTest::newRow("dx beyond L before a negative dx")
        << QStringList{"100", "-5", "101"} << "x-Koordinate außerhalb des Trägers (x>l) !"
        << "Koordinate dx2" << 2;
    QTest::newRow("negative dx") << QStringList{"100", "", "", "-0.1"}
                                 << "x-Koordinate außerhalb des Trägers (x<0) !"
                                 << "Koordinate dx3" << 3;
}

// Pressing the supports picture runs the beam checks. A failing check must give exactly one
// message of style 0, move the focus to the faulty field and leave the supports table closed.
void MainWindowTest::checksOfTheBeamFields() {
    QFETCH(QStringList, beam);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, focus);
    Program p;
    setBeam(p.main(), beam);
    clickPicture(p.main().Picture5);
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.fake.messages[0].text, text);
    QCOMPARE(p.fake.messages[0].title, title);
    QCOMPARE(p.fake.messages[0].style, 0);
    QCOMPARE(focused(), p.main().fi[focus]);
    QVERIFY(p.supports().isHidden());
}

// dx1 = 2000 exceeds L = 1000. The message count stays at 1 afterwards, so moving the focus back
// to dx1 does not run the check a second time.
void MainWindowTest::aFailedFocusCheckShowsItsMessageOnce() {
    Program p;
    typeInto(p.main().fi[0], "1000");
    typeInto(p.main().fi[1], "2000");
    QTest::keyClick(p.main().fi[1], Qt::Key_Return); // entering dx2 checks, the focus goes back to dx1
    QCOMPARE(messageTexts(p.fake), QStringList{"x-Koordinate außerhalb des Trägers (x>l) !"});
    QCOMPARE(p.fake.messages[0].title, QString("Koordinate dx1"));
    QCOMPARE(focused(), p.main().fi[1]);
    typeInto(p.main().fi[1], "500");
    p.main().fi[2]->setFocus(); // a valid input passes the next check silently
    QCOMPARE(p.fake.messages.size(), 1);
}

// dx3 = 1500 exceeds L = 1000. The press of the point-load picture reports this once, even though
// the focus then moves to dx3, and the table stays closed.
void MainWindowTest::aButtonCheckMovingTheFocusShowsItsMessageOnce() {
    Program p;
    setBeam(p.main(), {"1000", "", "", "1500"});
    p.main().fi[0]->setFocus();
    clickPicture(p.main().Picture3);
    QCOMPARE(messageTexts(p.fake), QStringList{"x-Koordinate außerhalb des Trägers (x>l) !"});
    QCOMPARE(focused(), p.main().fi[3]);
    QVERIFY(p.pointLoads().isHidden());
}

void MainWindowTest::tableButtonsOpenTheirTableModally() {
    Program p;
    setBeam(p.main(), {"1000"});
    const QList<QPair<PictureBox*, QWidget*>> buttons = {{p.main().Picture5, &p.supports()},
                                                         {p.main().Picture3, &p.pointLoads()},
                                                         {p.main().Picture4, &p.lineLoads()}};
    // Opening a table disables the main window. Because the test hides the table directly, it
    // re-enables the window itself, so the next picture can be clicked.
    for (const auto& [button, table] : buttons) {
        clickPicture(button);
        QVERIFY(table->isVisible());
        QCOMPARE(table->windowModality(), Qt::ApplicationModal);
        QVERIFY(!p.main().isEnabled());
        table->hide();
        p.main().setEnabled(true);
    }
    QVERIFY(p.fake.messages.isEmpty());
}

// Each row gives the starting field index, the key and the field index that must have the focus
// afterwards. Down in the last field and Up in the first field stay put, while Return in E goes
// round to L.
void MainWindowTest::navigationKeys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("down in E stays") << 5 << int(Qt::Key_Down) << 5;
    QTest::newRow("Enter in E goes to L") << 5 << int(Qt::Key_Return) << 0;
    QTest::newRow("page down from L to E") << 0 << int(Qt::Key_PageDown) << 5;
    QTest::newRow("up from dx1 to L") << 1 << int(Qt::Key_Up) << 0;
    QTest::newRow("page up from I to L") << 4 << int(Qt::Key_PageUp) << 0;
    QTest::newRow("up in L stays") << 0 << int(Qt::Key_Up) << 0;
}

void MainWindowTest::navigationKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Program p;
    // All six values pass the checks, so no message can interfere with the focus moves.
    setBeam(p.main(), {"1000", "1", "2", "3", "4", "5"});
    p.main().fi[from]->setFocus();
    QTest::keyClick(p.main().fi[from], Qt::Key(key));
    QCOMPARE(focused(), p.main().fi[to]);
    QVERIFY(p.fake.messages.isEmpty());
}

void MainWindowTest::numberOverflowEmptiesTheField() {
    Program p;
    p.main().fi[0]->setText(" 1E+38"); // as a loaded file may show it
    // A key press in the field runs the overflow check; End changes no text. " 1E+38" still fits,
    // while " 1E+39" gives the message and empties the field.
    QTest::keyClick(p.main().fi[0], Qt::Key_End);
    QVERIFY(p.fake.messages.isEmpty());
    p.main().fi[0]->setText(" 1E+39"); // beyond single precision
    QTest::keyClick(p.main().fi[0], Qt::Key_End);
    QCOMPARE(messageTexts(p.fake), QStringList{"Fehler: Zahlenüberlauf !"});
    QCOMPARE(p.fake.messages[0].title, QString("Error:"));
    QCOMPARE(p.main().fi[0]->text(), QString());
}

void MainWindowTest::typedInputIsLimitedTo14Characters() {
    Program p;
    QTest::keyClicks(p.main().fi[5], "1234567890123456");
    QCOMPARE(p.main().fi[5]->text(), QString("12345678901234"));
    p.main().fi[5]->setText("1234567890123456"); // text set by the program is not cut
    QCOMPARE(p.main().fi[5]->text().size(), 16);
}

// Picture1 sets RightEndClamped and Picture2 sets LeftEndClamped. With L = 6000, a support at
// 0.005 counts as being at x=0 and blocks Picture1. A support at 5999.98 does not count as being
// at L. A support at exactly 6000 blocks unclamping the left end until it is cleared.
void MainWindowTest::clampTogglesAndSupportsAtTheEnds() {
    Program p;
    Form4& f = p.main();
    clickPicture(f.Picture1); // without a length the check stops the toggle
    QCOMPARE(messageTexts(p.fake), QStringList{"Geben Sie zuerst die Trägerlänge l ein !"});
    QCOMPARE(p.module.beam.RightEndClamped, 0.0);
    setBeam(f, {"6000"});
    p.supports().fi[0]->setText("0.005");
    p.supports().fi[1]->setText("5999.98");
    p.fake.clear();
    clickPicture(f.Picture1);
    QCOMPARE(messageTexts(p.fake), QStringList{"An Position x=0 befindet sich ein Auflager !"});
    QCOMPARE(p.fake.messages[0].title, QString("Doppelte Lagerung ??"));
    QCOMPARE(p.module.beam.RightEndClamped, 0.0);
    QCOMPARE(focused(), f.fi[0]);
    clickPicture(f.Picture2); // L - 0.02 does not block the left end
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.module.beam.LeftEndClamped, 1.0);
    const QPointF wall = f.Bild1->toPixel(53, 100);
    QCOMPARE(f.Bild1->image().pixelColor(wall.toPoint()), QBColor(0)); // the sketch shows the wall
    p.supports().fi[2]->setText("6000"); // a support at L entered later blocks unclamping
    clickPicture(f.Picture2);
    QCOMPARE(p.fake.messages.last().text, QString("An Position x=L befindet sich ein Auflager !"));
    QCOMPARE(p.module.beam.LeftEndClamped, 1.0);
    p.supports().fi[2]->clear();
    clickPicture(f.Picture2);
    QCOMPARE(p.module.beam.LeftEndClamped, 0.0);
}

// The first question is answered no, so nothing is cleared and the focus lands on dx1. The yes
// answer then empties the beam fields, the three tables and Text1, resets the left clamp and puts
// the focus on L.
void MainWindowTest::newInputAsksFirst() {
    Program p;
    Form4& f = p.main();
    setBeam(f, {"6000", "100"});
    p.supports().fi[0]->setText("3000");
    p.pointLoads().f[0]->setText("5");
    p.lineLoads().q[35]->setText("7");
    f.Text1[0]->setText("3000");
    p.module.beam.LeftEndClamped = 1;
    f.Befehl8->click(); // answered "N"
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.fake.messages[0].title, QString("Träger mit gleichbleibendem Querschnitt"));
    QCOMPARE(p.fake.messages[0].text, QString("   Alle Eingabedaten löschen ?"));
    QCOMPARE(p.fake.messages[0].style, int(kMsgAskYesNo));
    QCOMPARE(f.fi[0]->text(), QString("6000"));
    QCOMPARE(focused(), f.fi[1]);
    p.fake.answerNext(kAnswerYes);
    f.Befehl8->click();
    for (auto* field : f.fi)
        QVERIFY(field->text().isEmpty());
    QVERIFY(p.supports().fi[0]->text().isEmpty());
    QVERIFY(p.pointLoads().f[0]->text().isEmpty());
    QVERIFY(p.lineLoads().q[35]->text().isEmpty());
    QVERIFY(f.Text1[0]->text().isEmpty());
    QCOMPARE(p.module.beam.LeftEndClamped, 0.0);
    QCOMPARE(focused(), f.fi[0]);
}

// After a no, nothing is started. After a yes with no launcher in the folder, a critical message
// appears and the window stays open. Once the launcher exists, a yes starts it by its path and
// ends the program once.
void MainWindowTest::leaveAsksAndStartsTheLauncher() {
    Program p;
    p.main().Befehl12->click(); // answered "N"
    QCOMPARE(p.fake.messages[0].title, QString("KOVALT"));
    QCOMPARE(p.fake.messages[0].text, QString("Programmabschnitt verlassen ?"));
    QVERIFY(p.fake.started.isEmpty());
    QCOMPARE(p.fake.ended, 0);
    p.fake.answerNext(kAnswerYes); // the launcher is missing: the message, and the window stays
    p.main().Befehl12->click();
    QCOMPARE(p.fake.messages.last().text, QString("KOVALT.EXE nicht gefunden ??"));
    QCOMPARE(p.fake.messages.last().title, QString("Fehler"));
    QCOMPARE(p.fake.messages.last().style, int(kMsgCritical));
    QCOMPARE(p.fake.ended, 0);
    QVERIFY(p.main().isVisible());
    p.folder.addExecutable("KOVALT");
    p.fake.answerNext(kAnswerYes);
    p.main().Befehl12->click();
    QCOMPARE(p.fake.started, QStringList{p.folder.file("KOVALT")});
    QCOMPARE(p.fake.ended, 1);
}

// The close box never asks. Without the launcher it shows the message and ends anyway. The
// launcher is also found under the lowercase name.
void MainWindowTest::closeBoxAlwaysEnds() {
    Program p;
    p.main().close(); // no launcher: the message, then the program ends all the same
    QCOMPARE(messageTexts(p.fake), QStringList{"KOVALT.EXE nicht gefunden ??"});
    QCOMPARE(p.fake.ended, 1);
    p.fake.clear();
    p.folder.addExecutable("kovalt");
    p.main().close();
    QVERIFY(p.fake.messages.isEmpty()); // no question
    QCOMPARE(p.fake.started, QStringList{p.folder.file("kovalt")});
    QCOMPARE(p.fake.ended, 1);
}

// Without the help viewer there is a critical message titled "Error". With it, the viewer is
// started by its path and the program keeps running.
void MainWindowTest::infoStartsTheHelpViewer() {
    Program p;
    p.main().Befehl14->click();
    QCOMPARE(messageTexts(p.fake), QStringList{"MANOVI.EXE nicht gefunden !"});
    QCOMPARE(p.fake.messages[0].title, QString("Error"));
    QCOMPARE(p.fake.messages[0].style, int(kMsgCritical));
    p.folder.addExecutable("manovi");
    p.main().Befehl14->click();
    QCOMPARE(p.fake.started, QStringList{p.folder.file("manovi")});
    QCOMPARE(p.fake.ended, 0);
}

// Picking a row writes its padded text into E, and the list then closes by itself. The close is
// waited for with QTRY because it happens later. The reopened list has 46 rows with none selected,
// and row 8 also writes a value into E.
void MainWindowTest::elasticModulusIsPickedIntoE() {
    Program p;
    p.main().fi[5]->setText("1");
    p.main().Befehl6->click();
    QPointer<Form6> list = p.main().elasticModuliList();
    QVERIFY(waitActive(list));
    list->Liste1->setCurrentRow(43); // "Nadelholz - rechtw.  zur Faser"
    QCOMPARE(p.main().fi[5]->text(), QString("    300"));
    QTRY_VERIFY(list.isNull());
    p.main().Befehl6->click();
    list = p.main().elasticModuliList();
    QVERIFY(waitActive(list));
    QCOMPARE(list->Liste1->count(), 46);
    QVERIFY(list->Liste1->selectedItems().isEmpty());
    list->Liste1->setCurrentRow(8); // "GG-18", a row that continues its group
    QCOMPARE(p.main().fi[5]->text(), QString("100 000"));
}

// Closing the list by activating the main window, or by its Befehl2, leaves E at "7", the value
// typed before.
void MainWindowTest::elasticModuliListClosesWhenTheMainWindowIsActivated() {
    Program p;
    p.main().fi[5]->setText("7");
    p.main().Befehl6->click();
    QPointer<Form6> list = p.main().elasticModuliList();
    QVERIFY(waitActive(list));
    p.main().activateWindow();
    QTRY_VERIFY(list.isNull());
    QCOMPARE(p.main().fi[5]->text(), QString("7"));
    p.main().Befehl6->click();
    list = p.main().elasticModuliList();
    QVERIFY(waitActive(list));
    list->Befehl2->click();
    QTRY_VERIFY(list.isNull());
    QCOMPARE(p.main().fi[5]->text(), QString("7"));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
