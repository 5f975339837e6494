// form14: every caption as designed, the fields' ring of Up, Down and Enter, the key filter, the
// typed length limit, the focus colours, and the commands Neu, Beenden, Info and the close box.
#include "window_test_support.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "common/ui/report.h"
#include "common/ui/services.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zwilar;
using namespace kovalt::zwilar::testing;

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void captions();
    void labelsOfTheFields();
    void navigation_data();
    void navigation();
    void commaTypesPoint();
    void lengthLimitAppliesToTypingOnly();
    void focusColours();
    void newAnsweredYesOrNo_data();
    void newAnsweredYesOrNo();
    void leaving_data();
    void leaving();
    void closeBoxReturnsToLauncher();
    void printAsksFirst();
    void infoStartsTheHelpViewer();
    void snapshotOfTheWindow();
};

void MainWindowTest::captions() {
    Program p;
    Form14& w = p.main();
    QCOMPARE(w.windowTitle(), QString("Doppelbiegung: Durchlaufträger mit gleichbleibendem Querschnitt"));
    const std::pair<QPushButton*, QStringList> buttons[] = {
        {w.Befehl8, {"Neu", "Eingabefelder löschen"}},
        {w.Command1, {"Drucken", "Seite ausdrucken"}},
        {w.Befehl10, {"Laden ", "Bestehende Eingabewerte laden"}},
        {w.Befehl9, {"Speichern ", "Eingabewerte speichern"}},
        {w.Command3, {"Träger zeichnen", "Träger nach Eingabewert zeichnen"}},
        {w.Command4, {"F zerlegen", "Einzelkraft in waagerechte und horizontale Komponente zerlegen"}},
        {w.Command2, {"E-Modul [N/mm^2]:", ""}},
        {w.Befehl14, {"Info ", "Info anzeigen"}},
        {w.Befehl11, {"Berechnen", "Reaktionskräfte, Momente und Biegungen ermitteln"}},
        {w.Befehl12, {"Beenden", "Zurück zum Hauptmenü"}},
    };
    for (const auto& [button, texts] : buttons) {
        QCOMPARE(button->text(), texts[0]);
        QCOMPARE(button->toolTip(), texts[1]);
    }
    QCOMPARE(w.Picture7->accessibleName(), QString("Seite speichern"));
    QCOMPARE(w.Frame2->title(), QString("Definition x-Achse: Trägheitsmoment, Lagerung und Lasten"));
    QCOMPARE(w.Frame1->title(), QString("Definition y-Achse: Trägheitsmoment, Lagerung und Lasten "));
    QCOMPARE(w.Label28->text(), QString("Bitte warten ! Berechnung läuft ...."));
    QCOMPARE(w.Label48->text(), QString("----> x-Achse <----"));
    QVERIFY(w.Picture9->isHidden());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Designed places (twips at 15 per pixel).
    QCOMPARE(w.Befehl11->geometry(), TwRect(7950, 690, 1425, 285));
    QCOMPARE(w.Bild1->geometry(), TwRect(570, 1140, 4440, 975));
    QCOMPARE(w.bild2->geometry(), TwRect(570, 4710, 4440, 975));
    QCOMPARE(w.Picture9->geometry(), TwRect(3930, 3750, 3645, 735));
    QCOMPARE(w.Frame2->geometry(), TwRect(5100, 1080, 5535, 1035));
    QCOMPARE(w.Frame1->geometry(), TwRect(5100, 4650, 5535, 1035));
}

void MainWindowTest::labelsOfTheFields() {
    Program p;
    QStringList labels;
    for (const QLabel* l : p.main().findChildren<QLabel*>())
        labels << l->text();
    for (const char* caption :
         {"Trägerlänge   L [mm]:", "Trägheitsmoment Ix [cm^4]:", "Trägheitsmoment Iy [cm^4]:", "dA:", "dB:",
          "dC:", "dD:", "Fy1:", "Fy6:", "Fx1:", "Fx6:", "d1:", "d6:", "qy1[N/mm]", "qy2[N/mm]", "qx1[N/mm]",
          "qx2[N/mm]", "ql[mm]  ", " d[mm]"})
        QVERIFY2(labels.contains(caption), caption);
    // The Ix and Iy fields lie in their frames.
    QCOMPARE(p.field(2)->parentWidget(), p.main().Frame2);
    QCOMPARE(p.field(31)->parentWidget(), p.main().Frame1);
    QCOMPARE(p.field(0)->accessibleName(), QString("Trägerlänge L"));
    QCOMPARE(p.field(7)->accessibleName(), QString("Fy1"));
    QCOMPARE(p.field(36)->accessibleName(), QString("Fx1"));
    // The x axis in the upper half, the y axis in the lower.
    for (int i = 3; i <= 30; ++i)
        QVERIFY(p.field(i)->mapTo(&p.main(), QPoint()).y() < Tw(3750));
    for (int i = 32; i <= 59; ++i)
        QVERIFY(p.field(i)->mapTo(&p.main(), QPoint()).y() > Tw(4485));
}

void MainWindowTest::navigation_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("up in the first field goes to the last") << 0 << int(Qt::Key_Up) << 59;
    QTest::newRow("enter in the last field goes to the first") << 59 << int(Qt::Key_Return) << 0;
    QTest::newRow("down in the last field goes to the first") << 59 << int(Qt::Key_Down) << 0;
    QTest::newRow("down from L goes to E") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("enter on the keypad") << 30 << int(Qt::Key_Enter) << 31;
    QTest::newRow("up from Iy goes to the last x line-load field") << 31 << int(Qt::Key_Up) << 30;
    QTest::newRow("other keys stay") << 12 << int(Qt::Key_Right) << 12;
    QTest::newRow("page keys stay") << 12 << int(Qt::Key_PageUp) << 12;
    QTest::newRow("tab follows the index into the y frame") << 30 << int(Qt::Key_Tab) << 31;
    QTest::newRow("tab follows the index out of the x frame") << 6 << int(Qt::Key_Tab) << 7;
    QTest::newRow("tab from E to Ix") << 1 << int(Qt::Key_Tab) << 2;
}

void MainWindowTest::navigation() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Program p;
    p.field(from)->setFocus();
    QTest::keyClick(p.field(from), static_cast<Qt::Key>(key));
    QVERIFY(p.field(to)->hasFocus());
}

void MainWindowTest::commaTypesPoint() {
    Program p;
    typeInto(p.field(0), "12,5a");
    QCOMPARE(p.field(0)->text(), QString("12.5"));
}

void MainWindowTest::lengthLimitAppliesToTypingOnly() {
    Program p;
    typeInto(p.field(1), "12345678901234567890");
    QCOMPARE(p.field(1)->text().size(), 15);
    // A 15-digit value in the normal form has 16 characters; it survives the tidying.
    p.set({{0, "1000"}, {1, " 123456789.012345"}});
    int16_t status = 1;
    p.module.ReadAndCheckInput(status);
    QCOMPARE(status, int16_t(0));
    QCOMPARE(p.field(1)->text(), QString(" 123456789.012345"));
}

void MainWindowTest::focusColours() {
    Program p;
    p.field(5)->setFocus();
    QCOMPARE(p.field(5)->palette().color(QPalette::Base), QBColor(1));
    QCOMPARE(p.field(5)->palette().color(QPalette::Text), QBColor(15));
    p.field(6)->setFocus();
    QCOMPARE(p.field(5)->palette().color(QPalette::Base), QBColor(15));
    QCOMPARE(p.field(5)->palette().color(QPalette::Text), QColor(8, 0, 0));
    QCOMPARE(p.field(6)->palette().color(QPalette::Base), QBColor(1));
}

void MainWindowTest::newAnsweredYesOrNo_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("yes clears every field") << int(kAnswerYes) << true;
    QTest::newRow("no keeps them") << int(kAnswerNo) << false;
}

void MainWindowTest::newAnsweredYesOrNo() {
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    Program p;
    p.set({{0, "1000"}, {3, "1000"}, {4, "0"}, {7, "100"}, {8, "500"}});
    p.main().Command3->click();
    p.fake.clear();
    p.field(8)->setFocus();
    p.fake.answerNext(answer);
    p.main().Befehl8->click();
    QCOMPARE(messages(p.fake), QStringList{"Alle Eingabefelder löschen ?|Löschen|292"});
    QCOMPARE(p.field(0)->text().isEmpty(), cleared);
    QCOMPARE(p.field(8)->text().isEmpty(), cleared);
    QVERIFY(p.field(0)->hasFocus());
    // A cleared sketch has lost its beam.
    const QPoint onBeam = p.main().Bild1->toPixel(300, 105).toPoint();
    QCOMPARE(p.main().Bild1->image().pixelColor(onBeam) == QBColor(15), cleared);
}

void MainWindowTest::leaving_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("launcherThere");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("ended");
    const QString ask = "Programmabschnitt verlassen ?|KOVALT|292";
    QTest::newRow("no stays") << int(kAnswerNo) << true << QStringList{ask} << 0;
    QTest::newRow("yes starts the launcher and ends") << int(kAnswerYes) << true << QStringList{ask} << 1;
    QTest::newRow("yes without launcher stays")
        << int(kAnswerYes) << false << QStringList{ask, "KOVALT.EXE nicht gefunden ??|Fehler|16"} << 0;
}

void MainWindowTest::leaving() {
    QFETCH(int, answer);
    QFETCH(bool, launcherThere);
    QFETCH(QStringList, expected);
    QFETCH(int, ended);
    Program p;
    if (launcherThere) p.folder.addExecutable("KOVALT");
    p.fake.answerNext(answer);
    p.main().Befehl12->click();
    QCOMPARE(messages(p.fake), expected);
    QCOMPARE(p.fake.ended, ended);
    QCOMPARE(p.fake.started.size(), ended);
    if (!ended) QVERIFY(p.field(0)->hasFocus());
}

void MainWindowTest::closeBoxReturnsToLauncher() {
    Program p;
    p.folder.addExecutable("KOVALT");
    p.main().close();
    QCOMPARE(p.fake.started, QStringList{p.folder.file("KOVALT")});
    QCOMPARE(p.fake.ended, 1);
}

void MainWindowTest::printAsksFirst() {
    Program p;
    ReportMode() = 1;
    p.fake.answerNext(kAnswerNo);
    p.main().Command1->click();
    QCOMPARE(messages(p.fake), QStringList{"Aktive Seite auf Drucker ausgeben ?|Drucken|292"});
    QCOMPARE(ReportMode(), int16_t(1)); // "N": nothing changes
}

void MainWindowTest::infoStartsTheHelpViewer() {
    Program p;
    p.folder.addExecutable("manovi");
    p.main().Befehl14->click();
    QCOMPARE(p.fake.started, QStringList{p.folder.file("manovi")});
    QVERIFY(p.fake.messages.isEmpty());
}

void MainWindowTest::snapshotOfTheWindow() {
    Program p;
    p.set({{0, "1200"}, {1, "210000"}, {2, "18.9"},  {3, "1200"}, {4, "0"},    {7, "500"},
           {8, "300"},  {9, "-200"},   {10, "900"},  {19, "0"},   {20, "11"},  {21, "1200"},
           {22, "0"},   {31, "4"},     {32, "1000"}, {33, "200"}, {36, "300"}, {37, "600"},
           {48, "5"},   {49, "2"},     {50, "400"},  {51, "100"}});
    p.main().Command3->click();
    QVERIFY(p.fake.messages.isEmpty());
    SaveSnapshot(&p.main(), "zwilar_form14");
    p.main().Picture9->show();
    SaveSnapshot(&p.main(), "zwilar_form14_waiting");
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
