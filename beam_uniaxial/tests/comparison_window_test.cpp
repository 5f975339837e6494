// The comparison of moment of inertia and deflection as the user meets it over result page 1:
// filled from the page, one missing value computed per press, messages for none or both, and gone
// as soon as it is closed or another window of the program becomes active.
#include "results_test_support.h"

#include "beam_uniaxial/ui/form12.h"

#include "common/core/number_form.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

// Qt Test fixture in which each private slot is one case; init and cleanup run around every case,
// so each case starts with fresh fakes and a freshly shown page that the comparison window opens
// over.
class ComparisonWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Builds the fakes first and the page second, and waits until the page is the active window
    // before the case begins.
    void init();
    // Resets the page before the fakes, the reverse of creation; a case may call it early, and the
    // automatic call afterwards then only resets empty pointers.
    void cleanup();
    void opensWithTheValuesOfThePage();
    void computesTheMissingValue_data();
    void computesTheMissingValue();
    void pressAfterAResultAndTheOtherWayRound();
    void keys();
    void leaving();
    void picture();
    void fromResultPageOneAfterACalculation();

  private:
    // Defaults give I = 100 and f = " 2", so by the ratio used below Iv = 200 yields fv = 1 and fv
    // = 4 yields Iv = 50.
    Form12* open(double I = 100, const QString& f = " 2");

    std::unique_ptr<FakeServices> fake_;
    std::unique_ptr<QWidget> page_; // stands for result page 1
};

void ComparisonWindowTest::init() {
    fake_ = std::make_unique<FakeServices>();
    page_ = std::make_unique<QWidget>();
    page_->setWindowTitle("Seite 1");
    page_->resize(600, 400);
    page_->show();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
}

void ComparisonWindowTest::cleanup() {
    page_.reset();
    fake_.reset();
}

// Returns null when no comparison window appears under the page; callers catch that with QVERIFY
// before touching any member.
Form12* ComparisonWindowTest::open(double I, const QString& f) {
    // An unloaded comparison is gone before the next one opens.
    flushDeletions();
    // The window is found only as a child of the page, so the lookup relies on ShowModal parenting
    // it there; activation is awaited only when one was found.
    Form12::ShowModal(page_.get(), I, f);
    auto* window = page_->findChild<Form12*>();
    if (window) waitActive(window);
    return window;
}

namespace {

// Presses "Berechnung Iv oder fv" and returns the texts of the messages it showed.
QStringList press(FakeServices& fake, Form12* w) {
    // Clearing first makes the returned list hold only the messages caused by this one click.
    fake.clear();
    w->Command1->click();
    return messageTexts(fake);
}

} // namespace

void ComparisonWindowTest::opensWithTheValuesOfThePage() {
    Form12* w = open(836.5, "    12.3456  ");
    QVERIFY(w);
    QCOMPARE(QApplication::activeWindow(), w);
    QCOMPARE(w->windowTitle(), QString("Vergleichsrechnung für den aktuellen Lastfall"));
    QCOMPARE(w->size(), TwRect(0, 0, 6225, 3615).size());
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(w->Text1->text(), QString(" 836.5"));
    QCOMPARE(w->Text2->text(), QString("    12.3456  ")); // as the page shows it
    QVERIFY(!w->Text1->isEnabled() && !w->Text2->isEnabled());
    QVERIFY(w->Text3[0]->text().isEmpty() && w->Text3[1]->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w->Text3[0]);
    QCOMPARE(w->Command1->text(), QString("Berechnung Iv oder fv") + QString(10, ' '));
    QCOMPARE(w->Command2->text(), QString("Menü schließen") + QString(19, ' '));
    QCOMPARE(w->Command1->toolTip(), QString("Fehlenden Wert im Verhältnis ermitteln"));
    QCOMPARE(w->Command2->toolTip(), QString("Vergleichsrechnung schließen"));
    QCOMPARE(w->Label3[0]->text(), QString(" Iv  [cm^4]:"));
    QCOMPARE(w->Label3[1]->text(), QString(" fv      [mm]:"));
    QCOMPARE(w->Frame1->title(), QString("Info !"));
    QVERIFY(w->Label6->text().startsWith("Bei gleichbleibendem Querschnitt verhält sich"));
    // A negative or tiny moment of inertia is written in the number form as well.
    w->Unload();
    QCOMPARE(open(0.00001)->Text1->text(), QString(" 1E-05"));
}

// The missing value follows I·f = Iv·fv with f = 2: for I = 100, Iv = 200 gives fv = 2·100/200 =
// 1, and fv = 4 gives Iv = 100·2/4 = 50.
void ComparisonWindowTest::computesTheMissingValue_data() {
    QTest::addColumn<double>("I");
    QTest::addColumn<QString>("Iv");
    QTest::addColumn<QString>("fv");
    QTest::addColumn<QString>("IvAfter");
    QTest::addColumn<QString>("fvAfter");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("Iv gives fv") << 100.0 << "200"
                                 << ""
                                 << "200"
                                 << " 1"
                                 << ""
                                 << "";
    QTest::newRow("fv gives Iv") << 100.0 << ""
                                 << "4"
                                 << " 50"
                                 << "4"
                                 << ""
                                 << "";
    // A typed 0 is treated like an empty field, so this row behaves exactly like "Iv gives fv".
    QTest::newRow("typed 0 counts as missing") << 100.0 << "200"
                                               << "0"
                                               << "200"
                                               << " 1"
                                               << ""
                                               << "";
    // 200 / -400 = -0.5, written "-.5", with no leading zero and the minus taking the blank's
    // place.
    QTest::newRow("negative Iv taken as it is") << 100.0 << "-400"
                                                << ""
                                                << "-400"
                                                << "-.5"
                                                << ""
                                                << "";
    // The fv field still reads "0" afterwards, so this case shows a message and leaves both fields
    // as they were.
    QTest::newRow("both missing") << 100.0 << ""
                                  << "0"
                                  << ""
                                  << "0"
                                  << "Kein Wert zur Berechnung vorhanden !"
                                  << "???";
    QTest::newRow("both given") << 100.0 << "200"
                                << "1"
                                << "200"
                                << "1"
                                << "Werte bereits eingetragen !"
                                << "???";
    // A moment of inertia from a loaded beam data file can be as large as a double.
    QTest::newRow("result beyond the range of numbers") << 1e300 << ".0000000000001"
                                                        << ""
                                                        << ".0000000000001"
                                                        << ""
                                                        << "Fehler: Zahlenüberlauf !"
                                                        << "Error:";
}

// Whatever the row, the window stays visible and the focus goes back to the Iv field; any message
// shown is expected to use the OK style.
void ComparisonWindowTest::computesTheMissingValue() {
    QFETCH(double, I);
    QFETCH(QString, Iv);
    QFETCH(QString, fv);
    QFETCH(QString, IvAfter);
    QFETCH(QString, fvAfter);
    QFETCH(QString, message);
    QFETCH(QString, title);
    Form12* w = open(I, " 2");
    QVERIFY(w);
    typeInto(w->Text3[0], Iv);
    typeInto(w->Text3[1], fv);
    const QStringList shown = press(*fake_, w);
    QCOMPARE(w->Text3[0]->text(), IvAfter);
    QCOMPARE(w->Text3[1]->text(), fvAfter);
    // An empty message column means no message at all, not one message with empty text.
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(fake_->messages[0].title, title);
        QCOMPARE(fake_->messages[0].style, int(kMsgOk));
    }
    QCOMPARE(QApplication::focusWidget(), w->Text3[0]);
    QVERIFY(w->isVisible());
}

// A computed value counts as entered, so a second press finds both fields filled; emptying Iv and
// typing fv then computes in the other direction.
void ComparisonWindowTest::pressAfterAResultAndTheOtherWayRound() {
    Form12* w = open(100, " 2");
    typeInto(w->Text3[0], "200");
    QCOMPARE(press(*fake_, w), QStringList());
    QCOMPARE(w->Text3[1]->text(), QString(" 1"));
    // Both fields are filled now.
    QCOMPARE(press(*fake_, w), QStringList{"Werte bereits eingetragen !"});
    QCOMPARE(w->Text3[1]->text(), QString(" 1"));
    typeInto(w->Text3[0], "");
    typeInto(w->Text3[1], "4");
    QCOMPARE(press(*fake_, w), QStringList());
    QCOMPARE(w->Text3[0]->text(), QString(" 50"));
}

// Return and Enter both pass the focus between the two input fields in a cycle instead of pressing
// a button.
void ComparisonWindowTest::keys() {
    Form12* w = open();
    QTest::keyClicks(w->Text3[0], "2,5x");
    QCOMPARE(w->Text3[0]->text(), QString("2.5")); // comma as the point, letters dropped
    QTest::keyClick(w->Text3[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->Text3[1]);
    QTest::keyClicks(w->Text3[1], "123456789012345678");
    QCOMPARE(w->Text3[1]->text(), QString("12345678901234")); // at most 14 typed characters
    QTest::keyClick(w->Text3[1], Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), w->Text3[0]);
    QVERIFY(fake_->messages.isEmpty()); // Enter pressed no button
    QCOMPARE(w->Text3[0]->text(), QString("2.5"));
    QCOMPARE(w->Text3[1]->text(), QString("12345678901234"));
}

void ComparisonWindowTest::leaving() {
    // The QPointer becomes null once the window is deleted; QTRY_VERIFY polls for this because the
    // deletion happens later, not inside the click.
    QPointer<Form12> w = open();
    QTest::keyClick(w->Text3[0], Qt::Key_Escape); // no cancel button: Escape does nothing
    QVERIFY(w && w->isVisible());
    w->Command2->click();
    QTRY_VERIFY(!w);

    // Each opening starts afresh.
    w = open(100, " 2");
    QVERIFY(w->Text3[0]->text().isEmpty());
    // Another window of the program becoming active unloads the comparison.
    const auto other = activateAnotherWindow();
    QTRY_VERIFY(!w);
}

void ComparisonWindowTest::picture() {
    Form12* w = open(836, "    4.1802 ");
    typeInto(w->Text3[0], "1200");
    w->Command1->click();
    // 836·4.1802 / 1200 = 3494.6472 / 1200 = 2.912206.
    QCOMPARE(w->Text3[1]->text(), QString(" 2.912206"));
    QStringList labels;
    // The captions are searched among all labels of the window, so the check does not depend on
    // which label holds which text.
    for (QLabel* l : w->findChildren<QLabel*>())
        labels << l->text();
    for (const char* text :
         {"Vorhandenes Trägheitsmoment       I [cm^4]:", "Errechnete maximale Durchbiegung   f [mm]:",
          "fv: Durchbiegung in Bezug auf das Trägheitsmoment Iv",
          "Iv:Trägheitsmoment in Bezug auf die Durchbiegung fv"})
        QVERIFY2(labels.contains(text), text);
    SaveSnapshot(w, "zazidid_form12");
}

void ComparisonWindowTest::fromResultPageOneAfterACalculation() {
    // Program brings its own fakes, so this case reads p.fake and not fake_.
    cleanup(); // this case runs the whole program instead of the stand-in page
    Program p;
    enterCantilever(p); // I = 100 cm^4, deflection of the free end 22.2222 mm
    Form10* page = calculate(p);
    QVERIFY(page);
    QVERIFY(waitActive(page));
    p.fake.clear();
    clickPicture(page->Picture3);
    QPointer<Form12> w = page->findChild<Form12*>();
    QVERIFY(w);
    QVERIFY(waitActive(w));
    QCOMPARE(w->Text1->text(), QString(" 100"));
    // Text2 is the exact text of the page's field fe[6], so the window shows the page's formatting
    // of the deflection.
    QCOMPARE(w->Text2->text(), page->fe[6]->text());
    QCOMPARE(Val(w->Text2->text().toStdString()), 22.2222);
    typeInto(w->Text3[0], "400");
    w->Command1->click();
    // 100·22.2222 / 400 = 5.55555.
    QCOMPARE(w->Text3[1]->text(), QString(" 5.55555"));
    QVERIFY(p.fake.messages.isEmpty());
    w->Command2->click();
    QTRY_VERIFY(!w);
    QVERIFY(page->isVisible());
}

// Creates the application and runs every slot in order; the .moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(ComparisonWindowTest)
#include "comparison_window_test.moc"
