// The thread lists of the pressure window: a pick fills P, d2 and H1 of the thread case through
// the real rounding library, the lists are complete at every opening, and they close when the
// pressure window is activated again.
#include "pressure_window_fixture.h"

#include "common/core/number_form.h"
#include "common/testing/fake_services.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/pick_list.h"
#include "common/ui/picture_box.h"
#include "surface_pressure/ui/form1.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace kovalt;
using namespace kovalt::dorna;

// Each slot gets a new pressure window from init and loses it in cleanup, so no list, focus or row
// text carries over from one slot to the next.
class ThreadListsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void pickFillsTheThreadRows_data();
    void pickFillsTheThreadRows();
    void pickThenComputeGivesThePressure();
    void everyOpeningShowsTheWholeTable_data();
    void everyOpeningShowsTheWholeTable();
    void activatingThePressureWindowClosesTheList();

  private:
    PickList* open(bool trapezoid);
    void pick(PickList* list, int row);

    std::unique_ptr<PressureWindowFixture> p_;
};

// Row 1 starts as 7 and rows 2 and 4 start empty. A pick writes H1, d2 and P into rows 1, 2 and 4,
// so these starting texts show whether a list overwrote them or closed without touching them. Rows
// 0 and 3 (F and m) must survive every pick.
void ThreadListsTest::init() {
    p_ = std::make_unique<PressureWindowFixture>();
    QTest::mouseClick(p_->window->b(Thread), Qt::LeftButton);
    p_->window->feld(0)->setText("1000");
    p_->window->feld(1)->setText("7");
    p_->window->feld(3)->setText("8");
}

void ThreadListsTest::cleanup() {
    p_.reset();
}

// The p9 button opens the trapezoidal list and p8 opens the ISO list. This returns null when no
// list was made or it never became active, so the caller's QVERIFY(list) fails rather than
// clicking into a window that is not there.
PickList* ThreadListsTest::open(bool trapezoid) {
    QTest::mouseClick(trapezoid ? p_->window->p9 : p_->window->p8, Qt::LeftButton);
    PickList* list = trapezoid ? p_->window->trapezoidThreadList() : p_->window->isoThreadList();
    if (list && !QTest::qWaitForWindowActive(list)) return nullptr;
    return list;
}

// The row is scrolled into view first. Otherwise visualItemRect of a row below the visible part
// would lie outside the viewport and the click would miss it; row 27 of the trapezoidal list is
// one such row.
void ThreadListsTest::pick(PickList* list, int row) {
    QListWidget* rows = list->Liste1;
    rows->scrollToItem(rows->item(row));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
}

// The expected texts keep the form the window writes: a leading space and no leading zero, as in "
// .9473". Row 0 of each list also carries the group title, yet it still picks a thread.
void ThreadListsTest::pickFillsTheThreadRows_data() {
    QTest::addColumn<bool>("trapezoid");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("pitchDiameterDepth");
    QTest::newRow("M 12") << false << 8 << QStringList{" 1.75", " 10.863", " .9473"};
    QTest::newRow("M 1, the row with the group title")
        << false << 0 << QStringList{" .25", " .838", " .1353"};
    QTest::newRow("M 10") << false << 7 << QStringList{" 1.5", " 9.026", " .812"};
    QTest::newRow("Tr 8 x 1.5, the row with the group title")
        << true << 0 << QStringList{" 1.5", " 7.25", " .75"};
    QTest::newRow("Tr 20 x 4") << true << 4 << QStringList{" 4", " 18", " 2"};
    QTest::newRow("Tr 300 x 24, the last row") << true << 27 << QStringList{" 24", " 288", " 12"};
}

void ThreadListsTest::pickFillsTheThreadRows() {
    QFETCH(bool, trapezoid);
    QFETCH(int, row);
    QFETCH(QStringList, pitchDiameterDepth);
    // A QPointer turns null when the list is deleted, so QTRY_VERIFY(!list) waits until the pick
    // has closed and destroyed the list.
    QPointer<PickList> list = open(trapezoid);
    QVERIFY(list);
    pick(list, row);
    QTRY_VERIFY(!list);
    QCOMPARE(
        QStringList({p_->window->feld(4)->text(), p_->window->feld(2)->text(), p_->window->feld(1)->text()}),
        pitchDiameterDepth);
    QCOMPARE(p_->window->feld(0)->text(), QString("1000")); // F, m and p stay
    QCOMPARE(p_->window->feld(3)->text(), QString("8"));
    QVERIFY(p_->window->feld(kPressureRow)->text().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), p_->window->feld(0)); // the window is active again
    QCOMPARE(p_->window->bez(4)->text(), QString("Gew.Steigung  P:"));
}

// The pressure is F·P / (π·d2·H1·m) with the picked M12 values: 1000·1.75 / (π·10.863·0.9473·8) =
// 1750 / 258.63 ≈ 6.766, compared after rounding to four places.
void ThreadListsTest::pickThenComputeGivesThePressure() {
    QPointer<PickList> list = open(false);
    QVERIFY(list);
    pick(list, 8);
    QTRY_VERIFY(!list);
    QTest::mouseClick(p_->window->p1, Qt::LeftButton);
    QVERIFY(p_->fake->messages.isEmpty());
    const double p = 1000 * 1.75 / (M_PI * 10.863 * .9473 * 8);
    QCOMPARE(p_->window->feld(kPressureRow)->text(), QString::number(std::round(p * 1e4) / 1e4));
    // After the pick this row read " 10.863", with a leading space; computing rewrites it without
    // the space.
    QCOMPARE(p_->window->feld(2)->text(), QString("10.863")); // the shown rows are tidied
}

void ThreadListsTest::everyOpeningShowsTheWholeTable_data() {
    QTest::addColumn<bool>("trapezoid");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::newRow("ISO") << false << 18 << "Metrisches ISO-Gewinde"
                         << " Gewinde ";
    QTest::newRow("trapezoidal") << true << 28 << "Metrisches ISO-Trapezgewinde"
                                 << "Gewinde";
}

void ThreadListsTest::everyOpeningShowsTheWholeTable() {
    QFETCH(bool, trapezoid);
    QFETCH(int, rows);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    // Opening twice shows that the second opening again holds every row and the same headings, and
    // not a list left changed by the first opening.
    for (int opening = 0; opening < 2; ++opening) {
        QPointer<PickList> list = open(trapezoid);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), title);
        QCOMPARE(list->Bezeichnung1->text(), heading);
        QCOMPARE(list->Liste1->count(), rows);
        QVERIFY(QFontInfo(list->Liste1->font()).fixedPitch());
        for (int i = 0; i < rows; ++i)
            QCOMPARE(list->Liste1->item(i)->text().size(), 49);
        QVERIFY(list->Liste1->item(0)->text().contains("Kennzahl:"));
        // Closing with Befehl2 picks nothing, so row 1 must still read 7.
        QTest::mouseClick(list->Befehl2, Qt::LeftButton); // Schließen: nothing picked
        QTRY_VERIFY(!list);
        QCOMPARE(p_->window->feld(1)->text(), QString("7"));
    }
}

// Bringing the pressure window forward must close the trapezoidal list without a pick, leaving
// rows 1, 2 and 4 as init set them.
void ThreadListsTest::activatingThePressureWindowClosesTheList() {
    QPointer<PickList> list = open(true);
    QVERIFY(list);
    p_->window->activateWindow();
    QTRY_VERIFY(!list);
    QCOMPARE(p_->window->feld(1)->text(), QString("7"));
    QVERIFY(p_->window->feld(2)->text().isEmpty());
    QVERIFY(p_->window->feld(4)->text().isEmpty());
}

QTEST_MAIN(ThreadListsTest)
#include "thread_lists_test.moc"
