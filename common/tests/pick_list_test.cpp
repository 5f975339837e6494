// The pick list: a row picked by click, arrow key or Enter reaches the owner and closes the list;
// "Schließen", Escape and the activation of another window close it without a pick; every opening
// shows the rows once.
#include "common/ui/activation.h"
#include "common/ui/pick_list.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;

namespace {

// The heading and its rectangle are set only when asked for. A list opened without them must have
// no Bezeichnung1 label, while one opened with them must show "Werkstoff".
PickListLayout layout(bool heading) {
    PickListLayout l;
    l.title = "Liste";
    l.accessibleName = "Liste der Werte";
    l.client = {6000, 2500};
    l.list = {60, 300, 5000, 1800};
    l.closeButton = {5100, 2150, 800, 330};
    if (heading) {
        l.heading = "Werkstoff";
        l.headingRect = {60, 30, 3000, 200};
    }
    return l;
}

// The rows are padded with blanks, and the list's font must be fixed-pitch. A pick hands the owner
// both the index and this exact text.
const QStringList kRows = {"Stahl      210 000", "Grauguß    100 000", "Kupfer     125 000"};

} // namespace

class PickListTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void pickHandsTheRowToTheOwner_data();
    void pickHandsTheRowToTheOwner();
    void closingWithoutAPick_data();
    void closingWithoutAPick();
    void everyOpeningShowsTheRowsOnce();
    void aListOnlyHiddenTakesAPickAtEveryOpening();

  private:
    // The list is created with owner_ as its Qt parent, so deleting the owner in cleanup also
    // deletes any list still open. open returns only once the list is the active window.
    PickList* open(bool heading = false);

    std::unique_ptr<QWidget> owner_;
    int ownerActivations_ = 0;
    // Each pick callback appends the row index and its text. The tests expect exactly one entry
    // per pick and none after closing without a pick.
    QList<std::pair<int, QString>> picks_;
};

// Each test gets a new owner window, shown and active before a list opens. That lets the tests
// check that activation returns to it.
void PickListTest::init() {
    owner_ = std::make_unique<QWidget>();
    ownerActivations_ = 0;
    picks_.clear();
    new ActivationWatcher(owner_.get(), [this] { ++ownerActivations_; });
    owner_->show();
    QVERIFY(QTest::qWaitForWindowActive(owner_.get()));
}

void PickListTest::cleanup() {
    owner_.reset();
}

PickList* PickListTest::open(bool heading) {
    auto* list = new PickList(owner_.get(), layout(heading), kRows, [this](int row, const QString& text) {
        picks_ << std::pair{row, text};
    });
    list->show();
    list->activateWindow();
    // The QTRY macros return from the enclosing function on failure. Wrapping the check in a void
    // lambda lets open, which returns a pointer, use it.
    [&] { QTRY_COMPARE(QApplication::activeWindow(), list); }();
    return list;
}

void PickListTest::pickHandsTheRowToTheOwner_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("row");
    QTest::newRow("click on the second row") << "click" << 1;
    QTest::newRow("arrow key from the first row selects the second") << "down" << 1;
    QTest::newRow("arrow key after a refill that kept the focus") << "down after refill" << 1;
    QTest::newRow("Enter on the current row") << "enter" << 2;
}

// The QPointer goes null once the list is deleted, so QTRY_VERIFY(!list) waits for the pick to
// close and delete the list. Only then are the recorded pick and the owner's return to active
// checked.
void PickListTest::pickHandsTheRowToTheOwner() {
    QFETCH(QString, how);
    QFETCH(int, row);
    QPointer<PickList> list = open();
    QListWidget* rows = list->Liste1;
    rows->setFocus();
    // After Form_Activate refills the rows, the Down key must still move from the first row to the
    // second and pick row 1.
    if (how == "down after refill") list->Form_Activate(); // as at a re-activation under a window manager
    if (how == "click") {
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          rows->visualItemRect(rows->item(row)).center());
    } else if (how.startsWith("down")) {
        QTest::keyClick(rows, Qt::Key_Down);
    } else {
        // Setting the current index with NoUpdate makes row 2 current without selecting it. Return
        // must then pick that current row.
        rows->selectionModel()->setCurrentIndex(rows->model()->index(row, 0), QItemSelectionModel::NoUpdate);
        QTest::keyClick(rows, Qt::Key_Return);
    }
    QTRY_VERIFY(!list);
    QCOMPARE(picks_.size(), 1);
    QCOMPARE(picks_[0].first, row);
    QCOMPARE(picks_[0].second, kRows[row]);
    QTRY_COMPARE(QApplication::activeWindow(), owner_.get()); // the owner is active again
}

void PickListTest::closingWithoutAPick_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Schließen") << QString::fromUtf8("Schließen");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("another window of the program becomes active") << "owner";
}

// Each of the three ways must delete the list and record no pick. The heading and the "Schließen"
// caption are checked first, on a list opened with a heading.
void PickListTest::closingWithoutAPick() {
    QFETCH(QString, how);
    QPointer<PickList> list = open(true);
    QCOMPARE(list->Bezeichnung1->text(), QString("Werkstoff"));
    QCOMPARE(list->Befehl2->text(), QString::fromUtf8("Schließen"));
    if (how == "Escape")
        QTest::keyClick(list->Liste1, Qt::Key_Escape);
    else if (how == "owner")
        owner_->activateWindow();
    else
        QTest::mouseClick(list->Befehl2, Qt::LeftButton);
    QTRY_VERIFY(!list);
    QVERIFY(picks_.isEmpty());
}

// Opening twice and requiring exactly three rows each time shows that the rows are not added again
// at a second opening.
void PickListTest::everyOpeningShowsTheRowsOnce() {
    for (int opening = 0; opening < 2; ++opening) {
        QPointer<PickList> list = open();
        QVERIFY(!list->Bezeichnung1);
        QCOMPARE(list->Liste1->count(), kRows.size());
        QVERIFY(QFontInfo(list->Liste1->font()).fixedPitch());
        QCOMPARE(list->Liste1->accessibleName(), QString("Liste der Werte"));
        QCOMPARE(list->windowTitle(), QString("Liste"));
        list->Befehl2->click();
        QTRY_VERIFY(!list);
    }
}

// With WA_DeleteOnClose off, a click on row 2 only hides the list. Showing it again must take a
// second pick, so two picks are expected. The list is deleted at the end because nothing else
// removes it before cleanup.
void PickListTest::aListOnlyHiddenTakesAPickAtEveryOpening() {
    QPointer<PickList> list = open();
    list->setAttribute(Qt::WA_DeleteOnClose, false); // hidden between openings, as zwilar keeps its list
    for (int opening = 0; opening < 2; ++opening) {
        if (opening > 0) {
            list->show();
            list->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), list.data());
        }
        QListWidget* rows = list->Liste1;
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(2)).center());
        QTRY_VERIFY(list->isHidden());
    }
    QCOMPARE(picks_.size(), 2);
    delete list;
}

QTEST_MAIN(PickListTest)
#include "pick_list_test.moc"
