// Every text of zazidid's windows is shown whole and legible: the four input windows with the
// widest values in every box, set by the program (a loaded file) and typed by the user; the three
// result pages computed for a heavy beam and filled with the widest number forms, drawn rounded
// where even 8 px is too wide while every reader gets the whole value; the comparison window that
// takes over such a value, the force decomposition with the largest force and the list of moduli.
// With KOVALT_SNAPSHOT_DIR set, the filled windows are saved as PNG.
#include "results_test_support.h"

#include "beam_uniaxial/ui/form12.h"
#include "beam_uniaxial/ui/form3.h"

#include "common/testing/cut_texts.h"
#include "common/testing/snapshot.h"
#include "common/testing/widest_values.h"
#include "common/ui/picture_box.h"
#include "common/ui/whole_text_label.h"

#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;
using namespace kovalt::testing;

namespace {

/// Shows the window as it is drawn now (labels fit a text set through QLabel when drawn) and
/// checks it.
void check(QWidget* window, const QString& snapshot) {
    DropFocus();
    window->grab();
    if (!snapshot.isEmpty()) SaveSnapshot(window, snapshot);
    ExpectNoCutTexts(window);
}

/// Every value label of a result page.
void fillValues(QWidget* page, const QString& text) {
    for (WholeTextLabel* label : page->findChildren<WholeTextLabel*>())
        label->setText(text);
}

/// The value labels whose text is not the one put in.
QStringList labelsNotHolding(QWidget* page, const QString& text) {
    QStringList changed;
    for (WholeTextLabel* label : page->findChildren<WholeTextLabel*>())
        if (label->text() != text) changed << label->text();
    return changed;
}
} // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void inputWindows_data();
    void inputWindows();
    void resultPages_data();
    void resultPages();
    void decompositionOfTheLargestForce();
    void moduliList();
};

void WholeTextsTest::inputWindows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<ShownForm>("shortened"); // how values too wide even at 8 px are drawn
    QTest::addColumn<bool>("anyShortened");
    QTest::newRow("exponent form loaded from a file") << kWidestResult << false << ShownForm::Rounded << true;
    QTest::newRow("15 digits loaded from a file") << kWidestDigits << false << ShownForm::Rounded << false;
    QTest::newRow("15 digits typed") << kWidestTypedDigits15 << true << ShownForm::Start << false;
    QTest::newRow("20 digits typed") << kWidestTypedDigits20 << true << ShownForm::Start << true;
}

void WholeTextsTest::inputWindows() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(ShownForm, shortened);
    QFETCH(bool, anyShortened);
    Program p;
    const bool named = text == kWidestResult || text == kWidestTypedDigits20;
    const QString suffix = typed ? "_typed" : "_widest";
    const std::pair<QWidget*, QString> windows[] = {{&p.supports(), "zazidid_Form5"},
                                                    {&p.pointLoads(), "zazidid_Form1"},
                                                    {&p.lineLoads(), "zazidid_Form2"},
                                                    {&p.main(), "zazidid_Form4"}};
    int shortenedValues = 0;
    for (const auto& [window, name] : windows) {
        if (typed) {
            // The overview of the main window shows the tables' values as the program puts them.
            SetEveryBox(window, kWidestDigits);
            TypeIntoEveryBox(window, text);
        } else {
            SetEveryBox(window, text);
        }
        check(window, named ? name + suffix : QString());
        const QString set = typed ? kWidestDigits : text;
        QVERIFY2(BoxesNotHolding(window, set, text).isEmpty(),
                 qPrintable(BoxesNotHolding(window, set, text).join('\n')));
        shortenedValues += ValuesShownAs(window, shortened);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(shortenedValues > 0, anyShortened);
}

void WholeTextsTest::resultPages_data() {
    QTest::addColumn<QString>("fill"); // "computed", or the text put into every value label
    QTest::newRow("heavy beam computed") << "computed";
    QTest::newRow("exponent form in every value") << kWidestResult;
    QTest::newRow("15 digits in every value") << kWidestDigits;
}

void WholeTextsTest::resultPages() {
    QFETCH(QString, fill);
    Program p;
    // 12 m on three supports, 98765 kN in the left span and 2000 N/mm over all, on a soft section.
    setTexts(fieldsOf(p.main().fi), {"12000", "3000", "", "", "1", "210000"});
    setTexts(fieldsOf(p.supports().fi), {"12000", "6000", "0"});
    setTexts(fieldsOf(p.pointLoads().f), {"98765432109", "9000"});
    setTexts(fieldsOf(p.lineLoads().q), {"2000", "2000", "12000", "0"});
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    const bool filled = fill != "computed";
    const QString suffix = !filled ? "heavy" : fill == kWidestResult ? "widest" : "";
    const auto name = [&](const char* page) { return suffix.isEmpty() ? QString() : QString(page) + suffix; };
    if (filled) fillValues(page1, fill);
    check(page1, name("zazidid_result_page1_"));
    if (filled) {
        // Drawn rounded, read whole: the labels keep the solver's text for every reader.
        QVERIFY(ValuesShownAs(page1, ShownForm::Rounded) > 0);
        QCOMPARE(labelsNotHolding(page1, fill), QStringList());
        // The comparison takes the largest deflection over as the page holds it.
        clickPicture(page1->Picture3);
        auto* comparison = page1->findChild<Form12*>();
        QVERIFY(comparison);
        QVERIFY(waitActive(comparison));
        QCOMPARE(comparison->Text2->text(), fill);
        check(comparison, name("zazidid_Form12_"));
        comparison->Command2->click();
        flushDeletions();
    }
    clickPicture(page1->Picture1);
    Form13* page2 = p.module.results().form13();
    QVERIFY(page2);
    if (filled) fillValues(page2, fill);
    check(page2, name("zazidid_result_page2_"));
    if (filled) QCOMPARE(labelsNotHolding(page2, fill), QStringList());
    clickPicture(page2->Picture2);
    Form15* page3 = p.module.results().form15();
    QVERIFY(page3);
    if (filled) fillValues(page3, fill);
    check(page3, name("zazidid_result_page3_"));
    if (filled) QCOMPARE(labelsNotHolding(page3, fill), QStringList());
}

void WholeTextsTest::decompositionOfTheLargestForce() {
    Program p;
    p.folder.copyFromBuild({"librundal.so"});
    p.main().fi[0]->setText("6000");
    clickPicture(p.main().Picture3);
    QVERIFY(waitActive(&p.pointLoads()));
    p.pointLoads().zerleg->click();
    auto* w = p.pointLoads().findChild<Form3*>();
    QVERIFY(w);
    QVERIFY(waitActive(w));
    typeInto(w->fi[0], "99999999999999");
    typeInto(w->fi[1], "45");
    w->Befehl3->click();
    QVERIFY(w->fyt->text().startsWith("Fy: "));
    check(w, "zazidid_Form3_largest");
    // The components of a force as large as a double holds.
    w->fyt->setText("Fy: " + kWidestResult);
    w->fxt->setText("Fx: " + kWidestDigits);
    check(w, "");
}

void WholeTextsTest::moduliList() {
    Program p;
    p.main().Befehl6->click();
    QVERIFY(p.main().elasticModuliList());
    QVERIFY(waitActive(p.main().elasticModuliList()));
    check(p.main().elasticModuliList(), "zazidid_Form6");
}

QTEST_MAIN(WholeTextsTest)
#include "whole_texts_test.moc"
