// Numbers pasted into zazidid's fields are calculated as pasted: "2.1E+05" in "E-Modul E" gives
// the deflection of E = 210,000 N/mm^2, text that is not one number is refused, and a number
// beyond the range of a double gets "Fehler: Zahlenüberlauf !" and leaves the field as it was.
#include "results_test_support.h"

#include "beam_common/core/number_overflow.h"
#include "beam_common/testing/paste_rows.h"

#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

class PasteTest : public QObject {
    Q_OBJECT
  private slots:
    void pastedModulusIsCalculatedAsPasted_data();
    void pastedModulusIsCalculatedAsPasted();
    void pasteThatIsNoNumberLeavesTheField_data();
    void pasteThatIsNoNumberLeavesTheField();
    void numberBeyondSinglePrecisionEmptiesTheField_data();
    void numberBeyondSinglePrecisionEmptiesTheField();
};

void PasteTest::pastedModulusIsCalculatedAsPasted_data() {
    beam::testing::addModulusPasteRows();
}

// The cantilever of the result tests: its free end sinks 22.2222 mm with E = 210000 N/mm^2 (with
// E read as 2.1 it would sink 100,000 times as far).
void PasteTest::pastedModulusIsCalculatedAsPasted() {
    Program p;
    enterCantilever(p);
    NumericEdit* modulus = p.main().fi[5];
    QCOMPARE(modulus->accessibleName(), QString("E-Modul E"));
    beam::testing::pasteModulusRow(modulus, p.fake);
    if (QTest::currentTestFailed()) return;
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    QVERIFY(p.fake.messages.isEmpty());
    QCOMPARE(page1->fe[6]->text(), " 22.2222");
}

void PasteTest::pasteThatIsNoNumberLeavesTheField_data() {
    beam::testing::addRefusedPasteRows();
}

void PasteTest::pasteThatIsNoNumberLeavesTheField() {
    Program p;
    enterCantilever(p);
    beam::testing::refuseRow(p.main().fi[5], p.fake);
}

void PasteTest::numberBeyondSinglePrecisionEmptiesTheField_data() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<bool>("inTable");
    // clang-format off
    QTest::newRow("Ctrl+V into E") << PasteWay::CtrlV << false;
    QTest::newRow("context menu into E") << PasteWay::ContextMenu << false;
    QTest::newRow("drop onto E") << PasteWay::Drop << false;
    QTest::newRow("context menu into a support") << PasteWay::ContextMenu << true;
    QTest::newRow("drop onto a support") << PasteWay::Drop << true;
    // clang-format on
}

// zazidid keeps its field values in single precision: a number that reads as a double but not as a
// single one is emptied after "Fehler: Zahlenüberlauf !" however it came into the field, so that
// "Berechnen" never computes with it.
void PasteTest::numberBeyondSinglePrecisionEmptiesTheField() {
    QFETCH(PasteWay, way);
    QFETCH(bool, inTable);
    Program p;
    enterCantilever(p);
    if (inTable) {
        p.supports().show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.supports()));
    }
    NumericEdit* field = inTable ? p.supports().fi[0] : p.main().fi[5];
    field->clear();
    giveText(field, way, "1e39");
    QCOMPARE(field->text(), QString());
    QCOMPARE(messageTexts(p.fake), QStringList{QString::fromStdString(beam::kNumberOverflow.text)});
    QCOMPARE(p.fake.messages[0].title, QString::fromStdString(beam::kNumberOverflow.title));
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
