// The torsion window driven as a user would: case choice and relabelling, the keyboard, the
// compute button through the real rounding library, the buttons, the shear-modulus list, the
// report page, and the way back to the launcher.
#include "common/testing/fake_services.h"
#include "common/testing/snapshot.h"
#include "common/testing/window_checks.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "launcher/core/torsion_case.h"
#include "launcher/ui/form1.h"
#include "launcher/ui/form5.h"
#include "launcher/ui/form7.h"
#include "launcher/ui/torsion_drawings.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::launcher;

// Qt Test calls init before each private slot and cleanup after it, so every test starts with a
// new program folder, new fake services, a new launcher and a newly opened torsion window, and
// none of them sees another's typed values or messages.
class TorsionWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void firstOpeningShowsPowerAndTorque();
    void caseChoiceRelabelsAndClears_data();
    void caseChoiceRelabelsAndClears();
    void enterWalksThroughTheInputRows();
    void typedKeysAreFiltered();
    void computeShowsRoundedResults_data();
    void computeShowsRoundedResults();
    void missingRoundingLibraryLeavesTheRows();
    void newButtonAsksFirst();
    void leaveButtonAsksAndShowsTheLauncher();
    void helpButtonStartsTheHelpViewer();
    void shearModulusListFillsTheModulusRow();
    void shearModulusListClosesWithoutChoice();
    void printWritesThePageJob();
    void savePageWritesTheRtfJob();
    void reportFailureWhenPravelIsMissing();
    void reopeningStartsWithCaseOne();
    void screenshots();

  private:
    // Opens the torsion window the way the user does, by clicking Picture3 on the launcher, and
    // waits until it is the active window. init uses it, and reopeningStartsWithCaseOne uses it
    // again after the first window is gone.
    Form1& open();
    void type(int row, const QString& text) { QTest::keyClicks(w_->feld(row), text); }

    // Made in this order by init and released in the reverse by cleanup, so the window goes before
    // the services it reports to and the folder its library is loaded from.
    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<FakeServices> fake_;
    std::unique_ptr<Form5> launcher_;
    // A QPointer becomes null once the window is destroyed, so tests that close the window can
    // wait for it with QTRY_VERIFY(!w_), and cleanup's delete then does nothing.
    QPointer<Form1> w_;
};

// The rounding library is copied into the folder before the launcher exists, so the compute button
// runs through the real library. The fake services exist before any message box can be shown.
void TorsionWindowTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    folder_->copyFromBuild({"librundal.so"});
    fake_ = std::make_unique<FakeServices>();
    launcher_ = std::make_unique<Form5>();
    launcher_->show();
    open();
}

void TorsionWindowTest::cleanup() {
    delete w_;
    launcher_.reset();
    fake_.reset();
    folder_.reset();
}

Form1& TorsionWindowTest::open() {
    QTest::mouseClick(launcher_->Picture3, Qt::LeftButton);
    w_ = launcher_->torsionWindow();
    // The QTest macros end the enclosing function with a bare return on failure, which does not
    // compile in a function returning Form1&. The lambda gives the macro a function that returns
    // void.
    [&] { QTRY_COMPARE(QApplication::activeWindow(), w_.data()); }();
    return *w_;
}

void TorsionWindowTest::firstOpeningShowsPowerAndTorque() {
    Form1& w = *w_;
    QCOMPARE(w.windowTitle(), QString("Torsion"));
    QCOMPARE(w.TorsionCase, 1);
    // Case 1 shows only the power, speed and torque rows, 0 to 2, of the kRowCount rows.
    QCOMPARE(ShownRows(w.rows(), torsion::kRowCount), QList<int>({0, 1, 2}));
    QCOMPARE(w.bez(0)->text(), QString("Leistung      P:"));
    QCOMPARE(w.bez(1)->text(), QString("Drehzahl      n:"));
    QCOMPARE(w.bez(2)->text(), QString("Drehmoment   Mt:"));
    QCOMPARE(w.einheit(1)->text(), QString("[1/min]"));
    QCOMPARE(w.feld(0)->accessibleName(), QString("Leistung P"));
    QVERIFY(w.p8->isHidden());
    QCOMPARE(w.b7->image(), TorsionDrawing(1));
    QTRY_COMPARE(QApplication::focusWidget(), w.feld(0));
    QVERIFY(QFontInfo(w.bez(0)->font()).fixedPitch()); // the colons of the captions line up
    // Rows 5, 6 and 7 are shown only as results in other cases, and here they cannot be typed
    // into.
    QVERIFY(!w.feld(6)->isEnabled() && !w.feld(7)->isEnabled() && !w.feld(5)->isEnabled());
    QCOMPARE(w.p1->accessibleName(), QString("Berechnen"));
    QCOMPARE(w.Picture18->accessibleName(), QString("Seite speichern"));
}

// Each row gives the case to click, the rows shown afterwards, the caption of the last shown row,
// and whether the shear-modulus button p8 is visible. Only case 2 shows p8. Cases 3 to 5 end with
// the It caption in row 7.
void TorsionWindowTest::caseChoiceRelabelsAndClears_data() {
    QTest::addColumn<int>("torsionCase");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("lastCaption");
    QTest::addColumn<bool>("shearModulusButton");
    QTest::newRow("1 power and torque") << 1 << QList<int>{0, 1, 2} << "Drehmoment   Mt:" << false;
    QTest::newRow("2 angle of twist: five rows and Schubmodul")
        << 2 << QList<int>{0, 1, 2, 3, 4} << "Drehmoment   Mt:" << true;
    QTest::newRow("3 rectangle with Wt and It")
        << 3 << QList<int>{0, 1, 2, 3, 6, 7} << QString::fromUtf8("Trägheitsmoment It:") << false;
    QTest::newRow("4 solid shaft: rows 0-2, 6, 7")
        << 4 << QList<int>{0, 1, 2, 6, 7} << QString::fromUtf8("Trägheitsmoment It:") << false;
    QTest::newRow("5 hollow shaft") << 5 << QList<int>{0, 1, 2, 3, 6, 7}
                                    << QString::fromUtf8("Trägheitsmoment It:") << false;
}

void TorsionWindowTest::caseChoiceRelabelsAndClears() {
    QFETCH(int, torsionCase);
    QFETCH(QList<int>, rows);
    QFETCH(QString, lastCaption);
    QFETCH(bool, shearModulusButton);
    Form1& w = *w_;
    // All eight rows are filled, hidden ones too, so the test can show that a click on a case
    // button empties every row.
    for (int i = 0; i < 8; ++i)
        w.feld(i)->setText("12");
    QTest::mouseClick(w.b(torsionCase), Qt::LeftButton);
    QCOMPARE(w.TorsionCase, torsionCase);
    QCOMPARE(ShownRows(w.rows(), torsion::kRowCount), rows);
    QCOMPARE(w.bez(rows.last())->text(), lastCaption);
    QCOMPARE(!w.p8->isHidden(), shearModulusButton);
    QCOMPARE(w.b7->image(), TorsionDrawing(torsionCase));
    for (int i = 0; i < 8; ++i)
        QVERIFY2(w.feld(i)->text().isEmpty(), qPrintable(QString::number(i)));
    // Captions of the input rows, 0 to 5, are exactly 16 characters. The section rows 6 and 7 are
    // longer, for example "Trägheitsmoment It:" has 19.
    for (int i : rows)
        QCOMPARE(w.bez(i)->text().size() == 16, i < 6); // the input captions line up
    // After a case change the focus is back on the first row.
    QCOMPARE(QApplication::focusWidget(), w.feld(0));
}

// In case 1, Return moves the focus 0, 1, 2 and wraps from the last input row back to 0. After
// switching to case 2, whose inputs end at row 4, the keypad Enter moves the focus onward in the
// same way, and row 4 wraps to 0.
void TorsionWindowTest::enterWalksThroughTheInputRows() {
    Form1& w = *w_;
    w.feld(0)->setFocus();
    for (int next : {1, 2, 0}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.feld(next));
    }
    QTest::mouseClick(w.b(2), Qt::LeftButton);
    w.feld(2)->setFocus();
    QTest::keyClick(w.feld(2), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), w.feld(3));
    w.feld(4)->setFocus();
    QTest::keyClick(w.feld(4), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.feld(0));
    QVERIFY(w.feld(4)->text().isEmpty()); // Enter itself puts nothing into the row
}

// A comma is turned into a point and a letter is dropped, both while typing and through the static
// controllascii. controllascii rewrites the key code in place: ',' becomes '.', and 'a' and 13
// become 0.
void TorsionWindowTest::typedKeysAreFiltered() {
    type(0, "2,5a");
    QCOMPARE(w_->feld(0)->text(), QString("2.5"));
    int16_t comma = ',', letter = 'a', enter = 13;
    Form1::controllascii(comma);
    Form1::controllascii(letter);
    Form1::controllascii(enter);
    QCOMPARE(QList<int>({comma, letter, enter}), QList<int>({'.', 0, 0}));
    // Eighteen digits are typed, but the row keeps only the first fourteen.
    type(1, "123456789012345678");
    QCOMPARE(w_->feld(1)->text(), QString("12345678901234"));
}

// Each row gives the case, the texts typed into rows 0 and onward, the texts expected in those
// rows after compute, and the title of the one expected message box. An empty title means that no
// box may appear.
void TorsionWindowTest::computeShowsRoundedResults_data() {
    QTest::addColumn<int>("torsionCase");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("message");
    // 95.493 matches 10·60000/(2π·1000) = 95.4929…, with the power in row 0 and the speed in row
    // 1.
    QTest::newRow("1 torque") << 1 << QStringList{"10", "1000", ""} << QStringList{"10", "1000", "95.493"}
                              << "";
    QTest::newRow("2 angle") << 2 << QStringList{"", "1000", "80000", "10", "100"}
                             << QStringList{".7162", "1000", "80000", "10", "100"} << "";
    QTest::newRow("3 stress with Wt and It")
        << 3 << QStringList{"100", "50", "1000", "", "", "", "", ""}
        << QStringList{"100", "50", "1000", "16.2146", "", "", "61.6729", "286.0938"} << "";
    // Typing a height below the width swaps the two rows, 50 and 100 become 100 and 50, and a
    // "Korrektur" box explains the swap.
    QTest::newRow("3 height below width: Korrektur")
        << 3 << QStringList{"50", "100", "", "50"} << QStringList{"100", "50", "", "50"} << "Korrektur";
    QTest::newRow("5 stress with Wt and It")
        << 5 << QStringList{"50", "40", "2000", "", "", "", "", ""}
        << QStringList{"50", "40", "2000", "138.0205", "", "", "14.4906", "36.2265"} << "";
    // The empty outer diameter is found by search: with a bore of 40, a torque of 100 and a stress
    // of 60 it is 41.3043. TorsionSolvers.HollowShaftRootsNearTheBore checks the same root,
    // 41.3043423.
    QTest::newRow("5 outer diameter by search")
        << 5 << QStringList{"", "40", "100", "60"}
        << QStringList{"41.3043", "40", "100", "60", "", "", "1.6666", "3.4419"} << "";
    // Case 4 with two rows empty has no single missing value, and with none empty in case 1 there
    // is nothing to compute. Each ends with one critical box.
    QTest::newRow("4 two missing: Error")
        << 4 << QStringList{"", "", "100"} << QStringList{"", "", "100"} << "Error";
    QTest::newRow("1 none missing: Abbruch")
        << 1 << QStringList{"1", "2", "3"} << QStringList{"1", "2", "3"} << "Abbruch";
}

void TorsionWindowTest::computeShowsRoundedResults() {
    QFETCH(int, torsionCase);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, message);
    Form1& w = *w_;
    QTest::mouseClick(w.b(torsionCase), Qt::LeftButton);
    for (int i = 0; i < typed.size(); ++i)
        type(i, typed[i]);
    // Focus is put on row 1 before the click, so the test can see whether compute moved it.
    // Success moves it to row 0, and a message leaves it where it was.
    w.feld(1)->setFocus();
    QTest::mouseClick(w.p1, Qt::LeftButton);
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(w.feld(i)->text(), shown[i]);
    if (message.isEmpty()) {
        QVERIFY(fake_->messages.isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.feld(0));
    } else {
        QCOMPARE(fake_->messages.size(), 1);
        QCOMPARE(fake_->messages[0].title, message);
        QCOMPARE(fake_->messages[0].style, int(kMsgCritical));
        QCOMPARE(QApplication::focusWidget(), w.feld(1)); // an ended action does not move the focus
    }
}

// With the library removed, compute shows one box whose text names the file. The torque row stays
// empty and the typed power is kept.
void TorsionWindowTest::missingRoundingLibraryLeavesTheRows() {
    QFile::remove(folder_->file("librundal.so"));
    type(0, "10");
    type(1, "1000");
    QTest::mouseClick(w_->p1, Qt::LeftButton);
    QCOMPARE(fake_->messages.size(), 1);
    QVERIFY(fake_->messages[0].text.contains("librundal.so"));
    QCOMPARE(w_->feld(2)->text(), QString());
    QCOMPARE(w_->feld(0)->text(), QString("10"));
}

void TorsionWindowTest::newButtonAsksFirst() {
    Form1& w = *w_;
    QTest::mouseClick(w.b(4), Qt::LeftButton);
    type(0, "20");
    // Row 6 is a result row that cannot be typed into, so its text is set directly to show that
    // "Neu" clears result rows as well.
    w.feld(6)->setText("1.5");
    // The first answer is no, which must leave row 0 as typed. The yes that follows clears every
    // row but keeps case 4 and its Wt caption.
    fake_->answerNext(kAnswerNo);
    QTest::mouseClick(w.p2, Qt::LeftButton);
    QCOMPARE(fake_->messages[0].title, QString("Neu"));
    QCOMPARE(fake_->messages[0].text, QString::fromUtf8("Möchten Sie alle Eingabefelder löschen ?"));
    QCOMPARE(w.feld(0)->text(), QString("20"));
    fake_->answerNext(kAnswerYes);
    QTest::mouseClick(w.p2, Qt::LeftButton);
    QVERIFY(w.feld(0)->text().isEmpty() && w.feld(6)->text().isEmpty());
    QCOMPARE(w.TorsionCase, 4);
    QCOMPARE(w.bez(6)->text(), QString("Widerstandsmoment Wt:"));
}

// Answering no keeps the window shown with the focus on row 0. Answering yes destroys the window,
// shows the launcher again, and must not end the program (ended stays 0).
void TorsionWindowTest::leaveButtonAsksAndShowsTheLauncher() {
    fake_->answerNext(kAnswerNo);
    QTest::mouseClick(w_->p5, Qt::LeftButton);
    QCOMPARE(fake_->messages[0].title, QString("Berechnung auf Torsion"));
    QCOMPARE(fake_->messages[0].text, QString("Programmabschnitt verlassen ?"));
    QVERIFY(w_->isVisible());
    QCOMPARE(QApplication::focusWidget(), w_->feld(0));
    fake_->answerNext(kAnswerYes);
    QTest::mouseClick(w_->p5, Qt::LeftButton);
    QTRY_VERIFY(!w_);
    QVERIFY(launcher_->isVisible());
    QCOMPARE(fake_->ended, 0);
}

// Without the manovi executable in the folder, one "Error" box appears. Once it exists, its path
// is the only program started, and the torsion window stays visible.
void TorsionWindowTest::helpButtonStartsTheHelpViewer() {
    QTest::mouseClick(w_->p3, Qt::LeftButton);
    QCOMPARE(fake_->messages.size(), 1);
    QCOMPARE(fake_->messages[0].text, QString("MANOVI.EXE nicht gefunden !"));
    QCOMPARE(fake_->messages[0].title, QString("Error"));
    folder_->addExecutable("manovi");
    QTest::mouseClick(w_->p3, Qt::LeftButton);
    QCOMPARE(fake_->started, QStringList{folder_->file("manovi")});
    QVERIFY(w_->isVisible());
}

// In case 2, three entries of the 27-entry list are picked in turn, the first, the 22nd and the
// last. Each pick writes its value, with a leading space, into the modulus row 2, closes the list,
// leaves row 1 untouched and returns the focus to row 0.
void TorsionWindowTest::shearModulusListFillsTheModulusRow() {
    Form1& w = *w_;
    QTest::mouseClick(w.b(2), Qt::LeftButton);
    type(1, "1000");
    for (const auto& [row, expected] :
         {std::pair{0, " 80000"}, std::pair{21, " 900"}, std::pair{26, " 1000"}}) {
        QTest::mouseClick(w.p8, Qt::LeftButton);
        QPointer<Form7> list = w.shearModulusList();
        QVERIFY(list && list->isVisible());
        QTRY_COMPARE(list->Liste1->count(), 27); // every opening shows the list once
        QListWidgetItem* item = list->Liste1->item(row);
        // The item is scrolled into view first, because its visual rect is clicked in the viewport
        // and a lower entry such as row 26 may lie below the visible area.
        list->Liste1->scrollToItem(item);
        QTest::mouseClick(list->Liste1->viewport(), Qt::LeftButton, {},
                          list->Liste1->visualItemRect(item).center());
        QTRY_VERIFY(!list);
        QCOMPARE(w.feld(2)->text(), QString(expected));
        QCOMPARE(w.feld(1)->text(), QString("1000"));
        QTRY_COMPARE(QApplication::focusWidget(), w.feld(0));
    }
}

// Befehl2 closes the list without touching row 2. Activating the torsion window while the list is
// active also closes it, again leaving the typed 123.
void TorsionWindowTest::shearModulusListClosesWithoutChoice() {
    Form1& w = *w_;
    QTest::mouseClick(w.b(2), Qt::LeftButton);
    type(2, "123");
    QTest::mouseClick(w.p8, Qt::LeftButton);
    QPointer<Form7> list = w.shearModulusList();
    QTest::mouseClick(list->Befehl2, Qt::LeftButton);
    QTRY_VERIFY(!list);
    QCOMPARE(w.feld(2)->text(), QString("123"));

    QTest::mouseClick(w.p8, Qt::LeftButton);
    list = w.shearModulusList();
    QTRY_COMPARE(QApplication::activeWindow(), list.data());
    w.activateWindow(); // clicking into the torsion window
    QTRY_VERIFY(!list);
    QCOMPARE(w.feld(2)->text(), QString("123"));
}

// Case 1 is computed first so that the job file holds the torque. The job's lines are a leading 1,
// the template ts1.rf, the target x, the three shown values, and end.
void TorsionWindowTest::printWritesThePageJob() {
    folder_->addExecutable("pravel");
    type(0, "10");
    type(1, "1000");
    QTest::mouseClick(w_->p1, Qt::LeftButton);
    fake_->answerNext(kAnswerYes);
    QTest::mouseClick(w_->p4, Qt::LeftButton);
    QCOMPARE(fake_->messages[0].title, QString("Drucken"));
    QCOMPARE(fake_->messages[0].text, QString("Seite ausdrucken ?"));
    QCOMPARE(FileLines(folder_->file("rtfdat.dt")),
             QStringList({"1", "ts1.rf", "x", "10", "1000", "95.493", "end"}));
    QCOMPARE(fake_->started, QStringList{folder_->file("pravel")});
}

// The job here is written without computing, so the empty row 2 is written as an empty line. Case
// 5 lists its six shown rows 0, 1, 2, 3, 6 and 7. The chosen file name gets ".RTF", and the first
// line is 0 where the print job above has 1.
void TorsionWindowTest::savePageWritesTheRtfJob() {
    folder_->addExecutable("pravel");
    QTest::mouseClick(w_->b(5), Qt::LeftButton);
    type(0, "50");
    type(1, "40");
    type(3, "60");
    const QString reports = folder_->path() + "Berichte/";
    QVERIFY(QDir().mkpath(reports));
    fake_->chooseFile(reports + "welle");
    QTest::mouseClick(w_->Picture18, Qt::LeftButton);
    QCOMPARE(fake_->dialogs.size(), 1);
    QCOMPARE(fake_->dialogs[0].title, QString("Textseite speichern"));
    QCOMPARE(FileLines(folder_->file("rtfdat.dt")),
             QStringList({"0", "ts5.rf", reports + "welle.RTF", "50", "40", "", "60", "", "", "end"}));
    QCOMPARE(FileLines(folder_->file("pfd.dt")).value(0), reports); // the folder is remembered
}

// The first message is the print question, answered yes. The second reports the missing pravel,
// yet the job file is still written, with empty values.
void TorsionWindowTest::reportFailureWhenPravelIsMissing() {
    fake_->answerNext(kAnswerYes);
    QTest::mouseClick(w_->p4, Qt::LeftButton);
    QCOMPARE(fake_->messages.size(), 2);
    QCOMPARE(fake_->messages[1].text, QString("Fehler: Datei-Zugriffsfehler !"));
    QCOMPARE(fake_->messages[1].title, QString("Error:"));
    QCOMPARE(fake_->messages[1].style, int(kMsgOk));
    QCOMPARE(FileLines(folder_->file("rtfdat.dt")), QStringList({"1", "ts1.rf", "x", "", "", "", "end"}));
}

// The window is closed in case 4 with a typed value, and the next one opened from the launcher
// starts again in case 1 with empty rows.
void TorsionWindowTest::reopeningStartsWithCaseOne() {
    QTest::mouseClick(w_->b(4), Qt::LeftButton);
    type(0, "20");
    w_->close();
    QTRY_VERIFY(!w_);
    Form1& again = open();
    QCOMPARE(again.TorsionCase, 1);
    QCOMPARE(again.b7->image(), TorsionDrawing(1));
    QCOMPARE(ShownRows(again.rows(), torsion::kRowCount), QList<int>({0, 1, 2}));
    QVERIFY(again.feld(0)->text().isEmpty());
}

// The window in each case with values, and the shear-modulus list: saved when KOVALT_SNAPSHOT_DIR
// names a folder. The result rows are green.
void TorsionWindowTest::screenshots() {
    // The typed values of cases 1 to 5, in the row order of each case. Case 4 leaves row 0 empty
    // so that it is computed.
    const QStringList inputs[] = {{"10", "1000"},
                                  {"", "1000", "80000", "10", "100"},
                                  {"100", "50", "1000"},
                                  {"", "50", "100"},
                                  {"50", "40", "2000"}};
    for (int c = 1; c <= 5; ++c) {
        QTest::mouseClick(w_->b(c), Qt::LeftButton);
        for (int i = 0; i < inputs[c - 1].size(); ++i)
            type(i, inputs[c - 1][i]);
        QTest::mouseClick(w_->p1, Qt::LeftButton);
        // From case 3 on, compute fills row 6, and its caption is drawn in green.
        if (c >= 3) QCOMPARE(w_->bez(6)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        SaveSnapshot(w_.data(), QString("torsion_case%1").arg(c));
    }
    QTest::mouseClick(w_->p8, Qt::LeftButton); // case 5: the button is hidden, a click does nothing
    // Passes whether the click did nothing or the list exists while the button is hidden.
    QVERIFY(!w_->shearModulusList() || !w_->p8->isVisible());
    QTest::mouseClick(w_->b(2), Qt::LeftButton);
    QTest::mouseClick(w_->p8, Qt::LeftButton);
    QVERIFY(w_->shearModulusList());
    QTRY_COMPARE(w_->shearModulusList()->Liste1->count(), 27);
    SaveSnapshot(w_->shearModulusList(), "torsion_shear_modulus_list");
}

QTEST_MAIN(TorsionWindowTest)
#include "torsion_window_test.moc"
