// Numbers pasted into the pressure window's rows are computed as pasted: the force "1E+03" of the
// plain bearing gives the pressure of 1000 N, text that is not one number is refused, and a number
// beyond the range of a double gets the window's overflow message and no result.
#include "pressure_window_fixture.h"

#include "common/core/missing_value_action.h"
#include "common/testing/paste_actions.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "surface_pressure/core/contact_case.h"

#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::dorna;

namespace {

const QString kOverflow = QString::fromUtf8(kMsgNotFinite);
const QString kIncomplete = QString::fromUtf8(kMsgIncomplete);

} // namespace

class PressurePasteTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { p_ = std::make_unique<PressureWindowFixture>(); }
    void cleanup() { p_.reset(); }
    void pastedForceIsComputedAsPasted_data();
    void pastedForceIsComputedAsPasted();

  private:
    std::unique_ptr<PressureWindowFixture> p_;
};

void PressurePasteTest::pastedForceIsComputedAsPasted_data() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");    // the force row after the paste
    QTest::addColumn<QString>("pressure"); // the pressure row after "Berechnen"
    QTest::addColumn<QStringList>("messages");
    // Case 8, d = 10 mm, l = 20 mm: p = F / (d l).
    // clang-format off
    QTest::newRow("Ctrl+V: exponent form") << PasteWay::CtrlV << "1E+03" << "1E+03" << "5" << QStringList{};
    QTest::newRow("context menu: comma") << PasteWay::ContextMenu << "2,5e3" << "2.5e3" << "12.5"
                                         << QStringList{};
    QTest::newRow("drop: exponent form") << PasteWay::Drop << "1e3" << "1e3" << "5" << QStringList{};
    QTest::newRow("exponent without digits refused")
        << PasteWay::CtrlV << "1e" << "" << "" << QStringList{kIncomplete};
    QTest::newRow("beyond the range: overflow, no result")
        << PasteWay::CtrlV << "1e999" << "" << "" << QStringList{kOverflow, kIncomplete};
    QTest::newRow("10,000 digits from the menu")
        << PasteWay::ContextMenu << QString(10000, '1') << "" << "" << QStringList{kOverflow, kIncomplete};
    // clang-format on
}

void PressurePasteTest::pastedForceIsComputedAsPasted() {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, pressure);
    QFETCH(QStringList, messages);
    Form1& w = *p_->window;
    QTest::mouseClick(w.b(8), Qt::LeftButton);
    QTest::keyClicks(w.feld(1), "10");
    QTest::keyClicks(w.feld(2), "20");
    giveText(w.feld(0), way, pasted);
    QCOMPARE(w.feld(0)->text(), shown);
    QTest::mouseClick(w.p1, Qt::LeftButton);
    QCOMPARE(w.feld(kPressureRow)->text(), pressure);
    QStringList said;
    for (const RecordedMessage& m : p_->fake->messages) {
        said << m.text;
        QCOMPARE(m.title, QString("Error"));
        QCOMPARE(m.style, int(kMsgCritical));
    }
    QCOMPARE(said, messages);
}

QTEST_MAIN(PressurePasteTest)
#include "paste_test.moc"
