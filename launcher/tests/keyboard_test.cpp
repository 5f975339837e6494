// The launcher and the torsion window used by keyboard alone: Tab reaches every tile, and every
// picture of the torsion window that acts as a button after its value rows; Space and Enter act as
// a click does.
#include "common/testing/fake_services.h"
#include "common/testing/keyboard_walk.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "launcher/ui/form1.h"
#include "launcher/ui/form5.h"
#include "launcher/ui/form7.h"

#include <QAccessible>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::launcher;

namespace {

// The launcher tiles in their expected focus order. Each entry is also the name childNamed finds
// the tile by, and kTiles[4] is the tile that opens the torsion window.
const QStringList kTiles = {QString::fromUtf8("Trägerberechnung - Einachsig"),
                            "Profile - Spannungen",
                            QString::fromUtf8("Trägerberechnung - Zweiachsig"),
                            QString::fromUtf8("Flächenpressung"),
                            "Verdrehung - Torsion",
                            "Info + Hilfe",
                            "Beenden"};
// The torsion case pictures. Entry c − 1 chooses case c, and in the tab order they come directly
// after the value rows.
const QStringList kCases = {"Leistung - Drehmoment", "Verdrehwinkel", "Rechteck-Profil", "Rund-Profil",
                            "Hohlwelle"};

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void tilesTakeTheFocusInReadingOrder();
    void tileActsOnItsKeys_data();
    void tileActsOnItsKeys();
    void torsionTabRunsThroughRowsThenPictures_data();
    void torsionTabRunsThroughRowsThenPictures();
    void torsionPictureActsOnItsKeys_data();
    void torsionPictureActsOnItsKeys();
    void converterMenuIsReachedByAlt();

  private:
    /// The torsion window opened from its tile by keyboard, or nullptr.
    Form1* openTorsionByKeyboard();

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<FakeServices> fake_;
    std::unique_ptr<Form5> launcher_;
};

// Each test gets a fresh temporary program folder, fresh fake services and a shown launcher.
// Waiting for the window to become active makes sure simulated keys reach it.
void KeyboardTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    folder_->copyFromBuild({"librundal.so"});
    fake_ = std::make_unique<FakeServices>();
    launcher_ = std::make_unique<Form5>();
    launcher_->show();
    QVERIFY(QTest::qWaitForWindowActive(launcher_.get()));
}

// The torsion window is deleted separately, before the launcher is reset. The rest is torn down in
// the reverse order of init.
void KeyboardTest::cleanup() {
    if (launcher_ && launcher_->torsionWindow()) delete launcher_->torsionWindow();
    launcher_.reset();
    fake_.reset();
    folder_.reset();
}

// Returns nullptr when the tile is missing, when tabTo reports a negative result, or when row 0 of
// the torsion window never receives the focus. Only a negative result counts as a failure here.
Form1* KeyboardTest::openTorsionByKeyboard() {
    PictureBox* tile = childNamed<PictureBox>(launcher_.get(), "Verdrehung - Torsion");
    if (!tile || tabTo(tile) < 0) return nullptr;
    pressButtonKey(Qt::Key_Space);
    Form1* w = launcher_->torsionWindow();
    if (!w || !QTest::qWaitFor([w] { return QApplication::focusWidget() == w->feld(0); })) return nullptr;
    return w;
}

// The launcher has no fields: its tiles take the focus from the first, row by row.
void KeyboardTest::tilesTakeTheFocusInReadingOrder() {
    // Waits until some widget has the focus; the first focus must then be the first tile.
    QTRY_VERIFY(QApplication::focusWidget());
    QWidget* first = QApplication::focusWidget();
    QCOMPARE(describeWidget(first), kTiles[0]);
    // A forward round visits the other tiles in order and wraps back to the first. A backward
    // round visits them in reverse.
    QCOMPARE(describeWidgets(tabRound()), QStringList(kTiles.mid(1)) << kTiles[0]);
    QCOMPARE(describeWidgets(tabRound(false)),
             QStringList({kTiles[6], kTiles[5], kTiles[4], kTiles[3], kTiles[2], kTiles[1], kTiles[0]}));
    QVERIFY(readsAsButton(first, kTiles[0]));
}

// Effects: "started <file>" (the program started, the launcher ends), "help" (the help viewer
// started, the launcher stays), "torsion" (the torsion window opened), "asked" (the question to
// end).
void KeyboardTest::tileActsOnItsKeys_data() {
    addPictureKeyEffectColumns();
    // Space, Return and keypad Enter are spread across the tiles, so each key is tested as a
    // click.
    QTest::newRow("zazidid by Space") << kTiles[0] << int(Qt::Key_Space) << "started zazidid";
    QTest::newRow("sektrum by Return") << kTiles[1] << int(Qt::Key_Return) << "started sektrum";
    QTest::newRow("zwilar by keypad Enter") << kTiles[2] << int(Qt::Key_Enter) << "started zwilar";
    QTest::newRow("dorna by Space") << kTiles[3] << int(Qt::Key_Space) << "started dorna";
    QTest::newRow("torsion by Return") << kTiles[4] << int(Qt::Key_Return) << "torsion";
    QTest::newRow("help by keypad Enter") << kTiles[5] << int(Qt::Key_Enter) << "help";
    QTest::newRow("leave by Space") << kTiles[6] << int(Qt::Key_Space) << "asked";
}

void KeyboardTest::tileActsOnItsKeys() {
    QFETCH(QString, picture);
    QFETCH(int, key);
    QFETCH(QString, effect);
    // Every program any tile can start is present, so each start finds its file. manovi is the
    // help viewer, as the help branch below checks.
    for (const char* program : {"zazidid", "sektrum", "zwilar", "dorna", "manovi"})
        folder_->addExecutable(program);
    PictureBox* target = childNamed<PictureBox>(launcher_.get(), picture);
    QVERIFY(target);
    QTRY_VERIFY(QApplication::focusWidget());
    QVERIFY2(tabTo(target) > 0, qPrintable(picture));
    // The question to end the program is answered No in advance. The "asked" row therefore sees
    // the message while ended stays 0.
    fake_->answerNext(kAnswerNo);
    pressButtonKey(key);
    if (effect.startsWith("started ")) {
        // mid(8) drops the "started " prefix, leaving the program name.
        QCOMPARE(fake_->started, QStringList{folder_->file(effect.mid(8))});
        QCOMPARE(fake_->ended, 1);
    } else if (effect == "help") {
        QCOMPARE(fake_->started, QStringList{folder_->file("manovi")});
        QCOMPARE(fake_->ended, 0);
    } else if (effect == "torsion") {
        QVERIFY(launcher_->torsionWindow());
        QTRY_VERIFY(launcher_->torsionWindow()->isVisible());
    } else {
        QCOMPARE(fake_->messages.size(), 1);
        QCOMPARE(fake_->messages[0].text, QString("Programm beenden ?"));
        QCOMPARE(fake_->ended, 0);
    }
}

void KeyboardTest::torsionTabRunsThroughRowsThenPictures_data() {
    // Each row list runs from 0 to the case's last input row. Rows 6 and 7 of case 3 are shown but
    // are not in the tab order, and only case 2 adds the Schubmodul button.
    QTest::addColumn<int>("torsionCase");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("buttons");
    const QStringList buttons = {"Berechnen", "Neu", "Drucken", "Seite speichern", "Info", "Beenden"};
    QTest::newRow("case 1: Schubmodul hidden") << 1 << QList<int>{0, 1, 2} << buttons;
    QTest::newRow("case 2: Schubmodul shown")
        << 2 << QList<int>{0, 1, 2, 3, 4} << (QStringList(buttons) << "Schubmodul");
    QTest::newRow("case 3: result rows take no input") << 3 << QList<int>{0, 1, 2, 3} << buttons;
}

void KeyboardTest::torsionTabRunsThroughRowsThenPictures() {
    QFETCH(int, torsionCase);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, buttons);
    Form1* opened = openTorsionByKeyboard();
    QVERIFY2(opened, "the torsion window opens from its tile by keyboard");
    Form1& w = *opened;
    // A mouse click on a case picture chooses the case and moves the focus to row 0, as the next
    // comparison checks.
    QTest::mouseClick(w.b(torsionCase), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.feld(0));
    QStringList expected;
    // One full round goes through the rows after 0, then the case pictures, then the buttons, and
    // wraps back to row 0.
    for (int row : rows.mid(1))
        expected << w.feld(row)->accessibleName();
    expected << kCases << buttons << w.feld(0)->accessibleName();
    QCOMPARE(describeWidgets(tabRound()), expected);
}

// Effects: "computed" (the missing row is filled), "case <n>" (the case chosen), "asked <title>"
// (its question), "dialog" (the save dialog), "help" (the help viewer started), "list" (the
// shear-modulus list opened).
void KeyboardTest::torsionPictureActsOnItsKeys_data() {
    addPictureKeyEffectColumns();
    addRowPerButtonKey("Berechnen", "computed");
    QTest::newRow("Neu") << "Neu" << int(Qt::Key_Return) << "asked Neu";
    QTest::newRow("Drucken") << "Drucken" << int(Qt::Key_Space) << "asked Drucken";
    QTest::newRow("Seite speichern") << "Seite speichern" << int(Qt::Key_Enter) << "dialog";
    QTest::newRow("Info") << "Info" << int(Qt::Key_Space) << "help";
    QTest::newRow("Beenden") << "Beenden" << int(Qt::Key_Return) << "asked Berechnung auf Torsion";
    QTest::newRow("Schubmodul") << "Schubmodul" << int(Qt::Key_Space) << "list";
    // Odd cases are tried with Space and even cases with Return, so both keys reach the case
    // pictures.
    for (int c = 1; c <= 5; ++c)
        QTest::newRow(qPrintable("case picture " + kCases[c - 1]))
            << kCases[c - 1] << int(c % 2 ? Qt::Key_Space : Qt::Key_Return) << QString("case %1").arg(c);
}

void KeyboardTest::torsionPictureActsOnItsKeys() {
    QFETCH(QString, picture);
    QFETCH(int, key);
    QFETCH(QString, effect);
    folder_->addExecutable("manovi");
    Form1* opened = openTorsionByKeyboard();
    QVERIFY2(opened, "the torsion window opens from its tile by keyboard");
    Form1& w = *opened;
    // The Schubmodul button exists only in case 2, so that case is chosen first.
    if (picture == "Schubmodul") {
        QVERIFY(tabTo(w.b(2)) > 0); // the case that shows the button, chosen by keyboard too
        pressButtonKey(Qt::Key_Return);
        QCOMPARE(w.TorsionCase, 2);
        QCOMPARE(QApplication::focusWidget(), w.feld(0));
    }
    // The rows are filled with P = 10 and n = 1000. In case 1, TorqueOfPower(10, 1000) =
    // 95.4929658, which the "computed" branch expects in row 2 as "95.493".
    QTest::keyClicks(w.feld(0), "10");
    QTest::keyClick(w.feld(0), Qt::Key_Return); // Enter in a row walks to the next row
    QCOMPARE(QApplication::focusWidget(), w.feld(1));
    QTest::keyClicks(w.feld(1), "1000");
    PictureBox* target = childNamed<PictureBox>(&w, picture);
    QVERIFY(target);
    QVERIFY2(tabTo(target) > 0, qPrintable(picture));
    fake_->answerNext(kAnswerNo);
    pressButtonKey(key);
    if (effect == "computed") {
        QCOMPARE(w.feld(2)->text(), QString("95.493"));
        QCOMPARE(QApplication::focusWidget(), w.feld(0));
    } else if (effect.startsWith("case ")) {
        QCOMPARE(int(w.TorsionCase), effect.mid(5).toInt());
        // Choosing a case empties the rows, as the comment states, and returns the focus to row 0.
        QVERIFY(w.feld(0)->text().isEmpty()); // a case choice empties the rows, as a click does
        QCOMPARE(QApplication::focusWidget(), w.feld(0));
    } else if (effect.startsWith("asked ")) {
        QCOMPARE(fake_->messages.size(), 1);
        // mid(6) drops the "asked " prefix, leaving the expected message title.
        QCOMPARE(fake_->messages[0].title, effect.mid(6));
        QVERIFY(w.isVisible());
    } else if (effect == "dialog") {
        QCOMPARE(fake_->dialogs.size(), 1);
        QCOMPARE(fake_->dialogs[0].title, QString("Textseite speichern"));
    } else if (effect == "help") {
        QCOMPARE(fake_->started, QStringList{folder_->file("manovi")});
    } else {
        QPointer<Form7> list = w.shearModulusList();
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
    }
    // Only the question effects may produce a message, and exactly one. Every other key, Berechnen
    // included, must leave no message at all.
    QCOMPARE(fake_->messages.size(), effect.startsWith("asked ") ? 1 : 0);
}

// Alt pressed and released alone moves the keyboard into the menu bar; Enter on its one entry
// starts the converter, and the launcher stays.
void KeyboardTest::converterMenuIsReachedByAlt() {
    folder_->addExecutable("DOZOVUDUZ");
    QTRY_VERIFY(QApplication::focusWidget());
    QWidget* tile = QApplication::focusWidget();
    // Pressing and releasing Alt alone sends the keyboard into the menu bar; the Return that
    // follows then acts on whatever has the focus.
    QTest::keyPress(tile, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(tile, Qt::Key_Alt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(fake_->started, QStringList{folder_->file("DOZOVUDUZ")});
    QCOMPARE(fake_->ended, 0);
    // After the converter starts, the focus returns to the tile that held it before Alt was
    // pressed.
    QCOMPARE(QApplication::focusWidget(), tile);
}

// QTEST_MAIN supplies main: it creates the application object and runs every private slot of
// KeyboardTest, calling init and cleanup around each.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
