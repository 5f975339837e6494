// Every text of zwilar's windows is shown whole: the main window with the widest values in every
// field, the results window computed on a heavy beam and filled with the widest number forms, its
// captions clear of the cells beside them. With KOVALT_SNAPSHOT_DIR set, the filled windows are
// saved as PNG.
#include "results_test_support.h"

#include "common/testing/cut_texts.h"
#include "common/testing/snapshot.h"
#include "common/testing/widest_values.h"
#include "common/ui/numeric_edit.h"

#include <QtTest>

using namespace kovalt;
using namespace kovalt::zwilar;
using namespace kovalt::zwilar::testing;
using namespace kovalt::testing;

namespace {

/// A heavy beam: 12 m, 2000 kN/m over its length and 5000 kN in the middle, on a soft section.
AxisInput heavyBeam(int axis) {
    AxisInput in;
    in.axis = axis;
    in.length = 12000;
    in.momentOfInertia = 0.5;
    in.supports = {12000, 0};
    in.lineLoads = {{2000, 2000, 12000, 0}};
    in.pointLoads = {{5000000, 6000}};
    return in;
}
} // namespace

class WholeTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void mainWindow_data();
    void mainWindow();
    void resultsWindow_data();
    void resultsWindow();
};

void WholeTextsTest::mainWindow_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("widest typed value") << kWidestTyped;
    QTest::newRow("15 digits loaded from a file") << kWidestDigits;
    QTest::newRow("exponent form loaded from a file") << kWidestResult;
}

void WholeTextsTest::mainWindow() {
    QFETCH(QString, text);
    Program p;
    for (NumericEdit* field : p.main().eingabe)
        if (field) field->setText(text);
    DropFocus();
    if (text == kWidestResult) SaveSnapshot(&p.main(), "zwilar_form14_widest");
    ExpectNoCutTexts(&p.main());
}

void WholeTextsTest::resultsWindow_data() {
    QTest::addColumn<QString>("fill"); // "computed", or the text put into every cell
    QTest::newRow("heavy beam computed") << "computed";
    QTest::newRow("exponent form in every cell") << kWidestResult;
    QTest::newRow("15 digits in every cell") << kWidestDigits;
}

void WholeTextsTest::resultsWindow() {
    QFETCH(QString, fill);
    ResultsProgram r;
    QVERIFY(r.solve(heavyBeam(0)));
    QVERIFY(r.solve(heavyBeam(1)));
    Form1* f = r.open();
    QVERIFY(f);
    if (fill != "computed")
        for (QLineEdit* cell : f->Lagerkraft)
            if (cell) cell->setText(fill);
    DropFocus();
    SaveSnapshot(f, fill == "computed" ? "zwilar_Form1_heavy" : "zwilar_Form1_widest");
    ExpectNoCutTexts(f);
}

QTEST_MAIN(WholeTextsTest)
#include "whole_texts_test.moc"
