// Numbers pasted into the profile window's inputs are computed as pasted: the diameter "1E+02" of
// the solid circle gives the section of 100 mm, text that is not one number is refused, and a
// number beyond the range of a double gets the program's overflow message and no result.
#include "profile_window_fixture.h"

#include "common/testing/paste_actions.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "sections/core/profile_action.h"

#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::sektrum;

namespace {

const QString kFailure = QString::fromStdString(kComputeFailure.text);
// Ix of a solid circle of 100 mm: pi D^4 / 64 [cm^4].
const QString kIxOf100mm = " 490.8739";

} // namespace

class ProfilePasteTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { p_ = std::make_unique<ProfileWindowFixture>(); }
    void cleanup() { p_.reset(); }
    void pastedDiameterIsComputedAsPasted_data();
    void pastedDiameterIsComputedAsPasted();

  private:
    std::unique_ptr<ProfileWindowFixture> p_;
};

void ProfilePasteTest::pastedDiameterIsComputedAsPasted_data() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown"); // D after the paste
    QTest::addColumn<QString>("ix");    // the first result row after "Berechnen"
    QTest::addColumn<int>("overflows"); // overflow messages of the paste
    // clang-format off
    QTest::newRow("Ctrl+V: exponent form") << PasteWay::CtrlV << "1E+02" << "1E+02" << kIxOf100mm << 0;
    QTest::newRow("context menu: exponent form") << PasteWay::ContextMenu << "1e2" << "1e2" << kIxOf100mm << 0;
    QTest::newRow("drop: blanks and comma") << PasteWay::Drop << "\t100,0 " << "100.0" << kIxOf100mm << 0;
    QTest::newRow("two points refused") << PasteWay::CtrlV << "1.0.0" << "" << "" << 0;
    QTest::newRow("beyond the range: overflow") << PasteWay::CtrlV << "1E999" << "" << "" << 1;
    QTest::newRow("dropped beyond the range") << PasteWay::Drop << "-1e400" << "" << "" << 1;
    // clang-format on
}

void ProfilePasteTest::pastedDiameterIsComputedAsPasted() {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, ix);
    QFETCH(int, overflows);
    Form1& w = *p_->window;
    giveText(w.sinput(0), way, pasted);
    QCOMPARE(w.sinput(0)->text(), shown);
    QCOMPARE(p_->fake->messages.size(), overflows);
    for (const RecordedMessage& m : p_->fake->messages) {
        QCOMPARE(m.text, kFailure);
        QCOMPARE(m.title, QString("Error"));
        QCOMPARE(m.style, int(kMsgCritical));
    }
    QTest::mouseClick(w.Picture19, Qt::LeftButton); // "Berechnen"
    QCOMPARE(w.output(0)->text(), ix);
}

QTEST_MAIN(ProfilePasteTest)
#include "paste_test.moc"
