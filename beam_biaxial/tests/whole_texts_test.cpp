// Every text of zwilar's windows is shown whole and legible: the main window with the widest values
// in every field, loaded from a file and typed by the user; the results window computed on a heavy
// beam and filled with the widest number forms, drawn rounded where even 8 px is too wide while
// every reader gets the whole value, its captions clear of the cells beside them; the force
// decomposition of the largest force, whose components go whole into the fields; the list of
// moduli. With KOVALT_SNAPSHOT_DIR set, the filled windows are saved as PNG.
#include "results_test_support.h"
#include "window_test_support.h"

#include "beam_biaxial/ui/form3.h"
#include "beam_biaxial/ui/results_side.h"

#include "beam_common/ui/elastic_moduli_list.h"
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
    void decompositionOfTheLargestForce();
    void moduliList();
};

void WholeTextsTest::mainWindow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<ShownForm>("shortened"); // how values too wide even at 8 px are drawn
    QTest::addColumn<bool>("anyShortened");
    QTest::newRow("exponent form loaded from a file") << kWidestResult << false << ShownForm::Rounded << true;
    QTest::newRow("15 digits loaded from a file") << kWidestDigits << false << ShownForm::Rounded << true;
    QTest::newRow("14 characters loaded from a file") << kWidestTyped << false << ShownForm::Rounded << true;
    QTest::newRow("15 digits typed") << kWidestTypedDigits15 << true << ShownForm::Start << true;
    QTest::newRow("20 digits typed") << kWidestTypedDigits20 << true << ShownForm::Start << true;
}

void WholeTextsTest::mainWindow() {
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(ShownForm, shortened);
    QFETCH(bool, anyShortened);
    Program p;
    typed ? TypeIntoEveryBox(&p.main(), text) : SetEveryBox(&p.main(), text);
    DropFocus();
    if (text == kWidestResult) SaveSnapshot(&p.main(), "zwilar_form14_widest");
    if (text == kWidestTypedDigits20) SaveSnapshot(&p.main(), "zwilar_form14_typed");
    ExpectNoCutTexts(&p.main());
    QCOMPARE(BoxesNotHolding(&p.main(), text, text), QStringList());
    QCOMPARE(ValuesShownAs(&p.main(), shortened) > 0, anyShortened);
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
    if (fill != "computed") SetEveryBox(f, fill);
    DropFocus();
    if (fill != kWidestDigits)
        SaveSnapshot(f, fill == "computed" ? "zwilar_Form1_heavy" : "zwilar_Form1_widest");
    ExpectNoCutTexts(f);
    if (fill == "computed") return;
    // Drawn rounded, read whole by the report and every other reader.
    QCOMPARE(BoxesNotHolding(f, fill), QStringList());
    QVERIFY(ValuesShownAs(f, ShownForm::Rounded) > 0);
}

void WholeTextsTest::decompositionOfTheLargestForce() {
    Program p;
    p.folder.copyFromBuild({kRundal});
    p.main().Command4->click();
    Form3* f = LoadedForm3(p.module);
    QVERIFY(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    typeInto(f->fi[0], "999999999999999");
    typeInto(f->fi[1], "45");
    f->Befehl3->click();
    QVERIFY(f->fyt->text().startsWith("Fy: "));
    DropFocus();
    f->grab();
    SaveSnapshot(f, "zwilar_form3_largest");
    ExpectNoCutTexts(f);
    // The components go into the point loads whole, however they are drawn there.
    const QString fy = f->fyt->text().mid(4);
    f->Befehl4->click();
    QCOMPARE(p.field(ForceField(Axis::X, 0))->text(), fy);
    DropFocus();
    ExpectNoCutTexts(&p.main());
}

void WholeTextsTest::moduliList() {
    Program p;
    p.main().Command2->click();
    QPointer<beam::Form6> list = LoadedForm6(p.module);
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowActive(list));
    SaveSnapshot(list, "zwilar_form6");
    ExpectNoCutTexts(list);
}

QTEST_MAIN(WholeTextsTest)
#include "whole_texts_test.moc"
