// Every text of zazidid's windows is shown whole: the four input windows filled with the widest
// values, and the three result pages computed for a heavy beam and filled with the widest number
// forms. With KOVALT_SNAPSHOT_DIR set, the filled windows are saved as PNG.
#include "results_test_support.h"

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
} // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void inputWindows_data();
    void inputWindows();
    void resultPages_data();
    void resultPages();
};

void WholeTextsTest::inputWindows_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("widest typed value") << kWidestTyped;
    QTest::newRow("exponent form loaded from a file") << kWidestResult;
    QTest::newRow("15 digits loaded from a file") << kWidestDigits;
}

void WholeTextsTest::inputWindows() {
    QFETCH(QString, text);
    Program p;
    const auto fill = [&](QWidget* window) {
        for (NumericEdit* field : window->findChildren<NumericEdit*>())
            field->setText(text);
    };
    const bool named = text == kWidestResult;
    const std::pair<QWidget*, QString> windows[] = {{&p.main(), "zazidid_Form4_widest"},
                                                    {&p.supports(), "zazidid_Form5_widest"},
                                                    {&p.pointLoads(), "zazidid_Form1_widest"},
                                                    {&p.lineLoads(), "zazidid_Form2_widest"}};
    for (const auto& [window, name] : windows) {
        fill(window);
        check(window, named ? name : QString());
        if (QTest::currentTestFailed()) return;
    }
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
    const QString suffix = fill == "computed" ? "heavy" : fill == kWidestResult ? "widest" : "";
    const auto name = [&](const char* page) { return suffix.isEmpty() ? QString() : QString(page) + suffix; };
    if (fill != "computed") fillValues(page1, fill);
    check(page1, name("zazidid_result_page1_"));
    clickPicture(page1->Picture1);
    Form13* page2 = p.module.results().form13();
    QVERIFY(page2);
    if (fill != "computed") fillValues(page2, fill);
    check(page2, name("zazidid_result_page2_"));
    clickPicture(page2->Picture2);
    Form15* page3 = p.module.results().form15();
    QVERIFY(page3);
    if (fill != "computed") fillValues(page3, fill);
    check(page3, name("zazidid_result_page3_"));
}

QTEST_MAIN(WholeTextsTest)
#include "whole_texts_test.moc"
