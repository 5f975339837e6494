// The calculator-window skeleton on a small window of three cases: rows 0..2 take the inputs of
// the case (case 1: rows 0 and 1), row 3 is a result row, row 4 is always shown and takes input
// (like a pressure row). Activation, case choice, Enter, "Neu", "Beenden" and the compute frame.
#include "common/core/missing_value_action.h"
#include "common/testing/fake_services.h"
#include "common/ui/activation.h"
#include "common/ui/calculator/calculator_window.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

using namespace kovalt;

namespace {

// Fills a 40x30 image with a single colour whose red part is 60 times the case number (case 1: 60,
// case 3: 180). Any one pixel therefore tells which case's drawing is shown.
QImage drawing(int caseNumber) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(60 * caseNumber, 0, 0));
    return image;
}

// A test window with five value rows. relabel shows rows 0..2 up to the current case. Row 3 is
// marked as the result row, and relabel never touches row 4, so which rows take input depends on
// case_.
class RectangleWindow : public CalculatorWindow {
  public:
    // The rows, result row, case drawing and case strip are all built before
    // connectCalculatorHandlers, which is called last.
    RectangleWindow() : CalculatorWindow("Rechteck", 7000, 4000) {
        // The columns follow left to right without overlap. The caption is 1200 wide and ends
        // before the box starts at 1300. The box ends at 1300 + 1500 = 2800, before the unit
        // column starts at 2900.
        ValueRows::Geometry g;
        g.captionWidth = 1200;
        g.boxLeft = 1300;
        g.boxWidth = 1500;
        g.unitLeft = 2900;
        g.unitWidth = 600;
        buildValueRows(this, 5, g);
        valueRows().setResultRow(3, QBColor(2));
        buildCaseDrawing({4000, 100, 2500, 1500});
        // The strip gets a rectangle, three button positions spaced 940 apart and one button size.
        // Each button's picture is the case drawing scaled to the button size, and its name is
        // "Fall n", read back as the accessible name of the button for case 2.
        buildCaseStrip(
            {{3800, 1800, 3000, 1200}, {{60, 200}, {1000, 200}, {1940, 200}}, {900, 800}},
            [](int c, QSize size) { return drawing(c).scaled(size); },
            [](int c) { return QString("Fall %1").arg(c); });
        connectCalculatorHandlers();
    }

    // Counters read by the tests. relabels goes up on each relabel call, and leaves on each
    // confirmed leave.
    int relabels = 0;
    int leaves = 0;
    int16_t caseNumber() const { return case_; }
    // With ask false, the rows are cleared without a question, as newAndLeaveButtons shows by the
    // message count staying at 2.
    void neu(bool ask) { clearAfterQuestion(ask); }
    void beenden() {
        // The callback runs only after a Yes answer. After No, leaves stays 0 and focus goes to
        // row 0.
        leaveAfterQuestion("Rechteck", [this] { ++leaves; });
    }
    void roundWith(const QString& library) { setRoundingLibrary(library); }

    // The area of case 1 in row 4 from the sides in rows 0 and 1.
    MissingValueOutcome berechnen() {
        // computeMissingValue passes the row texts and a host to the callback. Its outcome is
        // Computed, Stopped or Failed, as the tests below show.
        return computeMissingValue([](std::span<std::string> rows, MissingValueHost& host) {
            MissingValueAction action(rows, host);
            // Rows 0, 1 and 4 are counted. The tests show that two typed values out of the three
            // compute, while one stops with kMsgIncomplete. The tidied rows also include result
            // row 3, whose " 9" becomes "9" only after a successful run.
            const int counted[] = {0, 1, 4}, tidied[] = {0, 1, 3, 4};
            return action.run(counted, tidied, [&] {
                // A nonzero value already in row 4 lets the step go on unchanged. Otherwise the
                // area is side 0 times side 1, for example 1.5 * 2.22222 = 3.33333, which is shown
                // as "3.3333".
                double area = action.value(4);
                if (area != 0) return MissingValueAction::Step::Go;
                area = action.value(0) * action.value(1);
                return action.show(4, area);
            });
        });
    }

  protected:
    // Uses the same colours as the strip buttons, so a pixel of the large drawing can be compared
    // with drawing(n).
    QImage caseDrawing(int caseNumber) const override { return drawing(caseNumber); }
    // Row r is shown when r <= case_. Case 1 shows rows 0 and 1; cases 2 and 3 show rows 0..2.
    void relabel() override {
        ++relabels;
        for (int row = 0; row < 3; ++row)
            valueRows().setShown(row, row <= case_);
    }
};

} // namespace

class CalculatorWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void firstActivationChoosesCaseOne();
    void caseChoiceClearsEveryRow();
    void enterWalksThroughTheRowsThatTakeInput_data();
    void enterWalksThroughTheRowsThatTakeInput();
    void newAndLeaveButtons();
    void computeFillsTheMissingValue();
    void computeStopsWithItsMessage();
    void roundingLibraryChosenByName();

  private:
    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<FakeServices> fake_;
    std::unique_ptr<RectangleWindow> w_;
};

// Each test gets a fresh program folder with kRundal copied in, and fake services, before the
// window is made. It then waits until the window is active, because the first activation is what
// picks case 1 and sets focus.
void CalculatorWindowTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    folder_->copyFromBuild({kRundal});
    fake_ = std::make_unique<FakeServices>();
    w_ = std::make_unique<RectangleWindow>();
    w_->show();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
}

// Released in the reverse order of creation.
void CalculatorWindowTest::cleanup() {
    w_.reset();
    fake_.reset();
    folder_.reset();
}

void CalculatorWindowTest::firstActivationChoosesCaseOne() {
    QCOMPARE(w_->caseNumber(), int16_t(1));
    // Pixel (10,10) of the shown drawing must carry case 1's colour.
    QCOMPARE(w_->b7->image().pixelColor(10, 10), drawing(1).pixelColor(0, 0));
    QCOMPARE(w_->caseCount(), 3);
    QCOMPARE(w_->b(2)->accessibleName(), QString("Fall 2"));
    QCOMPARE(w_->Frame1->title(), QString("Auswahl:"));
    // Case 1 shows row 1 and hides row 2, as relabel decides.
    QVERIFY(w_->rows().isShown(1) && !w_->rows().isShown(2));
    // QTRY_COMPARE retries until focus reaches row 0 or the wait times out.
    QTRY_COMPARE(QApplication::focusWidget(), w_->feld(0));

    // Changes the case and types into row 2, which is now shown, so the test can see whether a
    // later activation keeps both.
    QTest::mouseClick(w_->b(2), Qt::LeftButton);
    QTest::keyClicks(w_->feld(2), "7");
    const int relabels = w_->relabels;
    // Activating another watched window and coming back makes a second activation of the test
    // window. It must relabel once more, but must neither reset the case nor clear the rows.
    QWidget other; // another window of the program
    new ActivationWatcher(&other, {});
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QCOMPARE(w_->caseNumber(), int16_t(2)); // later activations keep the case and the values
    QCOMPARE(w_->feld(2)->text(), QString("7"));
    QCOMPARE(w_->relabels, relabels + 1);
    QCOMPARE(QApplication::focusWidget(), w_->feld(0));
}

void CalculatorWindowTest::caseChoiceClearsEveryRow() {
    for (int row = 0; row < 5; ++row)
        w_->feld(row)->setText("5");
    w_->feld(2)->setFocus();
    // Clicking the case already chosen still clears all five rows, including result row 3 and the
    // focused row 2.
    QTest::mouseClick(w_->b(1), Qt::LeftButton); // the case already chosen
    for (int row = 0; row < 5; ++row)
        QVERIFY2(w_->feld(row)->text().isEmpty(), qPrintable(QString::number(row)));
    QTest::mouseClick(w_->b(3), Qt::LeftButton);
    QCOMPARE(w_->caseNumber(), int16_t(3));
    QCOMPARE(w_->b7->image().pixelColor(10, 10), drawing(3).pixelColor(0, 0));
    QVERIFY(w_->rows().isShown(2));
    QCOMPARE(QApplication::focusWidget(), w_->feld(0));
}

// Each data row gives a case, the row Enter is pressed in, and the row that must receive focus.
// Hidden rows and result row 3 are skipped, and Enter in row 4 wraps back to row 0.
void CalculatorWindowTest::enterWalksThroughTheRowsThatTakeInput_data() {
    QTest::addColumn<int>("caseNumber");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("case 1: row 0 to row 1") << 1 << 0 << 1;
    QTest::newRow("case 1: past the hidden and the result row") << 1 << 1 << 4;
    QTest::newRow("case 1: from the last row back to the first") << 1 << 4 << 0;
    QTest::newRow("case 2: row 2 is shown now") << 2 << 1 << 2;
    QTest::newRow("case 2: row 2 to row 4") << 2 << 2 << 4;
}

void CalculatorWindowTest::enterWalksThroughTheRowsThatTakeInput() {
    QFETCH(int, caseNumber);
    QFETCH(int, from);
    QFETCH(int, to);
    QTest::mouseClick(w_->b(caseNumber), Qt::LeftButton);
    w_->feld(from)->setFocus();
    QTest::keyClick(w_->feld(from), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w_->feld(to));
    QVERIFY(w_->feld(from)->text().isEmpty()); // Enter itself types nothing
    // A plain letter must not move focus; whether it is typed is not checked here.
    QTest::keyClick(w_->feld(to), Qt::Key_A);
    QCOMPARE(QApplication::focusWidget(), w_->feld(to)); // other keys stay
}

void CalculatorWindowTest::newAndLeaveButtons() {
    QTest::keyClicks(w_->feld(0), "12");
    w_->feld(1)->setFocus();
    // answerNext queues the reply to the next question. With No, row 0 keeps "12" and focus stays
    // in row 1.
    fake_->answerNext(kAnswerNo);
    w_->neu(true);
    QCOMPARE(fake_->messages[0].title, QString("Neu"));
    QCOMPARE(fake_->messages[0].text, QString::fromUtf8("Möchten Sie alle Eingabefelder löschen ?"));
    QCOMPARE(w_->feld(0)->text(), QString("12"));
    QCOMPARE(QApplication::focusWidget(), w_->feld(1)); // "N" changes nothing
    fake_->answerNext(kAnswerYes);
    w_->neu(true);
    QVERIFY(w_->feld(0)->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w_->feld(0));
    w_->feld(4)->setText("3");
    w_->neu(false); // a window whose "Neu" does not ask
    QVERIFY(w_->feld(4)->text().isEmpty());
    QCOMPARE(fake_->messages.size(), 2);

    // Unlike "Neu", a No to leaving still moves focus to row 0.
    w_->feld(1)->setFocus();
    fake_->answerNext(kAnswerNo);
    w_->beenden();
    QCOMPARE(fake_->messages.last().title, QString("Rechteck"));
    QCOMPARE(fake_->messages.last().text, QString("Programmabschnitt verlassen ?"));
    QCOMPARE(w_->leaves, 0);
    QCOMPARE(QApplication::focusWidget(), w_->feld(0));
    fake_->answerNext(kAnswerYes);
    w_->beenden();
    QCOMPARE(w_->leaves, 1);
}

void CalculatorWindowTest::computeFillsTheMissingValue() {
    // The typed sides 1.5 and 2.22222 give 3.33333. Row 3 is set through setText, which keeps its
    // leading blank. After the run, focus goes to row 0.
    QTest::keyClicks(w_->feld(0), "1.5");
    QTest::keyClicks(w_->feld(1), "2.22222");
    w_->feld(3)->setText(" 9");
    w_->feld(1)->setFocus();
    QCOMPARE(w_->berechnen(), MissingValueOutcome::Computed);
    QCOMPARE(w_->feld(4)->text(), QString("3.3333")); // rounded to 4 places, blank tidied away
    QCOMPARE(w_->feld(3)->text(), QString("9"));
    QVERIFY(fake_->messages.isEmpty());
    QCOMPARE(QApplication::focusWidget(), w_->feld(0));
}

// Only row 0 is typed, so rows 1 and 4 are empty. The run stops with the critical incomplete
// message titled "Error", leaves row 3 untidied and keeps focus in row 1.
void CalculatorWindowTest::computeStopsWithItsMessage() {
    QTest::keyClicks(w_->feld(0), "2");
    w_->feld(3)->setText(" 9");
    w_->feld(1)->setFocus();
    QCOMPARE(w_->berechnen(), MissingValueOutcome::Stopped);
    QCOMPARE(fake_->messages.size(), 1);
    QCOMPARE(fake_->messages[0].text, QString::fromUtf8(kMsgIncomplete));
    QCOMPARE(fake_->messages[0].title, QString("Error"));
    QCOMPARE(fake_->messages[0].style, int(kMsgCritical));
    QCOMPARE(w_->feld(3)->text(), QString(" 9")); // nothing tidied
    QCOMPARE(QApplication::focusWidget(), w_->feld(1));
}

// kRundal is removed and kWirbo put in its place, so the compute works only through the named
// library: 2 * 3 = 6. A name not present in the folder then makes the run Fail, with one message
// naming it, and leaves row 4 empty.
void CalculatorWindowTest::roundingLibraryChosenByName() {
    QFile::remove(folder_->file(kRundal));
    folder_->copyFromBuild({kWirbo});
    QTest::keyClicks(w_->feld(0), "2");
    QTest::keyClicks(w_->feld(1), "3");
    w_->roundWith(kWirbo);
    QCOMPARE(w_->berechnen(), MissingValueOutcome::Computed);
    QCOMPARE(w_->feld(4)->text(), QString("6"));
    w_->feld(4)->clear();
    w_->roundWith("libfehlt.so");
    QCOMPARE(w_->berechnen(), MissingValueOutcome::Failed);
    QCOMPARE(fake_->messages.size(), 1);
    QVERIFY(fake_->messages[0].text.contains("libfehlt.so"));
    QVERIFY(w_->feld(4)->text().isEmpty());
}

QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
