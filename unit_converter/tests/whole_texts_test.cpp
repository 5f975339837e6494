// Every text of the unit converter is shown whole and legible: every quantity converted from the
// widest value a user types in each of its units (the converted values read whole however they are
// drawn), every row filled with the widest number forms, 20 digits typed, and the info window. With
// KOVALT_SNAPSHOT_DIR set, the filled windows are saved as PNG.
#include "common/testing/cut_texts.h"
#include "common/testing/fake_services.h"
#include "common/testing/snapshot.h"
#include "common/testing/widest_values.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "unit_converter/ui/form1.h"
#include "unit_converter/ui/form2.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::converter;
using namespace kovalt::testing;

namespace {
const QStringList kQuantities = {"long",  "AR",    "vol",    "dichte", "mas", "druck", "ges",
                                 "leist", "kraft", "moment", "tr",     "wid", "msp"};
} // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void everyQuantity_data();
    void everyQuantity();
    void infoWindow();

  private:
    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<FakeServices> fake_;
    std::unique_ptr<Form1> w_;
};

void WholeTextsTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    folder_->copyFromBuild({kWirbo});
    fake_ = std::make_unique<FakeServices>();
    w_ = std::make_unique<Form1>();
    w_->show();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
}

void WholeTextsTest::cleanup() {
    w_.reset();
    fake_.reset();
    folder_.reset();
}

void WholeTextsTest::everyQuantity_data() {
    QTest::addColumn<QString>("control");
    for (const QString& control : kQuantities)
        QTest::newRow(qPrintable(control)) << control;
}

void WholeTextsTest::everyQuantity() {
    QFETCH(QString, control);
    w_->menuEntry(control)->click();
    for (int row = 0; row < kUnitRows; ++row) {
        if (!w_->inp[row]->isVisibleTo(w_.get())) continue;
        // The widest value typed in this unit, converted into every other.
        w_->inp[row]->clear();
        QTest::keyClicks(w_->inp[row], "-98765432109876");
        w_->ein[row]->click();
        QStringList converted;
        for (int other = 0; other < kUnitRows; ++other)
            converted << w_->inp[other]->text();
        DropFocus();
        ExpectNoCutTexts(w_.get());
        for (int other = 0; other < kUnitRows; ++other)
            QCOMPARE(w_->inp[other]->text(), converted[other]);
        if (QTest::currentTestFailed()) return;
    }
    TypeIntoEveryBox(w_.get(), kWidestTypedDigits20);
    DropFocus();
    ExpectNoCutTexts(w_.get());
    QCOMPARE(BoxesNotHolding(w_.get(), QString(), kWidestTypedDigits20), QStringList());
    for (const QString& text : {kWidestResult, kWidestDigits}) {
        for (int row = 0; row < kUnitRows; ++row)
            if (w_->inp[row]->isVisibleTo(w_.get())) w_->inp[row]->setText(text);
        DropFocus();
        if (text == kWidestResult) SaveSnapshot(w_.get(), "converter_" + control + "_widest");
        ExpectNoCutTexts(w_.get());
    }
}

void WholeTextsTest::infoWindow() {
    w_->Command1->click();
    QVERIFY(w_->infoWindow());
    SaveSnapshot(w_->infoWindow(), "converter_Form2");
    ExpectNoCutTexts(w_->infoWindow());
}

QTEST_MAIN(WholeTextsTest)
#include "whole_texts_test.moc"
