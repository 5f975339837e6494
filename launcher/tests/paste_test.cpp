// Numbers pasted into the torsion window's rows are computed as pasted: "2.1E+05" kW in "Leistung P"
// gives the torque of 210,000 kW, text that is not one number is refused, and a number beyond the
// range of a double gets the window's overflow message and no result.
#include "torsion_window_fixture.h"

#include "common/core/missing_value_action.h"
#include "common/testing/paste_actions.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::launcher;

namespace {

// Case 1 at n = 1450 1/min: Mt = 1000 · 30/pi · P / n [Nm].
const QString kTorqueOf210000kW = "1383001.5737";
const QString kTorqueOf2p1kW = "13.83";
const QString kOverflow = QString::fromUtf8(kMsgNotFinite);
const QString kIncomplete = QString::fromUtf8(kMsgIncomplete);

} // namespace

class TorsionPasteTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { p_ = std::make_unique<TorsionWindowFixture>(); }
    void cleanup() { p_.reset(); }
    void pastedPowerIsComputedAsPasted_data();
    void pastedPowerIsComputedAsPasted();
    void typedPowerGivesTheSameTorque();

  private:
    NumericEdit* power() const { return p_->window->feld(0); }
    NumericEdit* speed() const { return p_->window->feld(1); }
    NumericEdit* torque() const { return p_->window->feld(2); }
    void compute() { QTest::mouseClick(p_->window->p1, Qt::LeftButton); }

    std::unique_ptr<TorsionWindowFixture> p_;
};

void TorsionPasteTest::pastedPowerIsComputedAsPasted_data() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");  // "Leistung P" after the paste
    QTest::addColumn<QString>("result"); // "Drehmoment Mt" after "Berechnen"
    QTest::addColumn<QStringList>("messages");
    // clang-format off
    QTest::newRow("Ctrl+V: exponent form") << PasteWay::CtrlV << "2.1E+05" << "2.1E+05" << kTorqueOf210000kW
                                           << QStringList{};
    QTest::newRow("context menu: exponent form")
        << PasteWay::ContextMenu << "2.1E+05" << "2.1E+05" << kTorqueOf210000kW << QStringList{};
    QTest::newRow("drop: exponent form") << PasteWay::Drop << "2.1E+05" << "2.1E+05" << kTorqueOf210000kW
                                         << QStringList{};
    QTest::newRow("Shift+Insert: comma and blanks")
        << PasteWay::ShiftInsert << " 2,1e5\n" << "2.1e5" << kTorqueOf210000kW << QStringList{};
    QTest::newRow("plain decimal") << PasteWay::CtrlV << "2.1" << "2.1" << kTorqueOf2p1kW << QStringList{};
    QTest::newRow("letters refused: nothing to compute")
        << PasteWay::CtrlV << "12abc" << "" << "" << QStringList{kIncomplete};
    QTest::newRow("beyond the range: overflow, no result")
        << PasteWay::CtrlV << "1e999" << "" << "" << QStringList{kOverflow, kIncomplete};
    QTest::newRow("dropped beyond the range") << PasteWay::Drop << "-1E+400" << "" << ""
                                              << QStringList{kOverflow, kIncomplete};
    QTest::newRow("too small reads as 0: missing") << PasteWay::CtrlV << "1e-400" << "1e-400" << ""
                                                   << QStringList{kIncomplete};
    // clang-format on
}

void TorsionPasteTest::pastedPowerIsComputedAsPasted() {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);
    QTest::keyClicks(speed(), "1450");
    giveText(power(), way, pasted);
    QCOMPARE(power()->text(), shown);
    compute();
    QCOMPARE(torque()->text(), result);
    QStringList said;
    for (const RecordedMessage& m : p_->fake->messages) {
        said << m.text;
        QCOMPARE(m.title, QString("Error"));
        QCOMPARE(m.style, int(kMsgCritical));
    }
    QCOMPARE(said, messages);
}

// The pasted exponent form and the typed digits are one number to the calculation.
void TorsionPasteTest::typedPowerGivesTheSameTorque() {
    QTest::keyClicks(speed(), "1450");
    QTest::keyClicks(power(), "210000");
    compute();
    QCOMPARE(torque()->text(), kTorqueOf210000kW);
}

QTEST_MAIN(TorsionPasteTest)
#include "paste_test.moc"
