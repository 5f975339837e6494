// Every text of sektrum's windows is shown whole and legible, filled with the widest values the
// program makes: the profile window computed with the largest profiles an engineer types and with
// the widest number forms in every shown box, and typed into every input; results too wide even at
// 8 px drawn rounded while the page's job and the stress windows take them over whole; the message
// of a dimension error drawn shortened with its whole text at hand; the four stress windows and the
// information window. With KOVALT_SNAPSHOT_DIR set, the filled windows are saved as PNG.
#include "profile_window_fixture.h"

#include "common/testing/cut_texts.h"
#include "common/testing/fake_services.h"
#include "common/testing/snapshot.h"
#include "common/testing/widest_values.h"
#include "common/testing/window_checks.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "sections/ui/form1.h"
#include "sections/ui/form3.h"
#include "sections/ui/stress_window.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::sektrum;
using namespace kovalt::testing;

// A fresh ProfileWindowFixture per test function keeps the windows, the fake messages and the fake
// folder from one test out of the next.
class WholeTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void computedProfiles_data();
    void computedProfiles();
    void widestFormsInEveryBox_data();
    void widestFormsInEveryBox();
    void typedIntoEveryInput_data();
    void typedIntoEveryInput();
    void hugeResultsAreDrawnRoundedAndReadWhole();
    void aDimensionErrorIsDrawnShortened();
    void stressWindows();
    void infoWindow();

  private:
    void compute(int profile, const QStringList& inputs);
    std::unique_ptr<ProfileWindowFixture> p_;
};

void WholeTextsTest::init() {
    p_ = std::make_unique<ProfileWindowFixture>();
}

void WholeTextsTest::cleanup() {
    p_.reset();
}

// Same steps as a profile computation, then DropFocus, so that no box holds the focus when texts
// are checked or saved.
void WholeTextsTest::compute(int profile, const QStringList& inputs) {
    QTest::mouseClick(p_->window->Pic(profile), Qt::LeftButton);
    for (int i = 0; i < inputs.size(); ++i)
        QTest::keyClicks(p_->window->sinput(i), inputs[i]);
    QTest::mouseClick(p_->window->Picture19, Qt::LeftButton);
    DropFocus();
}

// An empty shownValue skips the search for a shown value and leaves only the cut-text check. For
// the first row, the flanges are (300-278.6)/2 = 10.7 thick, and Ix = (150·300³ − 142.9·278.6³)/12
// ≈ 79 989 869 mm⁴. Divided by 10⁴ this is 7998.9869, four integer digits.
void WholeTextsTest::computedProfiles_data() {
    QTest::addColumn<int>("profile");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("shownValue"); // a value the window must show (empty: none checked)
    QTest::newRow("I 150/300/7.1/278.6: Ix of four integer digits")
        << 10 << QStringList{"150", "300", "7.1", "278.6"} << " 7998.9869";
    QTest::newRow("circle D 2000") << 1 << QStringList{"2000"} << "";
    QTest::newRow("pipe 1016x16") << 2 << QStringList{"1016", "984"} << "";
    QTest::newRow("ellipse 2000/1000") << 3 << QStringList{"2000", "1000"} << "";
    QTest::newRow("rectangle 400x1000") << 4 << QStringList{"400", "1000"} << "";
    QTest::newRow("trapezoid 1000/800/1000") << 5 << QStringList{"1000", "800", "1000"} << "";
    QTest::newRow("triangle 1000/1000") << 6 << QStringList{"1000", "1000"} << "";
    QTest::newRow("hexagon 1000") << 7 << QStringList{"1000"} << "";
    QTest::newRow("octagon 1000") << 8 << QStringList{"1000"} << "";
    QTest::newRow("hollow rectangle 400/200/16") << 9 << QStringList{"400", "200", "16"} << "";
    QTest::newRow("I 300/900/16/850") << 10 << QStringList{"300", "900", "16", "850"} << "";
    QTest::newRow("U 100/400/14/360") << 11 << QStringList{"100", "400", "14", "360"} << "";
    QTest::newRow("Z 300/900/16/25") << 12 << QStringList{"300", "900", "16", "25"} << "";
    QTest::newRow("cross 900/900/25/25") << 13 << QStringList{"900", "900", "25", "25"} << "";
    QTest::newRow("T 900/900/25/25") << 14 << QStringList{"900", "900", "25", "25"} << "";
    QTest::newRow("L 200x20") << 15 << QStringList{"200", "200", "20", "20"} << "";
}

// The value may sit in any of the 16 result rows, so every shown row is searched.
void WholeTextsTest::computedProfiles() {
    QFETCH(int, profile);
    QFETCH(QStringList, inputs);
    QFETCH(QString, shownValue);
    compute(profile, inputs);
    if (!shownValue.isEmpty()) {
        bool found = false;
        for (int i = 0; i < 16; ++i)
            found = found || (p_->window->resultShown(i) && p_->window->output(i)->text() == shownValue);
        QVERIFY(found);
    }
    if (!shownValue.isEmpty()) SaveSnapshot(p_->window.get(), "sektrum_Form1_Ix_7998");
    SaveSnapshot(p_->window.get(), QStringLiteral("sektrum_Form1_profile%1").arg(profile));
    ExpectNoCutTexts(p_->window.get());
}

// Each of the 15 profiles is tried twice, once with the exponent-form widest result and once with
// the 15-digit one.
void WholeTextsTest::widestFormsInEveryBox_data() {
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("result");
    for (int profile = 1; profile <= 15; ++profile) {
        QTest::addRow("profile %d, exponent form", profile) << profile << kWidestResult;
        QTest::addRow("profile %d, 15 digits", profile) << profile << kWidestDigits;
    }
}

// Only the visible inputs are typed into, since hidden boxes belong to other profiles. At least
// one value must be drawn rounded, while the final loop shows that each box still holds the whole
// text it was given.
void WholeTextsTest::widestFormsInEveryBox() {
    QFETCH(int, profile);
    QFETCH(QString, result);
    QTest::mouseClick(p_->window->Pic(profile), Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        if (p_->window->sinput(i)->isVisibleTo(p_->window.get()))
            QTest::keyClicks(p_->window->sinput(i), kWidestTyped);
    for (int i = 0; i < 16; ++i)
        if (p_->window->resultShown(i)) p_->window->output(i)->setText(result);
    DropFocus();
    if (profile == 15 && result == kWidestResult) SaveSnapshot(p_->window.get(), "sektrum_Form1_widest");
    ExpectNoCutTexts(p_->window.get());
    QVERIFY(ValuesShownAs(p_->window.get(), ShownForm::Rounded) > 0);
    for (int i = 0; i < 16; ++i)
        if (p_->window->resultShown(i)) QCOMPARE(p_->window->output(i)->text(), result);
}

void WholeTextsTest::typedIntoEveryInput_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("15 digits") << kWidestTypedDigits15;
    QTest::newRow("20 digits") << kWidestTypedDigits20;
}

// BoxesNotHolding returning an empty list means every box holds the typed text whole. At least one
// box must draw it in the Start form.
void WholeTextsTest::typedIntoEveryInput() {
    QFETCH(QString, typed);
    // The I-profile: "B" and "H" with their 14 digits.
    QTest::mouseClick(p_->window->Pic(10), Qt::LeftButton);
    TypeIntoEveryBox(p_->window.get(), typed);
    DropFocus();
    if (typed == kWidestTypedDigits20) SaveSnapshot(p_->window.get(), "sektrum_Form1_typed");
    ExpectNoCutTexts(p_->window.get());
    QCOMPARE(BoxesNotHolding(p_->window.get(), QString(), typed), QStringList());
    QVERIFY(ValuesShownAs(p_->window.get(), ShownForm::Start) > 0);
}

// A circle of D 99999999999999 makes results over 15 characters long, so they are drawn rounded.
// The page's job written by Picture20 must still carry the whole texts from its fifth line on, and
// the torsion window's Command1 must copy Wt exactly as the profile window holds it.
void WholeTextsTest::hugeResultsAreDrawnRoundedAndReadWhole() {
    p_->folder->addExecutable("pravel");
    compute(1, {"99999999999999"}); // a circle of D = 1E+14 mm
    QVERIFY(ValuesShownAs(p_->window.get(), ShownForm::Rounded) > 0);
    SaveSnapshot(p_->window.get(), "sektrum_Form1_huge");
    ExpectNoCutTexts(p_->window.get());
    QStringList shown; // every result as the window holds it, whole
    for (int i = 0; i < 16; ++i)
        if (p_->window->resultShown(i)) shown << p_->window->output(i)->text();
    QVERIFY(shown.first().size() > 15);
    // The page's job reads the whole values.
    p_->fake->answerNext(kAnswerYes);
    QTest::mouseClick(p_->window->Picture20, Qt::LeftButton);
    const QStringList job = FileLines(p_->folder->file("rtfdat.dt"));
    QCOMPARE(job.mid(4, shown.size()), shown);
    // The torsion window takes Wt over as the profile window holds it.
    p_->window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), p_->window.get());
    p_->window->Torsion->trigger();
    StressWindow* s = p_->window->stressWindow();
    QVERIFY(s);
    QTRY_COMPARE(QApplication::activeWindow(), s);
    s->Command1->click();
    int wt = -1;
    for (int i = 0; i < 16; ++i)
        if (p_->window->resultShown(i) && p_->window->Bezeichner(i)->text() == "Wt:") wt = i;
    QVERIFY(wt >= 0);
    QCOMPARE(s->feld(1)->text(), p_->window->output(wt)->text());
    DropFocus();
    SaveSnapshot(s, "sektrum_form14_huge");
    ExpectNoCutTexts(s);
}

// With these inputs the kf row shows the dimension error text. It is drawn in the Shortened form,
// and its tooltip carries the whole text.
void WholeTextsTest::aDimensionErrorIsDrawnShortened() {
    compute(10, {"100", "200", "190", "180"}); // a web thicker than it is high
    int kf = -1;
    for (int i = 0; i < 16; ++i)
        if (p_->window->resultShown(i) && p_->window->Bezeichner(i)->text() == "kf:") kf = i;
    QVERIFY(kf >= 0);
    NumericEdit* box = p_->window->output(kf);
    QCOMPARE(box->text(), QString("Error: Abmaßfehler"));
    QCOMPARE(FitterOf(box)->shownForm(), ShownForm::Shortened);
    QCOMPARE(box->toolTip(), box->text());
    SaveSnapshot(p_->window.get(), "sektrum_Form1_dimension_error");
    ExpectNoCutTexts(p_->window.get());
}

// The L is computed first so that every window has section values behind it. Activating the
// profile window before each trigger closes the previous stress window, and n walks the snapshot
// names in the same order as the four entries.
void WholeTextsTest::stressWindows() {
    compute(15, {"200", "200", "20", "20"});
    const char* names[] = {"Form2", "form12", "form13", "form14"};
    int n = 0;
    for (QAction* entry : {p_->window->zug, p_->window->druck, p_->window->biegung, p_->window->Torsion}) {
        p_->window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), p_->window.get());
        entry->trigger();
        StressWindow* s = p_->window->stressWindow();
        QVERIFY(s);
        QTRY_COMPARE(QApplication::activeWindow(), s);
        QTest::keyClicks(s->feld(0), kWidestTyped);
        s->feld(1)->setText(kWidestResult); // taken over from the profile window
        s->feld(3)->setText(kWidestResult);
        DropFocus();
        SaveSnapshot(s, QStringLiteral("sektrum_%1_widest").arg(names[n++]));
        ExpectNoCutTexts(s);
    }
}

// Picture18 opens the information window, which is created on its first opening.
void WholeTextsTest::infoWindow() {
    QTest::mouseClick(p_->window->Picture18, Qt::LeftButton);
    QVERIFY(p_->window->infoWindow());
    SaveSnapshot(p_->window->infoWindow(), "sektrum_Form3");
    ExpectNoCutTexts(p_->window->infoWindow());
}

QTEST_MAIN(WholeTextsTest)
#include "whole_texts_test.moc"
