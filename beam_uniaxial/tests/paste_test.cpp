// Numbers pasted into zazidid's fields are calculated as pasted: "2.1E+05" in "E-Modul E" gives
// the deflection of E = 210,000 N/mm^2, text that is not one number is refused, and a number
// beyond the range of a double gets "Fehler: Zahlenüberlauf !" and leaves the field as it was.
#include "results_test_support.h"

#include "beam_common/core/number_overflow.h"

#include "common/testing/paste_actions.h"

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
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("Ctrl+V: exponent form") << PasteWay::CtrlV << "2.1E+05" << "2.1E+05";
    QTest::newRow("context menu: exponent form") << PasteWay::ContextMenu << "2.1E+05" << "2.1E+05";
    QTest::newRow("drop: comma and line end") << PasteWay::Drop << "2,1e5\r\n" << "2.1e5";
    QTest::newRow("Shift+Insert: plain digits") << PasteWay::ShiftInsert << "210000" << "210000";
    // clang-format on
}

// The cantilever of the result tests: its free end sinks 22.2222 mm with E = 210000 N/mm^2 (with
// E read as 2.1 it would sink 100,000 times as far).
void PasteTest::pastedModulusIsCalculatedAsPasted() {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    Program p;
    enterCantilever(p);
    NumericEdit* modulus = p.main().fi[5];
    QCOMPARE(modulus->accessibleName(), QString("E-Modul E"));
    modulus->clear();
    giveText(modulus, way, pasted);
    QCOMPARE(modulus->text(), shown);
    QVERIFY(p.fake.messages.isEmpty());
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    QVERIFY(p.fake.messages.isEmpty());
    QCOMPARE(page1->fe[6]->text(), " 22.2222");
}

void PasteTest::pasteThatIsNoNumberLeavesTheField_data() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("overflow");
    // clang-format off
    QTest::newRow("letters") << PasteWay::CtrlV << "2.1E+05 N/mm2" << false;
    QTest::newRow("a second point") << PasteWay::ContextMenu << "1.2.3" << false;
    QTest::newRow("beyond the range") << PasteWay::CtrlV << "1e999" << true;
    QTest::newRow("beyond the range from the menu") << PasteWay::ContextMenu << "-1E+400" << true;
    QTest::newRow("10,000 digits dropped") << PasteWay::Drop << QString(10000, '2') << true;
    // clang-format on
}

void PasteTest::pasteThatIsNoNumberLeavesTheField() {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(bool, overflow);
    Program p;
    enterCantilever(p);
    NumericEdit* modulus = p.main().fi[5];
    modulus->setText("210000");
    verifyPasteRefused(modulus, way, pasted, p.fake,
                       overflow ? std::optional(beam::kNumberOverflow) : std::nullopt);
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
