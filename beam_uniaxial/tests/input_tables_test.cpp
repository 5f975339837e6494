// The three input tables as the user meets them: opened from the main window, tidied one press of
// "Ok" at a time with their notices, and copied into the overview only by a clean press.
#include "window_test_support.h"

#include "common/testing/queued_input.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

// Each slot builds its own Program, so no window state carries from one test to the next; every
// _data slot supplies the rows for the slot of the same name.
class InputTablesTest : public QObject {
    Q_OBJECT
  private slots:
    void supportTableTidiesThenAccepts();
    void supportTableEndButtons();
    void escapePressesOkInTheSupportAndPointLoadTables();
    void pointLoadTableTakesOnePressPerCorrection();
    void lineLoadTableTakesOnePressPerCorrection();
    void checkFailuresKeepTheTableOpen_data();
    void checkFailuresKeepTheTableOpen();
    void navigationKeys_data();
    void navigationKeys();
    void overflowInATableField();
    void inputQueuedWhileOkAcceptsFindsTheTableClosed_data();
    void inputQueuedWhileOkAcceptsFindsTheTableClosed();
};

namespace {

// Opens a table from its picture button on a beam of length L.
template <typename Table>
Table& open(Program& p, Table& table, PictureBox* button, const QString& length = "6000") {
    // The beam length goes into the main window first because the tables check positions against
    // it, for example 1001 lies beyond L = 1000.
    p.main().fi[0]->setText(length);
    clickPicture(button);
    // QVERIFY returns void on failure, so it is wrapped in a lambda to let this
    // reference-returning function still compile; a failure leaves only the lambda.
    [&] { QVERIFY(waitActive(&table)); }();
    return table;
}

// Presses the button and returns the texts of the notices it showed.
QStringList press(Program& p, QPushButton* button) {
    // Clearing the fake first makes the returned list hold only the notices raised by this press.
    p.fake.clear();
    button->click();
    return messageTexts(p.fake);
}

// Tables by number: 5 supports, 1 point loads, 2 line loads (the numbers of their windows).
InputTableWindow& openTable(Program& p, int table, const QString& length = "6000") {
    // Any number other than 5 or 1 opens the line-load table.
    if (table == 5) return open(p, p.supports(), p.main().Picture5, length);
    if (table == 1) return open(p, p.pointLoads(), p.main().Picture3, length);
    return open(p, p.lineLoads(), p.main().Picture4, length);
}

// The flat list of a table's edit fields, in the index order that the _data rows and the
// navigation cases use.
std::vector<NumericEdit*> fieldsOf(Program& p, int table) {
    if (table == 5) return {p.supports().fi.begin(), p.supports().fi.end()};
    if (table == 1) return {p.pointLoads().f.begin(), p.pointLoads().f.end()};
    return {p.lineLoads().q.begin(), p.lineLoads().q.end()};
}

// Maps beam coordinates through the sketch's own toPixel and reads that pixel from its image.
QColor sketchPixel(Program& p, double x, double y) {
    const QPointF at = p.main().Bild1->toPixel(x, y);
    return p.main().Bild1->image().pixelColor(at.toPoint());
}

} // namespace

// A press that changes anything keeps the table open and the main window disabled; only the
// following clean press closes it and copies the fields into the overview.
void InputTablesTest::supportTableTidiesThenAccepts() {
    Program p;
    Form5& t = open(p, p.supports(), p.main().Picture5);
    QCOMPARE(QApplication::focusWidget(), t.fi[0]);
    typeInto(t.fi[0], "3000");
    typeInto(t.fi[2], "5000");
    // dA = 3000 with an empty dB and dC = 5000 comes back as 5000, 3000, with a single order
    // notice.
    QCOMPARE(press(p, t.Befehl1), QStringList{"Reihenfolge geändert!"});
    QCOMPARE(p.fake.messages[0].title, QString("Trägerstützen:"));
    QCOMPARE(t.fi[0]->text(), QString("5000"));
    QCOMPARE(t.fi[1]->text(), QString("3000"));
    QVERIFY(t.isVisible());
    QVERIFY(!p.main().isEnabled());
    // A tidying press copies nothing into the overview.
    QVERIFY(p.main().Text1[0]->text().isEmpty());
    QCOMPARE(press(p, t.Befehl1), QStringList{});
    QVERIFY(t.isHidden());
    QVERIFY(p.main().isEnabled());
    QCOMPARE(p.main().Text1[0]->text(), QString("5000"));
    QCOMPARE(p.main().Text1[1]->text(), QString("3000"));
    // With L = 6000 this reads x = 570 − 3000·500/6000 = 320.
    QCOMPARE(sketchPixel(p, 570 - 3000 * 500.0 / 6000, 115), QBColor(12)); // the sketch shows support B
    QVERIFY(waitActive(&p.main())); // the main window's activation puts the focus on dx1
    QCOMPARE(QApplication::focusWidget(), p.main().fi[1]);
}

void InputTablesTest::supportTableEndButtons() {
    Program p;
    // The length keeps its exact spelling, so the support added at L reads "6000.50".
    p.main().fi[0]->setText("6000.50"); // written into the table exactly as typed
    Form5& t = open(p, p.supports(), p.main().Picture5, "6000.50");
    typeInto(t.fi[0], "2000");
    // Befehl2 puts L in the first field and moves the typed 2000 down one place; a second press
    // finds a support already at L and only raises a notice.
    QCOMPARE(press(p, t.Befehl2), QStringList{});
    QCOMPARE(t.fi[0]->text(), QString("6000.50"));
    QCOMPARE(t.fi[1]->text(), QString("2000"));
    QCOMPARE(press(p, t.Befehl2), QStringList{"An Position x=L befindet sich bereits eine Stütze !"});
    // With the right end clamped, Befehl3 refuses the support at x = 0, yet the same press still
    // moves 1000 from dD up to dC and puts the focus on dA.
    p.module.beam.RightEndClamped = 1;
    typeInto(t.fi[3], "1000");
    QCOMPARE(press(p, t.Befehl3),
             QStringList({"An Position x=0 befindet sich bereits eine Lagerung (Einspannung rechts) !",
                          "Reihenfolge geändert!"}));
    QCOMPARE(t.fi[2]->text(), QString("1000")); // tidied all the same
    QCOMPARE(QApplication::focusWidget(), t.fi[0]);
    p.module.beam.RightEndClamped = 0;
    // Once the clamp is cleared, the support at 0 lands in the first free field, dD.
    QCOMPARE(press(p, t.Befehl3), QStringList{});
    QCOMPARE(t.fi[3]->text(), QString("0"));
}

// Escape acts as Ok in the support and point-load tables: the first one only tidies, the second
// one accepts.
void InputTablesTest::escapePressesOkInTheSupportAndPointLoadTables() {
    Program p;
    Form5& supports = open(p, p.supports(), p.main().Picture5);
    typeInto(supports.fi[1], "100");
    QTest::keyClick(supports.fi[1], Qt::Key_Escape); // the gap is closed, the table stays
    QCOMPARE(messageTexts(p.fake), QStringList{"Reihenfolge geändert!"});
    QVERIFY(supports.isVisible());
    QTest::keyClick(supports.fi[0], Qt::Key_Escape);
    QVERIFY(supports.isHidden());
    QCOMPARE(p.main().Text1[0]->text(), QString("100"));
    QVERIFY(waitActive(&p.main()));
    Form1& points = open(p, p.pointLoads(), p.main().Picture3);
    QTest::keyClick(points.f[0], Qt::Key_Escape);
    QVERIFY(points.isHidden());
    QVERIFY(waitActive(&p.main()));
    Form2& lines = open(p, p.lineLoads(), p.main().Picture4);
    QTest::keyClick(lines.q[0], Qt::Key_Escape); // this table has no cancel button
    QVERIFY(lines.isVisible());
}

// Each press applies exactly one correction, in the fixed order of the notices list, always with
// the title "Einzelkräfte" and style 64; the overview stays empty until the clean press.
void InputTablesTest::pointLoadTableTakesOnePressPerCorrection() {
    Program p;
    Form1& t = open(p, p.pointLoads(), p.main().Picture3, "1000");
    typeInto(t.f[0], "500"); // load 1: a force without distance
    typeInto(t.f[3], "300"); // load 2: a distance without force
    typeInto(t.f[4], "0");   // load 3: a force typed as 0
    typeInto(t.f[8], "-7");
    typeInto(t.f[9], "900"); // load 5: complete, upward
    const QStringList notices = {"Abstandsangabe für Kraft ergänzt (d=0) !",
                                 "Abstand für nicht vorhandene Einzelkraft (F=0) gelöscht !",
                                 "Eingabe F=0 gelöscht !", "Einzelkräfte sortiert !"};
    for (const QString& notice : notices) {
        QCOMPARE(press(p, t.okb), QStringList{notice});
        QCOMPARE(p.fake.messages[0].title, QString("Einzelkräfte"));
        QCOMPARE(p.fake.messages[0].style, 64);
        QVERIFY(t.isVisible());
        QVERIFY(p.main().Text1[10]->text().isEmpty());
    }
    QCOMPARE(press(p, t.okb), QStringList{});
    QVERIFY(t.isHidden());
    // Loads 2 and 3 are gone, so only loads 1 and 5 remain, shown as force and distance pairs, and
    // the fifth cell stays empty.
    const QStringList overview = {"500", "0", "-7", "900", ""};
    for (int i = 0; i < overview.size(); ++i)
        QCOMPARE(p.main().Text1[10 + i]->text(), overview[i]);
}

// As with point loads, one notice per press in the order listed; the five notices match passes A,
// B and C and then the sort and the completion steps.
void InputTablesTest::lineLoadTableTakesOnePressPerCorrection() {
    Program p;
    Form2& t = open(p, p.lineLoads(), p.main().Picture4, "1000");
    QCOMPARE(QApplication::focusWidget(), t.q[0]);
    typeInto(t.q[2], "100"); // row 1: pass A
    typeInto(t.q[4], "0");   // row 2: pass B
    typeInto(t.q[8], "3");
    typeInto(t.q[9], "3"); // row 3: pass C
    typeInto(t.q[20], "5");
    typeInto(t.q[22], "200");
    typeInto(t.q[23], "100"); // row 6, q2 missing
    const QStringList notices = {"Keine Lastgröße (q1=0 und q2=0)! Restdaten im Feld gelöscht. ",
                                 "Leerfeld mit 0 gelöscht !",
                                 "Streckenlast mit ql=0 gelöscht - Keine Lastgröße !",
                                 "Streckenlasten sortiert !", "Angaben zu Streckenlasten ergänzt !"};
    for (const QString& notice : notices) {
        QCOMPARE(press(p, t.okb), QStringList{notice});
        QCOMPARE(p.fake.messages[0].title, QString("Streckenlasten"));
        QCOMPARE(p.fake.messages[0].style, 64);
        QVERIFY(t.isVisible());
    }
    QCOMPARE(press(p, t.okb), QStringList{});
    QVERIFY(t.isHidden());
    // Row 6 ends up as the only load; the missing q2 is filled in as 0.
    const QStringList overview = {"5", "0", "200", "100", ""};
    for (int i = 0; i < overview.size(); ++i)
        QCOMPARE(p.main().Text1[38 + i]->text(), overview[i]);
    // With L = 1000 this reads x = 570 − 100·500/1000 = 520.
    QCOMPARE(sketchPixel(p, 570 - 100 * 500.0 / 1000, 85), QBColor(1)); // its right edge, 40 units high
}

// Error notices use style 0 and a title that depends on the table, unlike the style 64 of the
// corrections.
void InputTablesTest::checkFailuresKeepTheTableOpen_data() {
    QTest::addColumn<int>("table"); // 5 supports, 1 point loads, 2 line loads
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // cells alternates a field index with the text typed into it; the length is always 1000 here.
    QTest::newRow("support C below 0")
        << 5 << QStringList{"2", "-5"} << "Stütze C ist außerhalb der Trägers (x<0) !"
        << "Error - Trägerstützen:";
    QTest::newRow("support beyond L")
        << 5 << QStringList{"0", "1000.1"} << "Stütze A ist außerhalb der Trägers (x>l) !"
        << "Error - Trägerstützen:";
    QTest::newRow("load 1 beyond L") << 1 << QStringList{"0", "5", "1", "1001"}
                                     << "Einzelkraft 1 ist außerhalb des Trägers (d>l) !"
                                     << "Error - Einzelkräfte:";
    QTest::newRow("load 1 below 0") << 1 << QStringList{"0", "5", "1", "-1"}
                                    << "Einzelkraft 1 ist außerhalb des Trägers (d<0) !"
                                    << "Error - Einzelkrafte:";
    QTest::newRow("opposite signs") << 2 << QStringList{"0", "2", "1", "-1", "2", "10", "3", "0"}
                                    << "Streckenlast (Nr.1) - Unterschiedliches Vorzeichen nicht möglich !"
                                    << "Error - Streckenlasten:";
    QTest::newRow("line load beyond L") << 2 << QStringList{"0", "1", "1", "1", "2", "300", "3", "701"}
                                        << "Streckenlast 1 ist außerhalb der Trägers !"
                                        << "Error - Streckenlasten:";
}

// Whichever button is labelled "Ok" is clicked, because the support table names it Befehl1 while
// the load tables name it okb.
void InputTablesTest::checkFailuresKeepTheTableOpen() {
    QFETCH(int, table);
    QFETCH(QStringList, cells); // pairs of field index and text
    QFETCH(QString, text);
    QFETCH(QString, title);
    Program p;
    InputTableWindow& window = openTable(p, table, "1000");
    const std::vector<NumericEdit*> fields = fieldsOf(p, table);
    // The i + 1 bound skips a trailing index that has no text after it.
    for (int i = 0; i + 1 < cells.size(); i += 2)
        typeInto(fields[cells[i].toInt()], cells[i + 1]);
    p.fake.clear();
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == "Ok") b->click();
    QCOMPARE(messageTexts(p.fake), QStringList{text});
    QCOMPARE(p.fake.messages[0].title, title);
    QCOMPARE(p.fake.messages[0].style, 0);
    QVERIFY(window.isVisible());
    QVERIFY(!p.main().isEnabled());
}

// from and to are indices into fieldsOf; the key is stored as an int and cast back to Qt::Key in
// the slot.
void InputTablesTest::navigationKeys_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Supports: Down and Up stop at the ends, Enter in the last field wraps to the first, and
    // PageDown jumps to the last field.
    QTest::newRow("supports: down in dI stays") << 5 << 8 << int(Qt::Key_Down) << 8;
    QTest::newRow("supports: Enter in dJ to dA") << 5 << 9 << int(Qt::Key_Return) << 0;
    QTest::newRow("supports: page down to dJ") << 5 << 0 << int(Qt::Key_PageDown) << 9;
    QTest::newRow("supports: up in dB stays") << 5 << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("point loads: down from load 1 to load 3") << 1 << 0 << int(Qt::Key_Down) << 4;
    QTest::newRow("point loads: down in f(25) stays") << 1 << 25 << int(Qt::Key_Down) << 25;
    QTest::newRow("point loads: Enter in f(27) to f(0)") << 1 << 27 << int(Qt::Key_Return) << 0;
    QTest::newRow("line loads: down to the next load") << 2 << 1 << int(Qt::Key_Down) << 5;
    QTest::newRow("line loads: down in load 9 stays") << 2 << 34 << int(Qt::Key_Down) << 34;
    QTest::newRow("line loads: page down to q(35)") << 2 << 3 << int(Qt::Key_PageDown) << 35;
}

// The focus is set explicitly, since the comparison reads the application's focus widget and not
// the widget that received the key.
void InputTablesTest::navigationKeys() {
    QFETCH(int, table);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Program p;
    openTable(p, table);
    const std::vector<NumericEdit*> fields = fieldsOf(p, table);
    fields[from]->setFocus();
    QTest::keyClick(fields[from], Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), fields[to]);
}

// A 1 followed by 38 zeros (1E38) is accepted without a notice; one more digit makes 1E39, which
// raises the overflow notice and empties the field.
void InputTablesTest::overflowInATableField() {
    Program p;
    Form5& t = open(p, p.supports(), p.main().Picture5);
    QTest::keyClicks(t.fi[4], "1" + QString(38, '0'));
    QVERIFY(p.fake.messages.isEmpty());
    QTest::keyClick(t.fi[4], '0'); // 1E39 no longer fits
    QCOMPARE(messageTexts(p.fake), QStringList{"Fehler: Zahlenüberlauf !"});
    QCOMPARE(t.fi[4]->text(), QString());
}

void InputTablesTest::inputQueuedWhileOkAcceptsFindsTheTableClosed_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("second click on Ok") << "click Ok";
    QTest::newRow("space bar on Ok") << "space Ok";
    QTest::newRow("click on Auflager links") << "click Befehl2";
    QTest::newRow("a digit typed into dB") << "type fi1";
}

// The input is posted before Ok is pressed, so it waits in the event queue while the accept
// handler runs; the spy counts every click that reaches Ok.
void InputTablesTest::inputQueuedWhileOkAcceptsFindsTheTableClosed() {
    QFETCH(QString, input);
    Program p;
    Form5& t = open(p, p.supports(), p.main().Picture5);
    typeInto(t.fi[0], "3000");
    QSignalSpy oks(t.Befehl1, &QPushButton::clicked);
    // Compares each overview label with its table field, one by one.
    const auto tableAsOverview = [&] {
        for (size_t i = 0; i < t.fi.size(); ++i)
            QCOMPARE(p.main().Text1[i]->text(), t.fi[i]->text());
    };
    // Pressed while the first "Ok" runs: it waits in the queue.
    if (input == "click Ok") kovalt::testing::PostClick(t.Befehl1);
    if (input == "space Ok") kovalt::testing::PostKey(t.Befehl1, Qt::Key_Space, " ");
    if (input == "click Befehl2") kovalt::testing::PostClick(t.Befehl2);
    if (input == "type fi1") kovalt::testing::PostKey(t.fi[1], Qt::Key_7, "7");
    QCOMPARE(press(p, t.Befehl1), QStringList{});
    // The accept ran once, to its end, on the table as it stood.
    QCOMPARE(oks.count(), 1);
    QVERIFY(t.isHidden());
    QVERIFY(p.main().isEnabled());
    QCOMPARE(t.fi[0]->text(), QString("3000"));
    tableAsOverview();
    // Delivered after the table closed, the input acts on nothing.
    QCoreApplication::processEvents();
    QCOMPARE(oks.count(), 1);
    QVERIFY(p.fake.messages.isEmpty());
    QVERIFY(t.isHidden());
    QCOMPARE(t.fi[0]->text(), QString("3000"));
    // dB stays empty, so the queued "7" never reached the closed table.
    QCOMPARE(t.fi[1]->text(), QString());
    tableAsOverview();
    QVERIFY(p.main().isEnabled());
}

QTEST_MAIN(InputTablesTest)
#include "input_tables_test.moc"
