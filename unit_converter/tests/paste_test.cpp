// Numbers pasted into the converter's rows are converted as pasted: "2.1E+05" kW is 210,000 kW,
// text that is not one number is refused, and a number beyond the range of a double gets the
// converter's overflow message and changes no row.
#include "common/testing/paste_actions.h"
#include "common/testing/window_fixture.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "unit_converter/core/conversion.h"
#include "unit_converter/ui/form1.h"

#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::converter;

namespace {

// "Leistung": W, kW, PS (1 PS = 735.49875 W).
const QStringList kRowsOf210000kW{" 210000000", " 210000", " 285520.539634"};
const QString kOverflow = QString::fromStdString(kOverflowNotice.text);
const QString kNoValue = "Kein Zahlenwert zur Umrechnung vorhanden";

} // namespace

class ConverterPasteTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { p_ = std::make_unique<WindowFixture<Form1>>(kWirbo); }
    void cleanup() { p_.reset(); }
    void pastedValueIsConvertedAsPasted_data();
    void pastedValueIsConvertedAsPasted();

  private:
    std::unique_ptr<WindowFixture<Form1>> p_;
};

void ConverterPasteTest::pastedValueIsConvertedAsPasted_data() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");    // the kW row after the paste
    QTest::addColumn<QStringList>("rows"); // the rows after a click on "kW"
    QTest::addColumn<QStringList>("messages");
    const QStringList unchanged{"", "", ""};
    // clang-format off
    QTest::newRow("Ctrl+V: exponent form") << PasteWay::CtrlV << "2.1E+05" << "2.1E+05" << kRowsOf210000kW
                                           << QStringList{};
    QTest::newRow("context menu: exponent form")
        << PasteWay::ContextMenu << "2.1E+05" << "2.1E+05" << kRowsOf210000kW << QStringList{};
    QTest::newRow("drop: lower case, comma") << PasteWay::Drop << "2,1e+5" << "2.1e+5" << kRowsOf210000kW
                                             << QStringList{};
    QTest::newRow("letters refused") << PasteWay::CtrlV << "12abc" << "" << unchanged << QStringList{kNoValue};
    QTest::newRow("hexadecimal refused") << PasteWay::ContextMenu << "0x10" << "" << unchanged
                                         << QStringList{kNoValue};
    QTest::newRow("beyond the range: overflow, no row changes")
        << PasteWay::CtrlV << "1e999" << "" << unchanged << QStringList{kOverflow, kNoValue};
    QTest::newRow("10,000 digits dropped")
        << PasteWay::Drop << QString(10000, '5') << "" << unchanged << QStringList{kOverflow, kNoValue};
    // clang-format on
}

void ConverterPasteTest::pastedValueIsConvertedAsPasted() {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, messages);
    Form1& w = *p_->window;
    w.leist_Click();
    giveText(w.inp[1], way, pasted);
    QCOMPARE(w.inp[1]->text(), shown);
    if (messages.size() > 1) {
        QCOMPARE(p_->fake->messages.size(), 1);
        QCOMPARE(p_->fake->messages[0].title, QString("Error"));
        QCOMPARE(p_->fake->messages[0].style, int(kMsgCritical));
    }
    w.ein[1]->click();
    QCOMPARE((QStringList{w.inp[0]->text(), w.inp[1]->text(), w.inp[2]->text()}), rows);
    QStringList said;
    for (const RecordedMessage& m : p_->fake->messages)
        said << m.text;
    QCOMPARE(said, messages);
}

QTEST_MAIN(ConverterPasteTest)
#include "paste_test.moc"
