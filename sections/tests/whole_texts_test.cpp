// Every text of sektrum's windows is shown whole, filled with the widest values the program makes:
// the profile window computed with the largest profiles an engineer types and with the widest
// number forms in every shown box, the four stress windows and the information window. With
// KOVALT_SNAPSHOT_DIR set, the filled windows are saved as PNG.
#include "profile_window_fixture.h"

#include "common/testing/cut_texts.h"
#include "common/testing/snapshot.h"
#include "common/testing/widest_values.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "sections/ui/form1.h"
#include "sections/ui/form3.h"
#include "sections/ui/stress_window.h"

#include <QAction>
#include <QApplication>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::sektrum;
using namespace kovalt::testing;

class WholeTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void computedProfiles_data();
    void computedProfiles();
    void widestFormsInEveryBox_data();
    void widestFormsInEveryBox();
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

void WholeTextsTest::compute(int profile, const QStringList& inputs) {
    QTest::mouseClick(p_->window->Pic(profile), Qt::LeftButton);
    for (int i = 0; i < inputs.size(); ++i)
        QTest::keyClicks(p_->window->sinput(i), inputs[i]);
    QTest::mouseClick(p_->window->Picture19, Qt::LeftButton);
    DropFocus();
}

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

void WholeTextsTest::widestFormsInEveryBox_data() {
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("result");
    for (int profile = 1; profile <= 15; ++profile) {
        QTest::addRow("profile %d, exponent form", profile) << profile << kWidestResult;
        QTest::addRow("profile %d, 15 digits", profile) << profile << kWidestDigits;
    }
}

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
}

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

void WholeTextsTest::infoWindow() {
    QTest::mouseClick(p_->window->Picture18, Qt::LeftButton);
    QVERIFY(p_->window->infoWindow());
    SaveSnapshot(p_->window->infoWindow(), "sektrum_Form3");
    ExpectNoCutTexts(p_->window->infoWindow());
}

QTEST_MAIN(WholeTextsTest)
#include "whole_texts_test.moc"
