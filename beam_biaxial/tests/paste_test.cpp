// Numbers pasted into zwilar's fields are calculated as pasted: "2.1E+05" in the modulus field
// gives the deflection of E = 210,000 N/mm^2, text that is not one number is refused, and a number
// beyond the range of a double gets "Fehler: Zahlenüberlauf !" and leaves the field as it was.
#include "results_test_support.h"

#include "beam_biaxial/core/model.h"
#include "beam_common/core/number_overflow.h"

#include "common/testing/paste_actions.h"

#include <QtTest>
#include <cmath>

using namespace kovalt;
using namespace kovalt::zwilar;
using namespace kovalt::zwilar::testing;

class PasteTest : public QObject {
    Q_OBJECT
  private slots:
    void pastedModulusIsCalculatedAsPasted_data();
    void pastedModulusIsCalculatedAsPasted();
    void pasteThatIsNoNumberLeavesTheField_data();
    void pasteThatIsNoNumberLeavesTheField();
};

void PasteTest::pastedModulusIsCalculatedAsPasted_data() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("Ctrl+V: exponent form") << PasteWay::CtrlV << "2.1E+05" << "2.1E+05";
    QTest::newRow("context menu: exponent form") << PasteWay::ContextMenu << "2.1E+05" << "2.1E+05";
    QTest::newRow("drop: comma and blanks") << PasteWay::Drop << "  2,1e+5 " << "2.1e+5";
    // clang-format on
}

// The worked beam of the help text: its largest deflection is 3.7483 mm with E = 210000 N/mm^2
// (with E read as 2.1 it would be 100,000 times as large).
void PasteTest::pastedModulusIsCalculatedAsPasted() {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    Program p;
    enterWorkedBeam(p);
    NumericEdit* modulus = p.field(kFieldModulus);
    modulus->clear();
    giveText(modulus, way, pasted);
    QCOMPARE(modulus->text(), shown);
    QVERIFY(p.fake.messages.isEmpty());
    Form1* f = calculate(p);
    QVERIFY(f);
    QVERIFY(p.fake.messages.isEmpty());
    QCOMPARE(p.module.model.ElasticModulus, 210000.0);
    QVERIFY2(std::fabs(cellOf(f, 27).toDouble() - 3.7483) < 0.0002, qPrintable(cellOf(f, 27)));
}

void PasteTest::pasteThatIsNoNumberLeavesTheField_data() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("overflow");
    // clang-format off
    QTest::newRow("letters") << PasteWay::CtrlV << "12abc" << false;
    QTest::newRow("thousands separator") << PasteWay::Drop << "210,000.5" << false;
    QTest::newRow("beyond the range") << PasteWay::CtrlV << "1e999" << true;
    QTest::newRow("beyond the range from the menu") << PasteWay::ContextMenu << "1E+400" << true;
    // clang-format on
}

void PasteTest::pasteThatIsNoNumberLeavesTheField() {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(bool, overflow);
    Program p;
    NumericEdit* modulus = p.field(kFieldModulus);
    modulus->setText("210000");
    verifyPasteRefused(modulus, way, pasted, p.fake,
                       overflow ? std::optional(beam::kNumberOverflow) : std::nullopt);
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
