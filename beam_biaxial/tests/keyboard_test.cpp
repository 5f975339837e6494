// zwilar used by keyboard alone: Tab reaches "Seite speichern" of the main window after the 60
// fields, "Berechnen" opens the results window, and Tab reaches the results window's slider and
// picture buttons; the keys move the slider as a drag does, and Space and Enter act on a picture as
// a click does.
#include "results_test_support.h"

#include "beam_biaxial/ui/form14.h"

#include "common/testing/keyboard_walk.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zwilar;
using namespace kovalt::zwilar::testing;

namespace {

// Tab from field 0 to "Berechnen", Space on it: the results window, or nullptr.
Form1* calculateByKeyboard(Program& p) {
    p.folder.copyFromBuild({kRundal});
    p.field(0)->setFocus();
    if (tabTo(p.main().Befehl11) < 0) return nullptr;
    pressButtonKey(Qt::Key_Space);
    auto* f = qobject_cast<Form1*>(p.module.Form1.data());
    if (f && !QTest::qWaitForWindowActive(f)) return nullptr;
    return f;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void mainWindowTabRunsThroughFieldsThenCommands();
    void savePageOfTheMainWindowActsOnItsKeys_data();
    void savePageOfTheMainWindowActsOnItsKeys();
    void resultsWindowTabReachesItsControls();
    void sliderMovesByKeyAsByDrag_data();
    void sliderMovesByKeyAsByDrag();
    void resultsWindowPictureActsOnItsKeys_data();
    void resultsWindowPictureActsOnItsKeys();
};

// The fields in index order, the E-Modul caption button, then the commands in reading order with
// "Seite speichern" among them; round to field 0.
void KeyboardTest::mainWindowTabRunsThroughFieldsThenCommands() {
    Program p;
    p.field(0)->setFocus();
    QList<QWidget*> expected;
    for (int i = 1; i < kFieldCount; ++i)
        expected << p.field(i);
    Form14& w = p.main();
    expected << w.Command2 << w.Befehl8 << w.Command1 << w.Befehl10 << w.Befehl9 << w.Picture7 << w.Command3
             << w.Command4 << w.Befehl14 << w.Befehl11 << w.Befehl12 << p.field(0);
    const QList<QWidget*> round = tabRound();
    QCOMPARE(describeWidgets(round), describeWidgets(expected));
    QCOMPARE(round, expected);
    QVERIFY(readsAsButton(w.Picture7, QString("Seite speichern")));
}

void KeyboardTest::savePageOfTheMainWindowActsOnItsKeys_data() {
    addPictureKeyEffectColumns();
    addRowPerButtonKey("Seite speichern", "dialog");
}

void KeyboardTest::savePageOfTheMainWindowActsOnItsKeys() {
    QFETCH(QString, picture);
    QFETCH(int, key);
    Program p;
    QCOMPARE(p.main().Picture7->accessibleName(), picture);
    p.field(0)->setFocus();
    QVERIFY(tabTo(p.main().Picture7) > 0);
    pressButtonKey(key);
    QCOMPARE(p.fake.dialogs.size(), 1);
    QCOMPARE(p.fake.dialogs[0].title, QString("Textseite speichern"));
    QVERIFY(p.fake.messages.isEmpty());
}

// The view buttons first (the first takes the focus when the window opens), the slider beneath
// them, then the picture buttons from left to right.
void KeyboardTest::resultsWindowTabReachesItsControls() {
    Program p;
    enterWorkedBeam(p);
    Form1* f = calculateByKeyboard(p);
    QVERIFY(f);
    QTRY_COMPARE(QApplication::focusWidget(), f->Command1);
    const QList<QWidget*> expected = {f->Command6, f->HScroll1, f->Picture14,
                                      f->Picture1, f->Picture2, f->Command1};
    const QList<QWidget*> round = tabRound();
    QCOMPARE(describeWidgets(round), describeWidgets(expected));
    QCOMPARE(round, expected);
}

// Keys pressed on the slider from where the window opens it (the right end, d = 0), in either
// view, and where they leave it.
void KeyboardTest::sliderMovesByKeyAsByDrag_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("deflections");
    QTest::addColumn<int>("value");
    const int left = Qt::Key_Left, right = Qt::Key_Right, home = Qt::Key_Home, end = Qt::Key_End;
    QTest::newRow("Left, moments") << QList<int>{left} << false << 999;
    QTest::newRow("Left three times, deflections") << QList<int>{left, left, left} << true << 997;
    QTest::newRow("Right at the right end stays") << QList<int>{right} << false << 1000;
    QTest::newRow("PageUp, moments") << QList<int>{Qt::Key_PageUp} << false << 900;
    QTest::newRow("Home, deflections") << QList<int>{home} << true << 0;
    QTest::newRow("Home, then Right") << QList<int>{home, right} << false << 1;
    QTest::newRow("Home, then PageDown") << QList<int>{home, Qt::Key_PageDown} << true << 100;
    QTest::newRow("Home, then End") << QList<int>{home, end} << false << 1000;
}

// The read-out and the cursor line after the keys are those of a drag to the same value: the
// handle held while it moves there from elsewhere.
void KeyboardTest::sliderMovesByKeyAsByDrag() {
    QFETCH(QList<int>, keys);
    QFETCH(bool, deflections);
    QFETCH(int, value);
    Program p;
    enterWorkedBeam(p);
    Form1* f = calculateByKeyboard(p);
    QVERIFY(f);
    QTRY_COMPARE(QApplication::focusWidget(), f->Command1);
    if (deflections) QVERIFY(tabTo(f->Command6) > 0 && pressButtonKey(Qt::Key_Space));
    QVERIFY(tabTo(f->HScroll1) > 0);
    const QList<int> readOut = deflections ? QList<int>{12, 14, 13, 15} : QList<int>{12, 14, 13};
    const auto seen = [&] {
        QStringList cells;
        for (int n : readOut)
            cells << f->Lagerkraft[static_cast<size_t>(n)]->text();
        return cells << QString::number(f->cursorX());
    };
    const QStringList atStart = seen();
    for (int key : keys)
        QVERIFY(pressAtFocus(Qt::Key(key)));
    QCOMPARE(f->HScroll1->value(), value);
    QCOMPARE(QApplication::focusWidget(), f->HScroll1);
    const QStringList byKey = seen();
    const QImage moments = f->mby->image(), bends = f->fy->image();
    QCOMPARE(byKey == atStart, value == 1000);
    const int elsewhere = value == 500 ? 400 : 500;
    f->HScroll1->setValue(elsewhere);
    QVERIFY(seen() != byKey);
    // A drag as QScrollBar makes it: the handle held, moved to the value, let go.
    f->HScroll1->setSliderDown(true);
    f->HScroll1->setSliderPosition(value);
    f->HScroll1->setSliderDown(false);
    QCOMPARE(seen(), byKey);
    QCOMPARE(f->mby->image(), moments);
    QCOMPARE(f->fy->image(), bends);
}

// Effects: "asked" (the print question), "dialog" (the save dialog), "input" (back to the main
// window).
void KeyboardTest::resultsWindowPictureActsOnItsKeys_data() {
    addPictureKeyEffectColumns();
    QTest::newRow("Seite drucken by Space") << "Seite drucken" << int(Qt::Key_Space) << "asked";
    QTest::newRow("Seite speichern by Return") << "Seite speichern" << int(Qt::Key_Return) << "dialog";
    QTest::newRow("Abbrechen by keypad Enter") << "Abbrechen" << int(Qt::Key_Enter) << "input";
}

void KeyboardTest::resultsWindowPictureActsOnItsKeys() {
    QFETCH(QString, picture);
    QFETCH(int, key);
    QFETCH(QString, effect);
    Program p;
    enterWorkedBeam(p);
    QPointer<Form1> f = calculateByKeyboard(p);
    QVERIFY(f);
    PictureBox* target = picture == "Seite drucken"     ? f->Picture14
                         : picture == "Seite speichern" ? f->Picture1
                                                        : f->Picture2;
    QCOMPARE(target->accessibleName(), picture);
    QTRY_VERIFY(QApplication::focusWidget());
    QVERIFY(tabTo(target) > 0);
    p.fake.answerNext(kAnswerNo);
    pressButtonKey(key);
    if (effect == "asked") {
        QCOMPARE(p.fake.messages.size(), 1);
        QCOMPARE(p.fake.messages[0].text, QString("Aktive Seite auf Drucker ausgeben ?"));
    } else if (effect == "dialog") {
        QCOMPARE(p.fake.dialogs.size(), 1);
        QCOMPARE(p.fake.dialogs[0].title, QString("Textseite speichern"));
    } else {
        QTRY_VERIFY(!f || f->isHidden());
        QVERIFY(p.main().isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&p.main()));
    }
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
