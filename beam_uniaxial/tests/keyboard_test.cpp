// zazidid used by keyboard alone: Tab reaches the picture buttons of the main window after its
// fields and commands, and those of the result pages; Space and Enter act as a click does, so
// that supports, clamps and loads are entered and the results are read without a mouse.
#include "results_test_support.h"

#include "beam_uniaxial/ui/form12.h"

#include "common/testing/keyboard_walk.h"
#include "common/ui/picture_box.h"

#include <QAccessible>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

namespace {

const QStringList kDefinitions = {QString::fromUtf8("Trägerstützen"), "Linke Einspannung",
                                  "Rechte Einspannung", QString::fromUtf8("Einzelkräfte"), "Streckenlasten"};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void tabRunsThroughFieldsThenCommandsThenDefinitions();
    void mainWindowPictureActsOnItsKeys_data();
    void mainWindowPictureActsOnItsKeys();
    void resultPageTabRunsThroughItsButtons_data();
    void resultPageTabRunsThroughItsButtons();
    void resultPagePictureActsOnItsKeys_data();
    void resultPagePictureActsOnItsKeys();
};

// The beam fields in their order, the commands of the top row from left to right with "Seite
// speichern" among them, then the definition buttons from left to right; round to L.
void KeyboardTest::tabRunsThroughFieldsThenCommandsThenDefinitions() {
    Program p;
    setTexts(fieldsOf(p.main().fi), {"6000", "1500", "", "", "1000", "210000"});
    p.main().fi[0]->setFocus();
    QStringList expected;
    for (int i = 1; i < 6; ++i)
        expected << p.main().fi[i]->accessibleName();
    expected << "E-Modul E:"
             << "Neu"
             << "Drucken"
             << "Laden "
             << "Speichern "
             << "Seite speichern"
             << "Berechnen"
             << "Info "
             << "Beenden" << kDefinitions << p.main().fi[0]->accessibleName();
    QCOMPARE(describeWidgets(tabRound()), expected);
    QVERIFY(p.fake.messages.isEmpty());
    QVERIFY(readsAsButton(p.main().Picture5, kDefinitions[0]));
}

// Effects: "table <n>" (the input table of that window number opens), "clamp left", "clamp right"
// (the end is clamped), "dialog" (the save dialog of the page).
void KeyboardTest::mainWindowPictureActsOnItsKeys_data() {
    addPictureKeyEffectColumns();
    QTest::newRow("supports by Space") << kDefinitions[0] << int(Qt::Key_Space) << "table 5";
    QTest::newRow("supports by Return") << kDefinitions[0] << int(Qt::Key_Return) << "table 5";
    QTest::newRow("left clamp by keypad Enter") << kDefinitions[1] << int(Qt::Key_Enter) << "clamp left";
    QTest::newRow("right clamp by Space") << kDefinitions[2] << int(Qt::Key_Space) << "clamp right";
    QTest::newRow("point loads by Return") << kDefinitions[3] << int(Qt::Key_Return) << "table 1";
    QTest::newRow("line loads by Space") << kDefinitions[4] << int(Qt::Key_Space) << "table 2";
    QTest::newRow("Seite speichern by Enter") << "Seite speichern" << int(Qt::Key_Enter) << "dialog";
}

void KeyboardTest::mainWindowPictureActsOnItsKeys() {
    QFETCH(QString, picture);
    QFETCH(int, key);
    QFETCH(QString, effect);
    Program p;
    Form4& main = p.main();
    main.fi[0]->setFocus();
    QTest::keyClicks(main.fi[0], "6000");
    PictureBox* target = childNamed<PictureBox>(&main, picture);
    QVERIFY(target);
    QVERIFY2(tabTo(target) > 0, qPrintable(picture));
    pressButtonKey(key);
    QVERIFY(p.fake.messages.isEmpty());
    if (effect.startsWith("table ")) {
        const int table = effect.mid(6).toInt();
        QWidget* window = table == 5   ? static_cast<QWidget*>(&p.supports())
                          : table == 1 ? static_cast<QWidget*>(&p.pointLoads())
                                       : static_cast<QWidget*>(&p.lineLoads());
        QVERIFY(window->isVisible());
        QVERIFY(waitActive(window));
        QVERIFY(!main.isEnabled());
    } else if (effect == "clamp left") {
        QCOMPARE(p.module.beam.LeftEndClamped, 1.0);
        QCOMPARE(p.module.beam.RightEndClamped, 0.0);
    } else if (effect == "clamp right") {
        QCOMPARE(p.module.beam.RightEndClamped, 1.0);
        QCOMPARE(p.module.beam.LeftEndClamped, 0.0);
    } else {
        QCOMPARE(p.fake.dialogs.size(), 1);
    }
}

// A result page has no fields: Tab runs through its buttons, the left column from the top, then the
// right one.
void KeyboardTest::resultPageTabRunsThroughItsButtons_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("buttons");
    const QString page3 = QString::fromUtf8("3 Maximalwerte Übersicht");
    QTest::newRow("page 1") << 1 << QStringList{"Seite drucken", "Seite speichern",
                                                "Abbrechen",     "2 Lagerkräfte Momente",
                                                page3,           "Vergleichsrechnung I,f"};
    QTest::newRow("page 2") << 2
                            << QStringList{"Seite drucken", "Seite speichern", "Abbrechen",
                                           "1 Querkräfte Durchbiegung", page3};
    QTest::newRow("page 3") << 3
                            << QStringList{"Seite drucken", "Seite speichern", "Abbrechen",
                                           "1 Querkräfte Durchbiegung", "2 Lagerkräfte Momente"};
}

void KeyboardTest::resultPageTabRunsThroughItsButtons() {
    QFETCH(int, page);
    QFETCH(QStringList, buttons);
    Program p;
    enterCantilever(p);
    QVERIFY(calculate(p));
    ResultModule& r = p.module.results();
    if (page == 2) clickPicture(r.form10()->Picture1);
    if (page == 3) clickPicture(r.form10()->Picture2);
    flushDeletions();
    QWidget* shown = page == 1   ? static_cast<QWidget*>(r.form10())
                     : page == 2 ? static_cast<QWidget*>(r.form13())
                                 : static_cast<QWidget*>(r.form15());
    QVERIFY(waitActive(shown));
    QTRY_VERIFY(QApplication::focusWidget());
    QStringList round = describeWidgets(tabRound());
    QVERIFY(!round.isEmpty());
    round.prepend(round.takeLast()); // from the first button onward
    QCOMPARE(round, buttons);
    QVERIFY(p.fake.messages.isEmpty());
}

// From "Berechnen", reached and pressed by keyboard, to result page 1; then on the page (and on
// the page that its buttons open) the picture pressed by key. Effects: "page <n>" (that page is
// the one shown), "input" (back to the main window), "asked" (the print question), "dialog" (the
// save dialog), "comparison" (the comparison window opens).
void KeyboardTest::resultPagePictureActsOnItsKeys_data() {
    QTest::addColumn<int>("page");
    addPictureKeyEffectColumns();
    QTest::newRow("1: to page 2") << 1 << "2 Lagerkräfte Momente" << int(Qt::Key_Space) << "page 2";
    QTest::newRow("1: to page 3") << 1 << QString::fromUtf8("3 Maximalwerte Übersicht") << int(Qt::Key_Return)
                                  << "page 3";
    QTest::newRow("1: comparison") << 1 << "Vergleichsrechnung I,f" << int(Qt::Key_Enter) << "comparison";
    QTest::newRow("1: print") << 1 << "Seite drucken" << int(Qt::Key_Space) << "asked";
    QTest::newRow("1: save") << 1 << "Seite speichern" << int(Qt::Key_Return) << "dialog";
    QTest::newRow("1: Abbrechen") << 1 << "Abbrechen" << int(Qt::Key_Space) << "input";
    QTest::newRow("2: to page 1") << 2 << "1 Querkräfte Durchbiegung" << int(Qt::Key_Return) << "page 1";
    QTest::newRow("2: to page 3") << 2 << QString::fromUtf8("3 Maximalwerte Übersicht") << int(Qt::Key_Space)
                                  << "page 3";
    QTest::newRow("2: Abbrechen") << 2 << "Abbrechen" << int(Qt::Key_Enter) << "input";
    QTest::newRow("3: to page 1") << 3 << "1 Querkräfte Durchbiegung" << int(Qt::Key_Space) << "page 1";
    QTest::newRow("3: to page 2") << 3 << "2 Lagerkräfte Momente" << int(Qt::Key_Return) << "page 2";
    QTest::newRow("3: print") << 3 << "Seite drucken" << int(Qt::Key_Enter) << "asked";
    QTest::newRow("3: Abbrechen") << 3 << "Abbrechen" << int(Qt::Key_Space) << "input";
}

void KeyboardTest::resultPagePictureActsOnItsKeys() {
    QFETCH(int, page);
    QFETCH(QString, picture);
    QFETCH(int, key);
    QFETCH(QString, effect);
    Program p;
    enterCantilever(p);
    p.folder.copyFromBuild({kZelkon});
    p.main().fi[0]->setFocus();
    QVERIFY(tabTo(p.main().Befehl11) > 0);
    pressButtonKey(Qt::Key_Space);
    ResultModule& r = p.module.results();
    QVERIFY(r.form10());
    QVERIFY(waitActive(r.form10()));
    if (page > 1) {
        const QString to =
            page == 2 ? "2 Lagerkräfte Momente" : QString::fromUtf8("3 Maximalwerte Übersicht");
        QVERIFY(tabTo(childNamed<PictureBox>(r.form10(), to)) > 0);
        pressButtonKey(Qt::Key_Return);
        flushDeletions();
    }
    QPointer<QWidget> shown = page == 1   ? static_cast<QWidget*>(r.form10())
                              : page == 2 ? static_cast<QWidget*>(r.form13())
                                          : static_cast<QWidget*>(r.form15());
    QVERIFY(shown && shown->isVisible());
    QVERIFY(waitActive(shown));
    PictureBox* target = childNamed<PictureBox>(shown, picture);
    QVERIFY(target);
    QVERIFY2(tabTo(target) > 0, qPrintable(picture));
    p.fake.clear();
    p.fake.answerNext(kAnswerNo);
    pressButtonKey(key);
    flushDeletions();
    if (effect.startsWith("page ")) {
        const int to = effect.mid(5).toInt();
        QWidget* next = to == 1   ? static_cast<QWidget*>(r.form10())
                        : to == 2 ? static_cast<QWidget*>(r.form13())
                                  : static_cast<QWidget*>(r.form15());
        QVERIFY(next && next->isVisible());
        QVERIFY(shown == next || !shown || !shown->isVisible());
        QVERIFY(p.main().isHidden());
    } else if (effect == "input") {
        QVERIFY(!r.form10() && !r.form13() && !r.form15());
        QVERIFY(p.main().isVisible());
        QVERIFY(waitActive(&p.main()));
    } else if (effect == "asked") {
        QCOMPARE(p.fake.messages.size(), 1);
        QCOMPARE(p.fake.messages[0].title, QString("Drucken"));
    } else if (effect == "dialog") {
        QCOMPARE(p.fake.dialogs.size(), 1);
    } else {
        QPointer<Form12> comparison = shown->findChild<Form12*>();
        QVERIFY(comparison);
        QVERIFY(waitActive(comparison));
        comparison->close();
    }
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
