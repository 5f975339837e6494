// The pressure window driven as a user would: case choice and relabelling, the keyboard, the
// compute button through the real rounding library, the buttons, the report page, and the way
// back to the launcher.
#include "pressure_window_fixture.h"

#include "common/testing/fake_services.h"
#include "common/testing/window_checks.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "surface_pressure/ui/contact_sketches.h"
#include "surface_pressure/ui/form1.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::dorna;

namespace {

// The rows that filling and clearing checks walk over, including the pressure row. Row 6 is left
// out.
const int kAllRows[] = {0, 1, 2, 3, 4, 5, 7};

} // namespace

class PressureWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void firstActivationShowsCaseOne();
    void caseChoiceRelabelsAndEmpties_data();
    void caseChoiceRelabelsAndEmpties();
    void enterWalksToThePressureAndBack();
    void typedKeysAreFiltered();
    void computeWritesTheMissingValue_data();
    void computeWritesTheMissingValue();
    void missingRoundingLibraryLeavesTheRows();
    void reactivationKeepsTheValues();
    void newButtonAsksFirst();
    void leaveButtonAsksAndStartsTheLauncher();
    void closeBoxStartsTheLauncher();
    void helpButtonStartsTheHelpViewer();
    void printWritesThePageJob();
    void savePageWritesTheRtfJobAndRemembersTheFolder();

  private:
    // Typing goes to the widget itself, whatever has focus at the time.
    void type(int row, const QString& text) { QTest::keyClicks(p_->window->feld(row), text); }
    void choose(int contactCase) { QTest::mouseClick(p_->window->b(contactCase), Qt::LeftButton); }
    void typeRows(const QStringList& values);

    std::unique_ptr<PressureWindowFixture> p_;
};

void PressureWindowTest::init() {
    p_ = std::make_unique<PressureWindowFixture>();
}

void PressureWindowTest::cleanup() {
    p_.reset();
}

// Input rows in order, the last value into the pressure row.
void PressureWindowTest::typeRows(const QStringList& values) {
    // All values but the last go to input rows 0, 1 and onward. An empty string types nothing and
    // leaves its row blank.
    for (int i = 0; i + 1 < values.size(); ++i)
        type(i, values[i]);
    type(kPressureRow, values.last());
}

void PressureWindowTest::firstActivationShowsCaseOne() {
    Form1& w = *p_->window;
    QCOMPARE(w.windowTitle(), QString::fromUtf8("Flächenpressung"));
    QCOMPARE(w.CurrentContactCase, 1);
    QCOMPARE(ShownRows(w.rows(), kInputRowCount), QList<int>({0, 1, 2, 3}));
    QCOMPARE(w.bez(0)->text(), QString("Kraft         F:"));
    QCOMPARE(w.bez(1)->text(), QString::fromUtf8("Zylinderlänge l:"));
    QCOMPARE(w.einheit(0)->text(), QString("[N]"));
    QCOMPARE(w.einheit(3)->text(), QString("[mm]"));
    QCOMPARE(w.Label1->text(), QString::fromUtf8("Flächenpressung p:"));
    QCOMPARE(w.Label2->text(), QString("[ N/mm^2]"));
    QCOMPARE(w.feld(1)->accessibleName(), QString::fromUtf8("Zylinderlänge l"));
    QCOMPARE(w.feld(kPressureRow)->accessibleName(), QString::fromUtf8("Flächenpressung p"));
    QVERIFY(w.p8->isHidden() && w.p9->isHidden());
    QCOMPARE(w.b7->image(), ContactSketch(1));
    QCOMPARE(w.b(2)->accessibleName(), QString("Kugel - Kugel"));
    QCOMPARE(w.p9->accessibleName(), QString("Trapez-Gewinde"));
    QTRY_COMPARE(QApplication::focusWidget(), w.feld(0));
    // The captions pad with blanks, for example "Kraft         F:", so a fixed-pitch font is what
    // lines up their colons.
    QVERIFY(QFontInfo(w.bez(0)->font()).fixedPitch()); // the colons of the captions line up
    QCOMPARE(w.Frame1->title(), QString("Auswahl:"));
    QCOMPARE(w.Frame2->title(), QString("Werte:"));
    QCOMPARE(w.Frame3->title(), QString("---->"));
}

void PressureWindowTest::caseChoiceRelabelsAndEmpties_data() {
    QTest::addColumn<int>("contactCase");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("lastCaption");
    QTest::newRow("1 cylinder on cylinder, chosen again")
        << 1 << QList<int>{0, 1, 2, 3} << "Radius       r2:";
    QTest::newRow("2 sphere on sphere") << 2 << QList<int>{0, 1, 2} << "Radius       r2:";
    QTest::newRow("3 cylinder on plane") << 3 << QList<int>{0, 1, 2} << "Radius       r1:";
    QTest::newRow("4 sphere on plane: two rows") << 4 << QList<int>{0, 1} << "Radius       r1:";
    QTest::newRow("5 thread: five rows and the thread lists")
        << 5 << QList<int>{0, 1, 2, 3, 4} << "Gew.Steigung  P:";
    QTest::newRow("6 journal") << 6 << QList<int>{0, 1, 2} << "Durchmesser  d2:";
    QTest::newRow("7 prism guide") << 7 << QList<int>{0, 1, 2, 3} << QString::fromUtf8("Länge         l:");
    QTest::newRow("8 pin or rivet") << 8 << QList<int>{0, 1, 2} << QString::fromUtf8("Länge         l:");
}

void PressureWindowTest::caseChoiceRelabelsAndEmpties() {
    QFETCH(int, contactCase);
    QFETCH(QList<int>, rows);
    QFETCH(QString, lastCaption);
    Form1& w = *p_->window;
    // Case 5 shows every row. Filling the rows with "12" and then choosing proves that a case
    // choice empties rows even when they are hidden.
    choose(5); // every row shown, so that hidden ones are filled too
    for (int i : kAllRows)
        w.feld(i)->setText("12");
    choose(contactCase);
    QCOMPARE(w.CurrentContactCase, contactCase);
    QCOMPARE(ShownRows(w.rows(), kInputRowCount), rows);
    QCOMPARE(w.bez(rows.last())->text(), lastCaption);
    QCOMPARE(w.einheit(rows.last())->text(), QString("[mm]"));
    // The thread pictures are shown only in case 5 and hidden in every other case.
    QCOMPARE(!w.p8->isHidden(), contactCase == 5);
    QCOMPARE(!w.p9->isHidden(), contactCase == 5);
    QVERIFY(!w.feld(kPressureRow)->isHidden());
    QCOMPARE(w.b7->image(), ContactSketch(contactCase));
    for (int i : kAllRows)
        QVERIFY2(w.feld(i)->text().isEmpty(), qPrintable(QString::number(i)));
    QCOMPARE(QApplication::focusWidget(), w.feld(0));
}

void PressureWindowTest::enterWalksToThePressureAndBack() {
    Form1& w = *p_->window;
    choose(4);
    // In case 4, Return goes from row 0 to row 1, from row 1 to the pressure row, and from the
    // pressure row back to row 0.
    for (NumericEdit* next : {w.feld(1), w.feld(kPressureRow), w.feld(0)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    choose(5);
    w.feld(3)->setFocus();
    // The keypad Enter walks like Return: in case 5 it goes from row 3 to row 4, and from row 4 to
    // the pressure row.
    QTest::keyClick(w.feld(3), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), w.feld(4));
    QTest::keyClick(w.feld(4), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), w.feld(kPressureRow));
    QVERIFY(w.feld(4)->text().isEmpty()); // Enter itself puts nothing into the row
}

void PressureWindowTest::typedKeysAreFiltered() {
    // Typing "2,5a" gives "2.5": the comma turns into a point and the letter is dropped.
    type(0, "2,5a");
    QCOMPARE(p_->window->feld(0)->text(), QString("2.5"));
    // controllascii changes the key code in place. A comma becomes '.', while a letter and
    // carriage return 13 become 0, meaning the key is swallowed.
    int16_t comma = ',', letter = 'a', enter = 13;
    Form1::controllascii(comma);
    Form1::controllascii(letter);
    Form1::controllascii(enter);
    QCOMPARE(QList<int>({comma, letter, enter}), QList<int>({'.', 0, 0}));
    // remover strips blanks anywhere in the text but keeps the tab, so " 8 .5\t" becomes "8.5\t".
    std::string pasted = " 8 .5\t";
    Form1::remover(pasted);
    QCOMPARE(pasted, std::string("8.5\t"));
    // The pressure row takes at most 14 characters, so of the 18 typed only the first 14 remain.
    type(kPressureRow, "123456789012345678");
    QCOMPARE(p_->window->feld(kPressureRow)->text(), QString("12345678901234"));
}

void PressureWindowTest::computeWritesTheMissingValue_data() {
    QTest::addColumn<int>("contactCase");
    QTest::addColumn<QStringList>("typed"); // input rows, then the pressure row
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("focusToFirstRow");
    // Case 8 gives p = F / (d l) = 1000 / (10 * 20) = 5.
    QTest::newRow("8 pressure") << 8 << QStringList{"1000", "10", "20", ""}
                                << QStringList{"1000", "10", "20", "5"} << "" << true;
    // When every row is filled, nothing changes, a message is shown, and focus is not moved to row
    // 0.
    QTest::newRow("8 all given") << 8 << QStringList{"1000", "10", "20", "5"}
                                 << QStringList{"1000", "10", "20", "5"}
                                 << QString::fromUtf8("Alle Werte eingetragen. Berechnung unnötig !")
                                 << false;
    QTest::newRow("1 Hertz line contact") << 1 << QStringList{"1000", "10", "10", "10", ""}
                                          << QStringList{"1000", "10", "10", "10", "857.0655"} << "" << true;
    // The one empty row is solved from the others. Here row 2 becomes 9.9999 from F, 20 and p =
    // 4.2441.
    QTest::newRow("6 inner diameter") << 6 << QStringList{"1000", "20", "", "4.2441"}
                                      << QStringList{"1000", "20", "9.9999", "4.2441"} << "" << true;
    QTest::newRow("6 equal diameters")
        << 6 << QStringList{"1000", "10", "10", ""} << QStringList{"1000", "10", "10", ""}
        << QString::fromUtf8("Durchmesser d2=>d1 ! Ungültige Eingabe.") << false;
    QTest::newRow("7 two missing") << 7 << QStringList{"1000", "", "20", "50", ""}
                                   << QStringList{"1000", "", "20", "50", ""}
                                   << QString::fromUtf8("Eingaben unvollständig oder fehlerhaft ! (<=0) !")
                                   << false;
    // With every row given, even a negative value leads to no message, and focus goes to row 0.
    QTest::newRow("8 negative missing value: silent")
        << 8 << QStringList{"1000", "-5", "20", "5"} << QStringList{"1000", "-5", "20", "5"} << "" << true;
    // Solving row 2 of case 1 from these values has no solution, so the rows stay as typed and a
    // message is shown.
    QTest::newRow("1 reduced radius equal to the other: no solution")
        << 1 << QStringList{"1000", "100", "", "10", "191.6456725"}
        << QStringList{"1000", "100", "", "10", "191.6456725"}
        << QString::fromUtf8("Keine Lösung möglich ! Ungültige Eingabe.") << false;
}

void PressureWindowTest::computeWritesTheMissingValue() {
    QFETCH(int, contactCase);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, message);
    QFETCH(bool, focusToFirstRow);
    choose(contactCase);
    typeRows(typed);
    // Focus is put on row 1 before the click, so the final check shows whether compute moved it to
    // row 0.
    p_->window->feld(1)->setFocus();
    QTest::mouseClick(p_->window->p1, Qt::LeftButton);
    QStringList after;
    for (int i = 0; i + 1 < shown.size(); ++i)
        after << p_->window->feld(i)->text();
    after << p_->window->feld(kPressureRow)->text();
    QCOMPARE(after, shown);
    QCOMPARE(p_->fake->messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(p_->fake->messages[0].text, message);
        QCOMPARE(p_->fake->messages[0].style, 16);
    }
    QCOMPARE(QApplication::focusWidget() == p_->window->feld(0), focusToFirstRow);
}

void PressureWindowTest::missingRoundingLibraryLeavesTheRows() {
    // Without the rounding library, compute writes no pressure and shows exactly one message.
    QFile::remove(p_->folder->file("librundal.so"));
    choose(8);
    typeRows({"1000", "10", "20", ""});
    QTest::mouseClick(p_->window->p1, Qt::LeftButton);
    QVERIFY(p_->window->feld(kPressureRow)->text().isEmpty());
    QCOMPARE(p_->fake->messages.size(), 1);
    QCOMPARE(p_->fake->messages[0].style, 16);
}

void PressureWindowTest::reactivationKeepsTheValues() {
    choose(7);
    typeRows({"1000", "10", "20", "50", "2"});
    p_->window->feld(3)->setFocus();
    // Activating the window again keeps the case and every value, and only moves focus back to row
    // 0.
    p_->window->Form_Activate();
    QCOMPARE(p_->window->CurrentContactCase, 7);
    QCOMPARE(p_->window->feld(3)->text(), QString("50"));
    QCOMPARE(p_->window->feld(kPressureRow)->text(), QString("2"));
    QCOMPARE(QApplication::focusWidget(), p_->window->feld(0));
}

void PressureWindowTest::newButtonAsksFirst() {
    Form1& w = *p_->window;
    // Rows 0 to 5 and the pressure row are filled while case 1 is shown.
    for (int i : kAllRows) // rows 4 and 5 are hidden in case 1
        w.feld(i)->setText("3");
    QTest::mouseClick(w.p2, Qt::LeftButton); // unanswered: No
    QCOMPARE(p_->fake->messages[0].title, QString("Neu"));
    QCOMPARE(p_->fake->messages[0].text, QString::fromUtf8("Möchten Sie alle Eingabefelder löschen ?"));
    QCOMPARE(p_->fake->messages[0].style, 292);
    for (int i : kAllRows)
        QCOMPARE(w.feld(i)->text(), QString("3"));
    // A Yes answer clears every listed row, returns to case 1 with its sketch, and puts focus on
    // row 0.
    p_->fake->answerNext(kAnswerYes);
    QTest::mouseClick(w.p2, Qt::LeftButton);
    for (int i : kAllRows) // hidden rows 4 and 5 too
        QVERIFY(w.feld(i)->text().isEmpty());
    QCOMPARE(w.CurrentContactCase, 1);
    QCOMPARE(w.b7->image(), ContactSketch(1));
    QCOMPARE(QApplication::focusWidget(), w.feld(0));
}

void PressureWindowTest::leaveButtonAsksAndStartsTheLauncher() {
    p_->folder->addExecutable("KOVALT");
    type(0, "5");
    p_->window->feld(2)->setFocus();
    QTest::mouseClick(p_->window->p5, Qt::LeftButton); // No
    QCOMPARE(p_->fake->messages[0].title, QString("KOVALT"));
    QCOMPARE(p_->fake->messages[0].text, QString("Programmabschnitt verlassen ?"));
    QVERIFY(p_->fake->started.isEmpty());
    QCOMPARE(QApplication::focusWidget(), p_->window->feld(0));

    // If starting the launcher fails, an error message is shown, nothing is ended, and the window
    // stays with its values.
    p_->fake->startSucceeds = false;
    p_->fake->answerNext(kAnswerYes);
    QTest::mouseClick(p_->window->p5, Qt::LeftButton);
    QCOMPARE(p_->fake->messages.last().text, QString("KOVALT.EXE nicht gefunden ??"));
    QCOMPARE(p_->fake->messages.last().title, QString("Fehler"));
    QCOMPARE(p_->fake->ended, 0);
    QVERIFY(p_->window->isVisible());
    QCOMPARE(p_->window->feld(0)->text(), QString("5"));

    // Once the start succeeds, the launcher is started from the program folder and the fake
    // records one end.
    p_->fake->startSucceeds = true;
    p_->fake->answerNext(kAnswerYes);
    QTest::mouseClick(p_->window->p5, Qt::LeftButton);
    QCOMPARE(p_->fake->started.last(), p_->folder->file("KOVALT"));
    QCOMPARE(p_->fake->ended, 1);
}

void PressureWindowTest::closeBoxStartsTheLauncher() {
    p_->folder->addExecutable("KOVALT");
    // The close box starts the launcher directly, without asking first.
    p_->window->close();
    QCOMPARE(p_->fake->started, QStringList{p_->folder->file("KOVALT")});
    QCOMPARE(p_->fake->ended, 1);
    QVERIFY(p_->fake->messages.isEmpty()); // no question
}

void PressureWindowTest::helpButtonStartsTheHelpViewer() {
    p_->folder->addExecutable("manovi");
    QTest::mouseClick(p_->window->p3, Qt::LeftButton);
    QCOMPARE(p_->fake->started, QStringList{p_->folder->file("manovi")});
    // With the help viewer removed, the same button shows a not-found message instead of starting
    // anything.
    QFile::remove(p_->folder->file("manovi"));
    QTest::mouseClick(p_->window->p3, Qt::LeftButton);
    QCOMPARE(p_->fake->messages.last().text, QString("MANOVI.EXE nicht gefunden !"));
}

void PressureWindowTest::printWritesThePageJob() {
    p_->folder->addExecutable("pravel");
    choose(7);
    typeRows({"1000", "10", "20", "50", "2"});
    // Answering No to the print question writes no job file.
    QTest::mouseClick(p_->window->p4, Qt::LeftButton); // No: nothing
    QVERIFY(!QFile::exists(p_->folder->file("rtfdat.dt")));
    QCOMPARE(p_->fake->messages[0].text, QString("Seite ausdrucken ?"));
    p_->fake->answerNext(kAnswerYes);
    QTest::mouseClick(p_->window->p4, Qt::LeftButton);
    QFile job(p_->folder->file("rtfdat.dt"));
    QVERIFY(job.open(QIODevice::ReadOnly));
    QCOMPARE(job.readAll(), QByteArray("1\r\nfs7.rf\r\nx\r\n1000\r\n10\r\n20\r\n50\r\n2\r\nend\r\n"));
    QCOMPARE(p_->fake->started, QStringList{p_->folder->file("pravel")});
}

void PressureWindowTest::savePageWritesTheRtfJobAndRemembersTheFolder() {
    p_->folder->addExecutable("pravel");
    choose(5);
    // A thread pick leaves leading blanks in its rows; a pasted pressure may hold one.
    const QStringList texts = {"1000", " .9473", " 10.863", "8", " 1.75"};
    for (int i = 0; i < texts.size(); ++i)
        p_->window->feld(i)->setText(texts[i]);
    p_->window->feld(kPressureRow)->setText(" 8.5");
    QDir(p_->folder->path()).mkdir("Berichte");
    p_->fake->chooseFile(p_->folder->file("Berichte/Gewinde.rtf"));
    QTest::mouseClick(p_->window->Picture18, Qt::LeftButton);
    QCOMPARE(p_->fake->dialogs.last().title, QString("Textseite speichern"));
    // The chosen file name is written with its extension in upper case.
    const QString rtf = p_->folder->file("Berichte/Gewinde.RTF");
    QCOMPARE(FileLines(p_->folder->file("rtfdat.dt")),
             QStringList({"0", "fs5.rf", rtf, "1000", " .9473", " 10.863", "8", " 1.75", "8.5", "end"}));
    // The first line of pfd.dt remembers the chosen folder, ending with a slash.
    QCOMPARE(FileLines(p_->folder->file("pfd.dt")).value(0), p_->folder->file("Berichte/"));
}

QTEST_MAIN(PressureWindowTest)
#include "pressure_window_test.moc"
