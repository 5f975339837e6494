// The profile window used by keyboard alone: Tab runs through the inputs, then the profile
// pictures, then the buttons; Space and Enter act as a click does, so that a profile is chosen and
// computed without a mouse.
#include "profile_window_fixture.h"

#include "common/testing/keyboard_walk.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "sections/ui/form1.h"
#include "sections/ui/form3.h"
#include "sections/ui/stress_window.h"

#include <QAccessible>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::sektrum;

// init gives each test function a fresh profile window and cleanup destroys it, so no focus or
// text carries over between rows.
class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void tabRunsThroughInputsThenPicturesThenButtons_data();
    void tabRunsThroughInputsThenPicturesThenButtons();
    void pictureActsOnItsKeys_data();
    void pictureActsOnItsKeys();
    void menuIsReachedByAlt_data();
    void menuIsReachedByAlt();

  private:
    std::unique_ptr<ProfileWindowFixture> p_;
};

void KeyboardTest::init() {
    p_ = std::make_unique<ProfileWindowFixture>();
}

void KeyboardTest::cleanup() {
    p_.reset();
}

void KeyboardTest::tabRunsThroughInputsThenPicturesThenButtons_data() {
    QTest::addColumn<int>("profile");
    QTest::addColumn<QList<int>>("inputs");
    QTest::newRow("15 L-angle: four inputs, line by line") << 15 << QList<int>{0, 1, 2, 3};
    // The trapezoid has three inputs, and the tab round must skip the hidden fourth one.
    QTest::newRow("5 trapezoid: the hidden fourth is skipped") << 5 << QList<int>{0, 1, 2};
    QTest::newRow("1 solid circle: one input") << 1 << QList<int>{0};
}

void KeyboardTest::tabRunsThroughInputsThenPicturesThenButtons() {
    QFETCH(int, profile);
    QFETCH(QList<int>, inputs);
    Form1& w = *p_->window;
    // Clicking a picture chooses that profile and puts the focus on the first input.
    QTest::mouseClick(w.Pic(profile), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.sinput(0));
    QList<QWidget*> expected;
    for (int i : inputs.mid(1))
        expected << w.sinput(i);
    for (int n = 1; n <= 15; ++n)
        expected << w.Pic(n);
    // After the fifteen profile pictures come the buttons, in this order. The round then wraps
    // back to the first input.
    expected << w.Picture19 << w.Picture20 << w.Picture21 << w.Picture22 << w.Picture18 << w.Picture23
             << w.sinput(0);
    const QList<QWidget*> round = tabRound();
    // Comparing the descriptions first gives a readable failure message; the pointer comparison
    // then confirms these are the same widgets.
    QCOMPARE(describeWidgets(round), describeWidgets(expected));
    QCOMPARE(round, expected);
    // The Berechnen picture must present itself to accessibility as a button with that name.
    QVERIFY(readsAsButton(w.Picture19, QString("Berechnen")));
}

// Effects: "computed" (the result rows filled), "profile <n>" (that profile chosen), "asked <text>"
// (the question), "dialog" (the save dialog), "cleared" (Neu), "info" (the info window opened).
void KeyboardTest::pictureActsOnItsKeys_data() {
    addPictureKeyEffectColumns();
    addRowPerButtonKey("Berechnen", "computed");
    QTest::newRow("Seite drucken") << "Seite drucken" << int(Qt::Key_Space) << "asked Seite ausdrucken ?";
    QTest::newRow("Seite speichern") << "Seite speichern" << int(Qt::Key_Return) << "dialog";
    QTest::newRow("Neu") << "Neu" << int(Qt::Key_Enter) << "cleared";
    QTest::newRow("Info") << "Info" << int(Qt::Key_Space) << "info";
    QTest::newRow("Beenden") << "Beenden" << int(Qt::Key_Return) << "asked Programmabschnitt verlassen ?";
    QTest::newRow("profile I-Profil by Space") << "I-Profil" << int(Qt::Key_Space) << "profile 10";
    QTest::newRow("profile L by Return") << "L-Profil (Winkel)" << int(Qt::Key_Return) << "profile 15";
}

void KeyboardTest::pictureActsOnItsKeys() {
    QFETCH(QString, picture);
    QFETCH(int, key);
    QFETCH(QString, effect);
    Form1& w = *p_->window;
    // Each row starts from the focus the window gives on opening. Typing 100 gives Berechnen
    // something to compute.
    QCOMPARE(QApplication::focusWidget(), w.sinput(0));
    QTest::keyClicks(w.sinput(0), "100");
    PictureBox* target = nullptr;
    for (PictureBox* candidate : w.findChildren<PictureBox*>())
        if (candidate->accessibleName() == picture) target = candidate;
    QVERIFY(target);
    QVERIFY2(tabTo(target) > 0, qPrintable(picture));
    // The next question is answered No, so Beenden and Seite drucken leave the window open, and
    // the check of isVisible then holds.
    p_->fake->answerNext(kAnswerNo);
    pressButtonKey(key);
    if (effect == "computed") {
        // The first result row is expected with its leading space, exactly as the window formats
        // it.
        QCOMPARE(w.output(0)->text(), QString(" 490.8739"));
        QCOMPARE(QApplication::focusWidget(), w.sinput(0));
    } else if (effect.startsWith("profile ")) {
        // mid(8) strips "profile " and leaves the profile number. Choosing a profile must also
        // empty the first input.
        QCOMPARE(int(w.CurrentProfile), effect.mid(8).toInt());
        QVERIFY(w.sinput(0)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.sinput(0));
    } else if (effect.startsWith("asked ")) {
        QCOMPARE(p_->fake->messages.size(), 1);
        QCOMPARE(p_->fake->messages[0].text, effect.mid(6));
        QVERIFY(w.isVisible());
    } else if (effect == "dialog") {
        QCOMPARE(p_->fake->dialogs.size(), 1);
    } else if (effect == "cleared") {
        QVERIFY(w.sinput(0)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.sinput(0));
    } else {
        QVERIFY(w.infoWindow());
        // QTRY_VERIFY retries until a timeout, because the info window may only become visible
        // after events have been processed.
        QTRY_VERIFY(w.infoWindow()->isVisible());
    }
    // Only the "asked" effects may show a message, and exactly one. Every other key must show
    // none.
    QCOMPARE(p_->fake->messages.size(), effect.startsWith("asked ") ? 1 : 0);
}

void KeyboardTest::menuIsReachedByAlt_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("kind");
    // steps is the number of Right presses from the first menu entry, and kind is the stress
    // window the entry must open.
    QTest::newRow("Zug by Return") << 0 << int(Qt::Key_Return) << int(StressKind::Tension);
    QTest::newRow("Biegung by Space") << 2 << int(Qt::Key_Space) << int(StressKind::Bending);
    QTest::newRow("Torsion by keypad Enter") << 3 << int(Qt::Key_Enter) << int(StressKind::Torsion);
}

// Alt pressed and released alone moves the keyboard into the menu bar; the arrow keys move along
// it, and Enter or Space opens the stress window of the entry.
void KeyboardTest::menuIsReachedByAlt() {
    QFETCH(int, steps);
    QFETCH(int, key);
    QFETCH(int, kind);
    Form1& w = *p_->window;
    QCOMPARE(QApplication::focusWidget(), w.sinput(0));
    // Alt is pressed and released with no other key, which is what moves the keyboard into the
    // menu bar.
    QTest::keyPress(w.sinput(0), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w.sinput(0), Qt::Key_Alt);
    // The keys go to whatever widget has the focus at that moment, because the focus is now in the
    // menu rather than the input.
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(w.stressWindow());
    QCOMPARE(int(w.stressWindow()->kind()), kind);
}

// QTEST_MAIN creates the application and runs every private slot, calling each data function
// before the test it feeds.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
