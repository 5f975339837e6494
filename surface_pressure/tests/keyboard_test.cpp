// The pressure window used by keyboard alone: Tab runs through the shown value rows and the
// pressure row, then the case pictures, then the buttons; Space and Enter act as a click does, so
// that a case is chosen and computed without a mouse.
#include "pressure_window_fixture.h"

#include "common/testing/keyboard_walk.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/pick_list.h"
#include "common/ui/picture_box.h"
#include "surface_pressure/core/contact_case.h"
#include "surface_pressure/ui/form1.h"

#include <QAccessible>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::dorna;

// Keyboard-only tests of the pressure window. Each test runs against a fresh PressureWindowFixture
// that init() builds and cleanup() destroys, so no focus, case or fake answer carries over between
// tests.
class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void tabRunsThroughRowsThenCasesThenButtons_data();
    void tabRunsThroughRowsThenCasesThenButtons();
    void pictureActsOnItsKeys_data();
    void pictureActsOnItsKeys();

  private:
    // Holds the window, its program folder and the fake services; reset in cleanup() so that the
    // window is gone before the next fixture is made.
    std::unique_ptr<PressureWindowFixture> p_;
};

void KeyboardTest::init() {
    p_ = std::make_unique<PressureWindowFixture>();
}

void KeyboardTest::cleanup() {
    p_.reset();
}

// The rows column lists the shown value rows in Tab order, starting at row 0 and ending at
// kPressureRow. threadLists says whether the thread pictures p8 and p9 join the round, which only
// happens in case 5.
void KeyboardTest::tabRunsThroughRowsThenCasesThenButtons_data() {
    QTest::addColumn<int>("contactCase");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("threadLists");
    QTest::newRow("1 cylinder on cylinder") << 1 << QList<int>{0, 1, 2, 3, kPressureRow} << false;
    QTest::newRow("4 sphere on plane: two rows") << 4 << QList<int>{0, 1, kPressureRow} << false;
    QTest::newRow("5 thread: the thread lists shown") << 5 << QList<int>{0, 1, 2, 3, 4, kPressureRow} << true;
}

void KeyboardTest::tabRunsThroughRowsThenCasesThenButtons() {
    QFETCH(int, contactCase);
    QFETCH(QList<int>, rows);
    QFETCH(bool, threadLists);
    Form1& w = *p_->window;
    // Clicking a case picture also puts focus on row 0, which is checked next. The round is walked
    // from there, which is why row 0 is left out of the expected rows below.
    QTest::mouseClick(w.b(contactCase), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.feld(0));
    QList<QWidget*> expected;
    // Example for case 4: feld(1), feld(kPressureRow), then b(1) to b(caseCount), the buttons, and
    // finally feld(0) again, so the expected list closes the cycle.
    for (int row : rows.mid(1))
        expected << w.feld(row);
    for (int c = 1; c <= w.caseCount(); ++c)
        expected << w.b(c);
    // Tab order of the buttons is compute (p1), new (p2), save page (Picture18), print (p4), help
    // (p3), leave (p5). Print comes before help even though its member number is higher.
    expected << w.p1 << w.p2 << w.Picture18 << w.p4 << w.p3 << w.p5;
    if (threadLists) expected << w.p8 << w.p9;
    expected << w.feld(0);
    const QList<QWidget*> round = tabRound();
    // The lists are compared as descriptions first, so that a failure prints readable names, and
    // then as pointers to catch two widgets that look alike.
    QCOMPARE(describeWidgets(round), describeWidgets(expected));
    QCOMPARE(round, expected);
    QVERIFY(readsAsButton(w.p1, QString("Berechnen")));
}

// Effects: "computed" (the pressure row filled), "case <n>" (that case chosen), "asked <title>"
// (its question), "dialog" (the save dialog), "help" (the help viewer started), "iso" and
// "trapezoid" (that thread list opened).
void KeyboardTest::pictureActsOnItsKeys_data() {
    // The Berechnen rows come from addRowPerButtonKey and all expect "computed". Every other
    // picture gets one row with a single key, so Space, Return and Enter are spread over the
    // pictures.
    addPictureKeyEffectColumns();
    addRowPerButtonKey("Berechnen", "computed");
    QTest::newRow("Neu") << "Neu" << int(Qt::Key_Space) << "asked Neu";
    QTest::newRow("Seite speichern") << "Seite speichern" << int(Qt::Key_Return) << "dialog";
    QTest::newRow("Drucken") << "Drucken" << int(Qt::Key_Enter) << "asked Drucken";
    QTest::newRow("Info") << "Info" << int(Qt::Key_Space) << "help";
    // Leaving asks a question titled KOVALT rather than Beenden.
    QTest::newRow("Beenden") << "Beenden" << int(Qt::Key_Return) << "asked KOVALT";
    QTest::newRow("ISO-Gewinde") << "ISO-Gewinde" << int(Qt::Key_Space) << "iso";
    QTest::newRow("Trapez-Gewinde") << "Trapez-Gewinde" << int(Qt::Key_Return) << "trapezoid";
    // "Kugel - Kugel" is the accessible name of b(2), so pressing Space on it should choose case
    // 2.
    QTest::newRow("case Kugel - Kugel") << "Kugel - Kugel" << int(Qt::Key_Space) << "case 2";
}

void KeyboardTest::pictureActsOnItsKeys() {
    QFETCH(QString, picture);
    QFETCH(int, key);
    QFETCH(QString, effect);
    // Provides the help viewer, so that the Info row finds something to start.
    p_->folder->addExecutable("manovi");
    Form1& w = *p_->window;
    // The thread pictures are only shown in case 5, so that case is first reached by Tab and
    // chosen with Return instead of a click.
    if (effect == "iso" || effect == "trapezoid") {
        QVERIFY(tabTo(w.b(5)) > 0); // the thread case, chosen by keyboard too
        pressButtonKey(Qt::Key_Return);
        QCOMPARE(int(w.CurrentContactCase), 5);
    }
    QCOMPARE(QApplication::focusWidget(), w.feld(0));
    // The four values fill rows 0 to 3. In case 1 the fourth Return lands on the pressure row. In
    // case 5 row 4 is still empty, so focus stops there, as the next check expects.
    for (const char* value : {"1000", "10", "10", "10"}) {
        QTest::keyClicks(QApplication::focusWidget(), value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Enter walks to the next row
    }
    QCOMPARE(QApplication::focusWidget(), w.feld(w.CurrentContactCase == 5 ? 4 : kPressureRow));
    PictureBox* target = childNamed<PictureBox>(&w, picture);
    QVERIFY(target);
    QVERIFY2(tabTo(target) > 0, qPrintable(picture));
    // Any question asked is answered No, so Neu, Drucken and Beenden leave the window open and its
    // values in place.
    p_->fake->answerNext(kAnswerNo);
    pressButtonKey(key);
    if (effect == "computed") {
        // 857.0655 is the case 1 pressure for F = 1000 and three tens, the same value the compute
        // test expects.
        QCOMPARE(w.feld(kPressureRow)->text(), QString("857.0655"));
        QCOMPARE(QApplication::focusWidget(), w.feld(0));
    } else if (effect.startsWith("case ")) {
        QCOMPARE(int(w.CurrentContactCase), effect.mid(5).toInt());
        // Choosing a case empties the rows, so row 0 holds nothing of the four typed values.
        QVERIFY(w.feld(0)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.feld(0));
    } else if (effect.startsWith("asked ")) {
        QCOMPARE(p_->fake->messages.size(), 1);
        QCOMPARE(p_->fake->messages[0].title, effect.mid(6));
        QVERIFY(w.isVisible());
    } else if (effect == "dialog") {
        QCOMPARE(p_->fake->dialogs.size(), 1);
    } else if (effect == "help") {
        QCOMPARE(p_->fake->started, QStringList{p_->folder->file("manovi")});
    } else {
        PickList* list = effect == "iso" ? w.isoThreadList() : w.trapezoidThreadList();
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
    }
    // Only the question effects may show a message. Every other key effect must show none.
    QCOMPARE(p_->fake->messages.size(), effect.startsWith("asked ") ? 1 : 0);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
