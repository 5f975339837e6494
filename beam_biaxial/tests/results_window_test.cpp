// zwilar's results window on the files of the real librundal: the worked beam, the resultant at
// the slider, the slider's ends and the cursor line in the pictures, both views, beams without
// E·I, read failures and the close box that bring back the input, and one reading per
// calculation. Set KOVALT_SNAPSHOT_DIR to keep pictures of both views.
#include "results_test_support.h"

#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <cmath>

using namespace kovalt;
using namespace kovalt::zwilar;
using namespace kovalt::zwilar::testing;

class ResultsWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void workedBeamOfTheHelpText();
    void resultantAtTheSliderOfTwoAxes();
    void sliderEndsPlaceTheCursorLine();
    void switchingViewsLeavesOneCursorLine();
    void withoutStiffnessTheDeflectionViewIsClosed();
    void loadedAxisWithoutStiffnessShowsDashes();
    void readFailuresBringBackTheInput_data();
    void readFailuresBringBackTheInput();
    void closeBoxActsAsAbbrechen();
    void resultsAreReadOncePerCalculation();
};

namespace {

const QColor kCursorOnWhite(63, 63, 63);  // light grey drawn exclusive-or on white
constexpr double kBelowTheFrames = 127;   // a row of the curve pictures that only the cursor crosses
constexpr double kBelowTheResultant = 75; // the same row of "fr", whose units run from -10 to 80

/// The pixel columns of the picture's row at user y that are not white.
QList<int> markedColumns(const PictureBox* picture, double y) {
    const QImage image = picture->image();
    const int row = qRound(picture->toPixel(0, y).y());
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, row) != Qt::white) columns << x;
    return columns;
}

int column(const PictureBox* picture, double x) {
    return qRound(picture->toPixel(x, 0).x());
}

int redPixels(const PictureBox* picture) {
    return countPixels(picture, QColor(255, 0, 0));
}

/// A second axis: 3 kN at 400 mm on the same two supports.
AxisInput secondAxis() {
    AxisInput in = workedBeam(1);
    in.momentOfInertia = 40;
    in.lineLoads.clear();
    in.pointLoads = {{3000, 400}};
    return in;
}

} // namespace

void ResultsWindowTest::workedBeamOfTheHelpText() {
    ResultsProgram p;
    QVERIFY(p.solve(workedBeam()));
    Form1* f = p.open();
    QVERIFY(f);
    QCOMPARE(p.cell(0), " 2.2");
    QCOMPARE(p.cell(3), " 4.4");
    for (int c : {1, 4, 6, 7, 9, 10})
        QCOMPARE(p.cell(c), kNoSupportValue);
    QVERIFY(std::fabs(p.cell(17).toDouble() - 1016.14) < 0.01);
    QVERIFY(std::fabs(p.cell(16).toDouble() - 507.6) < 0.5);
    QVERIFY(std::fabs(p.cell(25).toDouble() - 3.7483) < 0.0002);
    QCOMPARE(p.cell(25), p.cell(27));
    QVERIFY(std::fabs(p.cell(24).toDouble() - 576.8) < 0.5);
    QCOMPARE(p.cell(12), " 0");
    QVERIFY(p.input.form14.isHidden());
    QCOMPARE(p.input.sketchesDrawn, 1);
    QVERIFY(redPixels(f->mby) > 0);
    QCOMPARE(redPixels(f->mbx), 0);
    for (const std::string& name : rundal::SolverWorkFiles())
        QVERIFY(!FileExists(ResolveInFolder(p.folder.path().toStdString(), name)));
    SaveSnapshot(f, "zwilar_form1_moments");
    f->Command6->click();
    f->HScroll1->setValue(520);
    SaveSnapshot(f, "zwilar_form1_deflections");
}

void ResultsWindowTest::resultantAtTheSliderOfTwoAxes() {
    ResultsProgram p;
    QVERIFY(p.solve(workedBeam()));
    QVERIFY(p.solve(secondAxis()));
    Form1* f = p.open();
    QVERIFY(f);
    f->Command6->click();
    f->HScroll1->setValue(650);
    const double fy = p.cell(14).toDouble(), fx = p.cell(13).toDouble(), fr = p.cell(15).toDouble();
    QVERIFY(fy > 0 && fx > 0);
    QVERIFY2(std::fabs(fr - std::hypot(fx, fy)) < 1e-4, qPrintable(p.cell(15)));
    QVERIFY(redPixels(f->fr) > 0);
}

void ResultsWindowTest::sliderEndsPlaceTheCursorLine() {
    ResultsProgram p;
    QVERIFY(p.solve(workedBeam()));
    Form1* f = p.open();
    QVERIFY(f);
    QCOMPARE(f->HScroll1->value(), 1000);
    QCOMPARE(p.cell(12), " 0");
    QCOMPARE(f->cursorX(), 570.0);
    for (PictureBox* picture : {f->mby, f->mbx, f->fy, f->fx})
        QCOMPARE(markedColumns(picture, kBelowTheFrames), QList<int>{column(picture, 570)});
    f->HScroll1->setValue(0);
    QCOMPARE(p.cell(12), " 1200");
    QCOMPARE(f->cursorX(), 70.0);
    QCOMPARE(markedColumns(f->mby, kBelowTheFrames), QList<int>{column(f->mby, 70)});
    const QPointF at = f->Bild1->toPixel(70, 200);
    QCOMPARE(f->Bild1->image().pixelColor(at.toPoint()), kCursorOnWhite);
    QCOMPARE(f->HScroll1->singleStep(), 1);
    QCOMPARE(f->HScroll1->pageStep(), 100);
}

void ResultsWindowTest::switchingViewsLeavesOneCursorLine() {
    ResultsProgram p;
    QVERIFY(p.solve(workedBeam()));
    Form1* f = p.open();
    QVERIFY(f);
    f->HScroll1->setValue(400);
    const QList<int> before = markedColumns(f->fy, kBelowTheFrames);
    QCOMPARE(before.size(), 1);
    f->Command6->click();
    QVERIFY(!f->fy->isHidden() && f->mby->isHidden() && f->index->isHidden());
    QVERIFY(!f->Lagerkraft[15]->isHidden());
    f->Command1->click();
    QVERIFY(f->fy->isHidden() && !f->mby->isHidden() && !f->index->isHidden());
    for (PictureBox* picture : {f->mby, f->fy})
        QCOMPARE(markedColumns(picture, kBelowTheFrames), before);
    QCOMPARE(markedColumns(f->fr, kBelowTheResultant), before);
}

void ResultsWindowTest::withoutStiffnessTheDeflectionViewIsClosed() {
    ResultsProgram p;
    AxisInput x = workedBeam(), y = secondAxis();
    x.elasticModulus = y.elasticModulus = 0;
    QVERIFY(p.solve(x));
    QVERIFY(p.solve(y));
    Form1* f = p.open();
    QVERIFY(f);
    QVERIFY(!f->Command6->isEnabled());
    for (int c = 24; c <= 27; ++c)
        QCOMPARE(p.cell(c), kNoDeflectionValue);
    QCOMPARE(p.cell(3), " 4.4"); // forces and moments do not depend on E·I
    QVERIFY(redPixels(f->mby) > 0);
    for (PictureBox* picture : {f->fy, f->fx, f->fr})
        QCOMPARE(redPixels(picture), 0);
}

void ResultsWindowTest::loadedAxisWithoutStiffnessShowsDashes() {
    ResultsProgram p;
    AxisInput x = workedBeam();
    x.momentOfInertia = 0;
    QVERIFY(p.solve(x));
    QVERIFY(p.solve(secondAxis()));
    Form1* f = p.open();
    QVERIFY(f);
    QVERIFY(f->Command6->isEnabled());
    QCOMPARE(p.cell(25), kNoDeflectionValue);
    QCOMPARE(p.cell(27), kNoDeflectionValue);
    QVERIFY(p.cell(26).toDouble() > 0);
    f->Command6->click();
    f->HScroll1->setValue(500);
    QCOMPARE(p.cell(14), kNoDeflectionValue);
    QCOMPARE(p.cell(15), kNoDeflectionValue);
    QVERIFY(p.cell(13).toDouble() > 0);
    QCOMPARE(redPixels(f->fy), 0);
    QCOMPARE(redPixels(f->fr), 0);
    QVERIFY(redPixels(f->fx) > 0);
}

void ResultsWindowTest::readFailuresBringBackTheInput_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("keepBytes");
    QTest::newRow("support forces of the y axis missing") << "lager1.tmp" << -1;
    QTest::newRow("moment file one record short") << "mb0.tmp" << 16 * 10000;
    QTest::newRow("deflection file of an axis with E·I empty") << "biege1.tmp" << 0;
}

void ResultsWindowTest::readFailuresBringBackTheInput() {
    QFETCH(QString, file);
    QFETCH(int, keepBytes);
    ResultsProgram p;
    QVERIFY(p.solve(workedBeam()));
    QVERIFY(p.solve(secondAxis()));
    if (keepBytes < 0)
        QVERIFY(QFile::remove(p.folder.file(file)));
    else
        QVERIFY(QFile::resize(p.folder.file(file), keepBytes));
    p.module.ShowResults();
    QVERIFY(QTest::qWaitFor([&] { return !p.fake.messages.isEmpty(); }, 2000));
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.fake.messages[0].text, QString(kBiaxialResultsMessage));
    QCOMPARE(p.fake.messages[0].title, "Error:");
    QCOMPARE(p.fake.messages[0].style, 0);
    QVERIFY(!p.module.form1());
    QVERIFY(!p.input.form14.isHidden());
    QVERIFY(QFile::exists(p.folder.file("lager0.tmp")));
}

void ResultsWindowTest::closeBoxActsAsAbbrechen() {
    ResultsProgram p;
    QVERIFY(p.solve(workedBeam()));
    Form1* f = p.open();
    QVERIFY(f);
    QVERIFY(!f->close());
    QVERIFY(!p.input.form14.isHidden());
    QVERIFY(!p.module.form1());
    QVERIFY(f->isHidden());
    QVERIFY(p.fake.messages.isEmpty());
}

void ResultsWindowTest::resultsAreReadOncePerCalculation() {
    ResultsProgram p;
    QVERIFY(p.solve(workedBeam()));
    Form1* f = p.open();
    QVERIFY(f);
    const QString moment = p.cell(17);
    clickPicture(f->Picture14); // the print question, answered No
    QCOMPARE(p.fake.unansweredQuestions, 1);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    QCOMPARE(p.fake.messages.size(), 1); // no read of the deleted files, so no failure message
    QCOMPARE(p.cell(17), moment);
    QCOMPARE(p.input.sketchesDrawn, 1);
    QVERIFY(p.module.form1());
}

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
