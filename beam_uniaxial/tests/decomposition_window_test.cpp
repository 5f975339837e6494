// The force decomposition as the user meets it over the point-load table: the components rounded
// through the outside library, the sketch of the computed force, the vertical component handed to
// the first free force row, the messages, and the window gone as soon as it is left.
#include "window_test_support.h"

#include "beam_uniaxial/ui/form3.h"

#include "common/testing/posted_events.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

class DecompositionWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void opensEmptyOverThePointLoadTable();
    void calculates_data();
    void calculates();
    void forceZeroChangesNothing_data();
    void forceZeroChangesNothing();
    void withoutTheRoundingLibraryNothingChanges();
    void sketchShowsTheComputedForce();
    void handsFyToTheFirstFreeRow();
    void nothingToHandOver();
    void fullTable();
    void clearingTheInput();
    void keys();
    void leaving();
    void verticalComponentReachesTheBeam();
};

namespace {

/// The program with the rounding library, the point-load table open on a beam of 6000 mm.
struct Decomposition : Program {
    explicit Decomposition(bool withRounder = true) {
        if (withRounder) folder.copyFromBuild({"librundal.so"});
        main().fi[0]->setText("6000");
        clickPicture(main().Picture3);
        QVERIFY(waitActive(&pointLoads()));
    }
    /// Opens the decomposition by "Kraft zerlegen".
    Form3* open() {
        flushDeletions();
        pointLoads().zerleg->click();
        auto* window = pointLoads().findChild<Form3*>();
        if (window) waitActive(window);
        return window;
    }
};

// Types F and α and presses "Berechnen"; the texts of the messages it showed.
QStringList calculate(Decomposition& d, Form3* w, const QString& force, const QString& angle) {
    typeInto(w->fi[0], force);
    typeInto(w->fi[1], angle);
    d.fake.clear();
    w->Befehl3->click();
    return messageTexts(d.fake);
}

QStringList press(Decomposition& d, QPushButton* button) {
    d.fake.clear();
    button->click();
    return messageTexts(d.fake);
}

QColor pixel(Form3* w, int x, int y) {
    return w->Bild1->image().pixelColor(x, y);
}

// Whether any pixel of the colour lies within the square of the given half size round (x, y).
bool colourNear(Form3* w, int x, int y, const QColor& colour, int half = 1) {
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx)
            if (pixel(w, x + dx, y + dy) == colour) return true;
    return false;
}

// A component caption: the padded single-precision number after "Fy: ".
QString caption(const char* name, const QString& number) {
    return QString(name) + ": " + number.leftJustified(13);
}

} // namespace

void DecompositionWindowTest::opensEmptyOverThePointLoadTable() {
    Decomposition d;
    d.module.beam.DecomposedFx = 3;
    d.module.beam.DecomposedFy = 4;
    Form3* w = d.open();
    QVERIFY(w);
    QCOMPARE(QApplication::activeWindow(), w);
    QCOMPARE(w->parentWidget(), &d.pointLoads());
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(w->windowTitle(), QString("Einzelkraft zerlegen"));
    QCOMPARE(w->size(), TwRect(0, 0, 7170, 3570).size());
    QCOMPARE(w->Bild1->size(), QSize(216, 105));
    QCOMPARE(QApplication::focusWidget(), w->fi[0]);
    QVERIFY(w->fi[0]->text().isEmpty() && w->fi[1]->text().isEmpty());
    QCOMPARE(w->fyt->text(), QString("Fy: .."));
    QCOMPARE(w->fxt->text(), QString("Fx: .."));
    // The activation zeroes the components of an earlier decomposition.
    QCOMPARE(d.module.beam.DecomposedFx, 0.0);
    QCOMPARE(d.module.beam.DecomposedFy, 0.0);
    QCOMPARE(w->Befehl3->text(), QString("Berechnen"));
    QCOMPARE(w->Befehl4->text(), QString("Fy in Tabelle "));
    QCOMPARE(w->Befehl1->text(), QString("Eingaben  löschen"));
    QCOMPARE(w->Befehl2->text(), QString("Abbrechen"));
    QCOMPARE(w->Befehl4->toolTip(), QString("Senkrechten Kraftanteil in Tabelle eintragen"));
    QCOMPARE(w->Befehl1->toolTip(), QString("Eingabefelder F und Alpha löschen"));
    QCOMPARE(w->Bezeichnung1->text(),
             QString("Zerlegung einer schrägen Einzelkraft  in die Komponenten Fx und Fy:"));
    QVERIFY(w->Bezeichnung8->text().startsWith("Der senkrechte Kraftanteil Fy ist für das Auftreten"));
    QCOMPARE(w->Bezeichnung4->text(), QString("α:"));
    QCOMPARE(w->Bezeichnung5->text(), QString("[Grad]"));
}

void DecompositionWindowTest::calculates_data() {
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("Fx");
    QTest::addColumn<double>("Fy");
    QTest::addColumn<QString>("fxText");
    QTest::addColumn<QString>("fyText");
    QTest::newRow("60 degrees") << "100"
                                << "60" << 50.0 << 86.6025 << " 50"
                                << " 86.6025";
    QTest::newRow("45 degrees") << "100"
                                << "45" << 70.7107 << 70.7107 << " 70.7107"
                                << " 70.7107";
    QTest::newRow("90 degrees: Fx exactly 0") << "100"
                                              << "90" << 0.0 << 100.0 << " 0"
                                              << " 100";
    QTest::newRow("270 degrees: Fx exactly 0") << "100"
                                               << "270" << 0.0 << -100.0 << " 0"
                                               << "-100";
    QTest::newRow("180 degrees: Fy exactly 0") << "100"
                                               << "180" << -100.0 << 0.0 << "-100"
                                               << " 0";
    QTest::newRow("empty angle counts as 0") << "250"
                                             << "" << 250.0 << 0.0 << " 250"
                                             << " 0";
    QTest::newRow("negative force reverses both") << "-100"
                                                  << "30" << -86.6025 << -50.0 << "-86.6025"
                                                  << "-50";
    QTest::newRow("comma typed as the point") << "100"
                                              << "22,5" << 92.388 << 38.2683 << " 92.388"
                                              << " 38.2683";
    QTest::newRow("rounded to 4 places") << "1"
                                         << "1" << .9998 << .0175 << " .9998"
                                         << " .0175";
    QTest::newRow("beyond 7 digits in the caption")
        << "123456789"
        << "30" << 106916715.5806 << 61728394.436 << " 1.069167E+08"
        << " 6.17284E+07";
}

void DecompositionWindowTest::calculates() {
    QFETCH(QString, force);
    QFETCH(QString, angle);
    QFETCH(double, Fx);
    QFETCH(double, Fy);
    QFETCH(QString, fxText);
    QFETCH(QString, fyText);
    Decomposition d;
    Form3* w = d.open();
    QCOMPARE(calculate(d, w, force, angle), QStringList());
    QCOMPARE(d.module.beam.DecomposedFx, Fx);
    QCOMPARE(d.module.beam.DecomposedFy, Fy);
    QCOMPARE(w->fxt->text(), caption("Fx", fxText));
    QCOMPARE(w->fyt->text(), caption("Fy", fyText));
}

void DecompositionWindowTest::forceZeroChangesNothing_data() {
    QTest::addColumn<QString>("force");
    QTest::newRow("empty") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("minus zero") << "-0";
    QTest::newRow("only a point") << ".";
}

void DecompositionWindowTest::forceZeroChangesNothing() {
    QFETCH(QString, force);
    Decomposition d;
    Form3* w = d.open();
    calculate(d, w, "100", "60");
    const QImage sketch = w->Bild1->image();
    QCOMPARE(calculate(d, w, force, "30"), QStringList{"Kraft = 0"});
    QCOMPARE(d.fake.messages[0].title, QString("Abbruch"));
    QCOMPARE(d.fake.messages[0].style, int(kMsgOk));
    QCOMPARE(w->fyt->text(), caption("Fy", " 86.6025"));
    QCOMPARE(d.module.beam.DecomposedFy, 86.6025);
    QCOMPARE(w->Bild1->image(), sketch);
}

void DecompositionWindowTest::withoutTheRoundingLibraryNothingChanges() {
    Decomposition d(false);
    Form3* w = d.open();
    const QImage sketch = w->Bild1->image();
    const QStringList shown = calculate(d, w, "100", "60");
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].contains("rounder"));
    QCOMPARE(d.fake.messages[0].style, int(kMsgCritical));
    QCOMPARE(w->fyt->text(), QString("Fy: .."));
    QCOMPARE(w->fxt->text(), QString("Fx: .."));
    QCOMPARE(d.module.beam.DecomposedFy, 0.0);
    QCOMPARE(w->Bild1->image(), sketch);
    QCOMPARE(press(d, w->Befehl4), QStringList{"Kein Eintrag: Fy=0"});
}

void DecompositionWindowTest::sketchShowsTheComputedForce() {
    Decomposition d;
    Form3* w = d.open();
    const QColor black = QBColor(0), grey = QBColor(7), cyan = QBColor(11), yellow = QBColor(14);
    // The fixed sketch: axes and the example with its force, projection and angle arc.
    QCOMPARE(pixel(w, 50, 54), cyan);
    QCOMPARE(pixel(w, 106, 80), cyan);
    QCOMPARE(pixel(w, 157, 40), grey);        // projection of the example's tail
    QVERIFY(colourNear(w, 135, 38, yellow));  // the example force
    QVERIFY(colourNear(w, 140, 48, grey, 2)); // its angle arc
    SaveSnapshot(w, "zazidid_form3");

    // F = 100 at 60°: Fy is the larger component, so the tail lies 40 pixels above the axis.
    calculate(d, w, "100", "60");
    const int tailX = qRound(107 + 40 * 50 / 86.6025);
    QCOMPARE(tailX, 130);
    QCOMPARE(pixel(w, 157, 40), black); // the example is gone
    QCOMPARE(pixel(w, 50, 54), cyan);   // the axes stay
    QVERIFY(colourNear(w, tailX, 14, yellow));
    QVERIFY(colourNear(w, 118, 34, yellow)); // on the shaft
    QCOMPARE(pixel(w, tailX, 40), grey);     // down to the horizontal axis
    QCOMPARE(pixel(w, 115, 14), grey);       // across to the vertical axis
    SaveSnapshot(w, "zazidid_form3-computed");

    // A force along the axis is drawn 40 pixels long, without a tilt.
    calculate(d, w, "-100", "90");
    QVERIFY(colourNear(w, 107, 94, yellow));
    QCOMPARE(pixel(w, 107, 75), yellow); // the arrow lies over its projection
    QCOMPARE(pixel(w, tailX, 14), black);
    SaveSnapshot(w, "zazidid_form3-downward");
}

void DecompositionWindowTest::handsFyToTheFirstFreeRow() {
    Decomposition d;
    Form1& table = d.pointLoads();
    typeInto(table.f[0], "500");
    typeInto(table.f[1], "1000");
    typeInto(table.f[2], "-300");
    typeInto(table.f[3], "2000");
    typeInto(table.f[6], "0");
    typeInto(table.f[7], "4000"); // row 4: a force that reads 0
    Form3* w = d.open();
    calculate(d, w, "100", "60");
    QCOMPARE(press(d, w->Befehl4), QStringList());
    QCOMPARE(table.f[4]->text(), QString(" 86.6025     "));
    QVERIFY(table.f[5]->text().isEmpty()); // the distance is left to the user
    // The next press takes row 4, whose force reads 0, and leaves its distance.
    QCOMPARE(press(d, w->Befehl4), QStringList());
    QCOMPARE(table.f[6]->text(), QString(" 86.6025     "));
    QCOMPARE(table.f[7]->text(), QString("4000"));
    QCOMPARE(table.f[0]->text(), QString("500"));
    QCOMPARE(table.f[2]->text(), QString("-300"));
    QVERIFY(w->isVisible()); // the window stays open
    // A negative component is handed over with its sign.
    calculate(d, w, "100", "-60");
    press(d, w->Befehl4);
    QCOMPARE(table.f[8]->text(), QString("-86.6025     "));
}

void DecompositionWindowTest::nothingToHandOver() {
    Decomposition d;
    Form3* w = d.open();
    QCOMPARE(press(d, w->Befehl4), QStringList{"Kein Eintrag: Fy=0"}); // before any calculation
    QCOMPARE(d.fake.messages[0].title, QString("Kräfte"));
    QCOMPARE(d.fake.messages[0].style, int(kMsgOk));
    for (const char* angle : {"0", "180", "360"}) {
        calculate(d, w, "100", angle);
        QCOMPARE(press(d, w->Befehl4), QStringList{"Kein Eintrag: Fy=0"});
    }
    for (NumericEdit* field : d.pointLoads().f)
        QVERIFY(field->text().isEmpty());
}

void DecompositionWindowTest::fullTable() {
    Decomposition d;
    for (size_t i = 0; i < d.pointLoads().f.size(); i += 2)
        d.pointLoads().f[i]->setText(QString::number(i + 1));
    Form3* w = d.open();
    calculate(d, w, "100", "60");
    QCOMPARE(press(d, w->Befehl4), QStringList{"Tabelle voll !"});
    QCOMPARE(d.fake.messages[0].title, QString("Kräfte"));
    for (size_t i = 0; i < d.pointLoads().f.size(); i += 2)
        QCOMPARE(d.pointLoads().f[i]->text(), QString::number(i + 1));
}

void DecompositionWindowTest::clearingTheInput() {
    Decomposition d;
    Form3* w = d.open();
    const QImage fixedSketch = w->Bild1->image();
    calculate(d, w, "100", "60");
    w->Befehl1->click();
    QCOMPARE(w->fxt->text(), QString("Fx:.."));
    QCOMPARE(w->fyt->text(), QString("Fy:.."));
    QVERIFY(w->fi[0]->text().isEmpty() && w->fi[1]->text().isEmpty());
    QCOMPARE(d.module.beam.DecomposedFx, 0.0);
    QCOMPARE(d.module.beam.DecomposedFy, 0.0);
    QCOMPARE(w->Bild1->image(), fixedSketch);
    QCOMPARE(QApplication::focusWidget(), w->fi[0]);
    QCOMPARE(press(d, w->Befehl4), QStringList{"Kein Eintrag: Fy=0"});
}

void DecompositionWindowTest::keys() {
    Decomposition d;
    Form3* w = d.open();
    QTest::keyClicks(w->fi[0], "12a,5");
    QCOMPARE(w->fi[0]->text(), QString("12.5"));
    QTest::keyClick(w->fi[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->fi[1]);
    QTest::keyClicks(w->fi[1], "123456789012345678");
    QCOMPARE(w->fi[1]->text(), QString("12345678901234"));
    QTest::keyClick(w->fi[1], Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), w->fi[0]);
    QVERIFY(d.fake.messages.isEmpty()); // Enter pressed no button
    QCOMPARE(w->fyt->text(), QString("Fy: .."));
    // A number too large for the fields' number form empties the field on key release.
    typeInto(w->fi[0], "9999999999");
    QTest::keyClicks(w->fi[0], "99999");
    QVERIFY(w->fi[0]->text().size() <= 14);
    w->fi[0]->setText("1" + QString(39, '0'));
    d.fake.clear();
    QTest::keyRelease(w->fi[0], Qt::Key_0);
    QCOMPARE(messageTexts(d.fake), QStringList{"Fehler: Zahlenüberlauf !"});
    QVERIFY(w->fi[0]->text().isEmpty());
}

void DecompositionWindowTest::leaving() {
    Decomposition d;
    QPointer<Form3> w = d.open();
    calculate(d, w, "100", "60");
    QTest::keyClick(w->fi[0], Qt::Key_Escape); // no cancel button: Escape does nothing
    QVERIFY(w && w->isVisible());
    // A message box of the window itself leaves it open.
    QPointer<QMessageBox> own =
        new QMessageBox(QMessageBox::NoIcon, "Abbruch", "Kraft = 0", QMessageBox::Ok, w);
    own->show();
    QVERIFY(waitActive(own));
    QVERIFY(WaitForPostedEvents()); // the window's answer to losing the activation has run
    QVERIFY(w);
    delete own;
    w->activateWindow();
    QVERIFY(waitActive(w));
    w->Befehl2->click();
    QTRY_VERIFY(!w);
    QVERIFY(d.pointLoads().isVisible());
    // The components outlive the window until the next opening or the clearing of the input.
    QCOMPARE(d.module.beam.DecomposedFy, 86.6025);
    QCOMPARE(d.module.beam.DecomposedFx, 50.0);
    d.module.ClearAllInputs();
    QCOMPARE(d.module.beam.DecomposedFy, 0.0);
    QCOMPARE(d.module.beam.DecomposedFx, 0.0);

    // Every opening starts afresh, and another window of the program becoming active unloads it.
    w = d.open();
    QVERIFY(w->fi[0]->text().isEmpty());
    QCOMPARE(w->fyt->text(), QString("Fy: .."));
    const auto other = activateAnotherWindow();
    QTRY_VERIFY(!w);
}

void DecompositionWindowTest::verticalComponentReachesTheBeam() {
    // From the main window through the table into the overview, as the user goes.
    Decomposition d;
    Form1& table = d.pointLoads();
    typeInto(table.f[0], "500");
    typeInto(table.f[1], "1000");
    QPointer<Form3> w = d.open();
    calculate(d, w, "2000", "30");
    w->Befehl4->click();
    w->Befehl2->click();
    QTRY_VERIFY(!w);
    QCOMPARE(table.f[2]->text(), QString(" 1000        "));
    // The table then completes the new row's distance before it accepts.
    QCOMPARE(press(d, table.okb), QStringList{"Abstandsangabe für Kraft ergänzt (d=0) !"});
    QCOMPARE(table.f[3]->text(), QString("0"));
    QCOMPARE(press(d, table.okb), QStringList());
    QVERIFY(!table.isVisible());
    QCOMPARE(d.main().Text1[12]->text(), QString(" 1000        "));
    QCOMPARE(d.main().Text1[13]->text(), QString("0"));
}

QTEST_MAIN(DecompositionWindowTest)
#include "decomposition_window_test.moc"
