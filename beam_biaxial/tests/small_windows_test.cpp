// zwilar's force decomposition and list of elastic moduli, opened from the main window: both
// components handed over into the point loads of their axes, the messages, the clearing on every
// closing while the window stays loaded, its own message boxes that leave it as it is, and the
// pick of a modulus. Set KOVALT_SNAPSHOT_DIR to keep pictures of both windows.
#include "window_test_support.h"

#include "beam_biaxial/ui/form3.h"
#include "beam_biaxial/ui/results_side.h"

#include "beam_common/ui/elastic_moduli_list.h"
#include "common/testing/posted_events.h"
#include "common/ui/outside_library.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zwilar;
using namespace kovalt::zwilar::testing;

class SmallWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void bothComponentsGoIntoTheirAxes();
    void zeroComponentsAndAFullTableAreRefused();
    void ownMessageBoxesLeaveTheDecompositionAsItIs();
    void everyClosingClearsTheDecomposition();
    void pickedModulusGoesIntoTheEField();
};

namespace {

/// The program with librundal for the rounding, and the decomposition opened by "F zerlegen".
Form3* openDecomposition(Program& p) {
    p.folder.copyFromBuild({kRundal});
    p.main().Command4->click();
    Form3* f = LoadedForm3(p.module);
    if (f && !QTest::qWaitForWindowActive(f)) return nullptr;
    return f;
}

void decompose(Form3* f, const QString& force, const QString& angle) {
    typeInto(f->fi[0], force);
    typeInto(f->fi[1], angle);
    f->Befehl3->click();
}

} // namespace

void SmallWindowsTest::bothComponentsGoIntoTheirAxes() {
    Program p;
    Form3* f = openDecomposition(p);
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), "Einzelkraft zerlegen");
    QCOMPARE(f->fyt->text(), "Fy: ..");
    decompose(f, "100", "30");
    QCOMPARE(f->fyt->text(), "Fy:  50");
    QCOMPARE(f->fxt->text(), "Fx:  86.6025");
    SaveSnapshot(f, "zwilar_form3");
    for (int round = 0; round < 2; ++round) {
        f->Befehl4->click();
        f->Command1->click();
    }
    QCOMPARE(p.field(ForceField(Axis::X, 0))->text(), " 50");
    QCOMPARE(p.field(ForceField(Axis::X, 1))->text(), " 50");
    QCOMPARE(p.field(ForceField(Axis::Y, 0))->text(), " 86.6025");
    QCOMPARE(p.field(ForceField(Axis::Y, 1))->text(), " 86.6025");
    QVERIFY(p.field(PointDistField(Axis::X, 0))->text().isEmpty()); // the distance is not touched
    QVERIFY(p.fake.messages.isEmpty());
    QVERIFY(f->isVisible());
}

void SmallWindowsTest::zeroComponentsAndAFullTableAreRefused() {
    Program p;
    for (int k = 0; k < kPointLoadRows; ++k)
        p.field(ForceField(Axis::X, k))->setText(QString::number(k + 1));
    Form3* f = openDecomposition(p);
    QVERIFY(f);
    decompose(f, "100", "0");
    f->Befehl4->click();
    QCOMPARE(messages(p.fake), QStringList{"Kein Eintrag: Fy=0|Kräfte|0"});
    f->Command1->click();
    QCOMPARE(p.field(ForceField(Axis::Y, 0))->text(), " 100");
    decompose(f, "100", "90");
    f->Command1->click();
    decompose(f, "100", "45");
    f->Befehl4->click();
    QCOMPARE(messages(p.fake).mid(1),
             (QStringList{"Kein Eintrag: Fx=0|Kräfte|0", "Tabelle voll !|Kräfte|0"}));
    QCOMPARE(p.field(ForceField(Axis::X, 5))->text(), "6");
}

void SmallWindowsTest::ownMessageBoxesLeaveTheDecompositionAsItIs() {
    Program p;
    Form3* f = openDecomposition(p);
    QVERIFY(f);
    decompose(f, "100", "30");
    decompose(f, "0", "30");
    QCOMPARE(messages(p.fake), QStringList{"Berechnung nicht möglich F=0|Abbruch|0"});
    // A real message box of the window takes the activation and gives it back.
    QPointer<QMessageBox> own =
        new QMessageBox(QMessageBox::NoIcon, "Kräfte", "Tabelle voll !", QMessageBox::Ok, f);
    own->show();
    // The application has made it the active window, and the window's answer to losing the
    // activation has run.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == own; }));
    QVERIFY(WaitForPostedEvents());
    QVERIFY(f->isVisible());
    delete own;
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    QVERIFY(f->isVisible());
    QCOMPARE(f->fyt->text(), "Fy:  50");
    QCOMPARE(f->fi[0]->text(), "0");
    f->Befehl4->click();
    QCOMPARE(p.field(ForceField(Axis::X, 0))->text(), " 50");
}

void SmallWindowsTest::everyClosingClearsTheDecomposition() {
    Program p;
    QPointer<Form3> f = openDecomposition(p);
    QVERIFY(f);
    // Another window of the program becoming active closes it like "Abbrechen".
    decompose(f, "100", "30");
    {
        const auto other = activateAnotherWindow();
        QTRY_VERIFY(f->isHidden());
    }
    QVERIFY(f);
    QCOMPARE(f->fyt->text(), "Fy:..");
    QVERIFY(f->fi[1]->text().isEmpty());
    p.main().Command4->click();
    QCOMPARE(LoadedForm3(p.module), f.data()); // the same window, loaded once
    f->Befehl4->click();
    f->Command1->click();
    QCOMPARE(messages(p.fake), (QStringList{"Kein Eintrag: Fy=0|Kräfte|0", "Kein Eintrag: Fx=0|Kräfte|0"}));
    decompose(f, "100", "30");
    f->Befehl1->click(); // "Neu"
    QCOMPARE(f->fyt->text(), "Fy:..");
    QVERIFY(f->fi[0]->text().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->fi[0]));
    decompose(f, "100", "30");
    f->Befehl2->click(); // "Abbrechen"
    QVERIFY(f && f->isHidden());
    QCOMPARE(f->fxt->text(), "Fx:..");
}

void SmallWindowsTest::pickedModulusGoesIntoTheEField() {
    Program p;
    p.main().Command2->click();
    QPointer<beam::Form6> list = LoadedForm6(p.module);
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowActive(list));
    QCOMPARE(list->windowTitle(), "Elastizitätsmodule  ");
    QVERIFY(list->Befehl2->toolTip().isEmpty());
    SaveSnapshot(list, "zwilar_form6");
    const QList<QListWidgetItem*> steel = list->Liste1->findItems("Stahl", Qt::MatchStartsWith);
    QVERIFY(!steel.isEmpty());
    list->Liste1->setCurrentItem(steel.first());
    QCOMPARE(p.field(kFieldModulus)->text(), "210 000");
    QVERIFY(list && list->isHidden()); // hidden, not unloaded
    p.main().Command2->click();
    QCOMPARE(LoadedForm6(p.module), list.data());
    QVERIFY(QTest::qWaitForWindowActive(list));
    QCOMPARE(list->Liste1->count(), 46);
}

QTEST_MAIN(SmallWindowsTest)
#include "small_windows_test.moc"
