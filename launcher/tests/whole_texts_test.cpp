// Every text of the launcher and the torsion window is shown whole and legible: the torsion window
// of every case computed with a large power, filled with the widest number forms (drawn rounded
// where even 8 px is too wide, read whole) and typed into by the user, the shear-modulus list and
// the launcher itself. With KOVALT_SNAPSHOT_DIR set, the filled windows are saved as PNG.
#include "common/testing/cut_texts.h"
#include "common/testing/fake_services.h"
#include "common/testing/snapshot.h"
#include "common/testing/widest_values.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "launcher/ui/form1.h"
#include "launcher/ui/form5.h"
#include "launcher/ui/form7.h"

#include <QListWidget>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::launcher;
using namespace kovalt::testing;

namespace {
constexpr int kRows = 8;
} // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void launcher();
    void largePowerComputed();
    void widestFormsInEveryCase_data();
    void widestFormsInEveryCase();
    void typedIntoEveryCase_data();
    void typedIntoEveryCase();
    void shearModulusList();

  private:
    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<FakeServices> fake_;
    std::unique_ptr<Form5> launcher_;
    QPointer<Form1> w_;
};

void WholeTextsTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    folder_->copyFromBuild({"librundal.so"});
    fake_ = std::make_unique<FakeServices>();
    launcher_ = std::make_unique<Form5>();
    launcher_->show();
    QTest::mouseClick(launcher_->Picture3, Qt::LeftButton);
    w_ = launcher_->torsionWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w_.data());
}

void WholeTextsTest::cleanup() {
    delete w_;
    launcher_.reset();
    fake_.reset();
    folder_.reset();
}

void WholeTextsTest::launcher() {
    SaveSnapshot(launcher_.get(), "launcher_Form5");
    ExpectNoCutTexts(launcher_.get());
}

void WholeTextsTest::largePowerComputed() {
    // 98765432109876 W at 1/min: the widest torque the window computes from what a user types.
    QTest::keyClicks(w_->feld(0), "98765432109876");
    QTest::keyClicks(w_->feld(1), "1");
    QTest::mouseClick(w_->p1, Qt::LeftButton);
    const QString torque = w_->feld(2)->text();
    QVERIFY(!torque.isEmpty());
    DropFocus();
    SaveSnapshot(w_, "launcher_torsion_large_power");
    ExpectNoCutTexts(w_);
    QCOMPARE(w_->feld(2)->text(), torque);
}

void WholeTextsTest::widestFormsInEveryCase_data() {
    QTest::addColumn<int>("torsionCase");
    QTest::addColumn<QString>("result");
    for (int c = 1; c <= 5; ++c) {
        QTest::addRow("case %d, exponent form", c) << c << kWidestResult;
        QTest::addRow("case %d, 15 digits", c) << c << kWidestDigits;
    }
}

void WholeTextsTest::widestFormsInEveryCase() {
    QFETCH(int, torsionCase);
    QFETCH(QString, result);
    QTest::mouseClick(w_->b(torsionCase), Qt::LeftButton);
    for (int row = 0; row < kRows; ++row)
        if (w_->rows().isShown(row))
            w_->feld(row)->setText(w_->feld(row)->isEnabled() ? kWidestTyped : result);
    DropFocus();
    if (result == kWidestResult)
        SaveSnapshot(w_, QStringLiteral("launcher_torsion_case%1_widest").arg(torsionCase));
    ExpectNoCutTexts(w_);
    for (int row = 0; row < kRows; ++row)
        if (w_->rows().isShown(row))
            QCOMPARE(w_->feld(row)->text(), w_->feld(row)->isEnabled() ? kWidestTyped : result);
    QCOMPARE(ValuesShownAs(w_, ShownForm::Rounded), 0); // the boxes hold the widest forms whole
}

void WholeTextsTest::typedIntoEveryCase_data() {
    QTest::addColumn<int>("torsionCase");
    QTest::addColumn<QString>("typed");
    for (int c = 1; c <= 5; ++c) {
        QTest::addRow("case %d, 15 digits", c) << c << kWidestTypedDigits15;
        QTest::addRow("case %d, 20 digits", c) << c << kWidestTypedDigits20;
    }
}

void WholeTextsTest::typedIntoEveryCase() {
    QFETCH(int, torsionCase);
    QFETCH(QString, typed);
    QTest::mouseClick(w_->b(torsionCase), Qt::LeftButton);
    TypeIntoEveryBox(w_, typed);
    DropFocus();
    if (typed == kWidestTypedDigits20)
        SaveSnapshot(w_, QStringLiteral("launcher_torsion_case%1_typed").arg(torsionCase));
    ExpectNoCutTexts(w_);
    QCOMPARE(BoxesNotHolding(w_, QString(), typed), QStringList());
}

void WholeTextsTest::shearModulusList() {
    QTest::mouseClick(w_->b(2), Qt::LeftButton);
    QTest::mouseClick(w_->p8, Qt::LeftButton);
    QPointer<Form7> list = w_->shearModulusList();
    QVERIFY(list);
    QTRY_VERIFY(list->Liste1->count() > 0);
    const int rowHeight = list->Liste1->sizeHintForRow(0);
    QCOMPARE(list->Liste1->viewport()->height() % rowHeight, 0); // whole rows only
    SaveSnapshot(list, "launcher_Form7");
    ExpectNoCutTexts(list);
    list->close();
}

QTEST_MAIN(WholeTextsTest)
#include "whole_texts_test.moc"
