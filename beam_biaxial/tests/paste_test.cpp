// Numbers pasted into zwilar's fields are calculated as pasted: "2.1E+05" in the modulus field
// gives the deflection of E = 210,000 N/mm^2, text that is not one number is refused, and a number
// beyond the range of a double gets "Fehler: Zahlenüberlauf !" and leaves the field as it was.
#include "results_test_support.h"

#include "beam_biaxial/core/model.h"
#include "beam_common/testing/paste_rows.h"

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
    beam::testing::addModulusPasteRows();
}

// The worked beam of the help text: its largest deflection is 3.7483 mm with E = 210000 N/mm^2
// (with E read as 2.1 it would be 100,000 times as large).
void PasteTest::pastedModulusIsCalculatedAsPasted() {
    Program p;
    enterWorkedBeam(p);
    beam::testing::pasteModulusRow(p.field(kFieldModulus), p.fake);
    if (QTest::currentTestFailed()) return;
    Form1* f = calculate(p);
    QVERIFY(f);
    QVERIFY(p.fake.messages.isEmpty());
    QCOMPARE(p.module.model.ElasticModulus, 210000.0);
    QVERIFY2(std::fabs(cellOf(f, 27).toDouble() - 3.7483) < 0.0002, qPrintable(cellOf(f, 27)));
}

void PasteTest::pasteThatIsNoNumberLeavesTheField_data() {
    beam::testing::addRefusedPasteRows();
}

void PasteTest::pasteThatIsNoNumberLeavesTheField() {
    Program p;
    beam::testing::refuseRow(p.field(kFieldModulus), p.fake);
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
