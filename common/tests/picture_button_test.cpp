// A picture box serving as a button: Tab reaches it after the fields and skips it while it is
// disabled or hidden, Space and Enter press it once per press, a held key does not repeat it, a
// mouse click leaves the focus where it is, the focus frame shows only while it has the focus, a
// disabled one is greyed and does nothing, and a screen reader finds a button with the caption as
// its name that it can press.
#include "common/testing/keyboard_walk.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <utility>

using namespace kovalt;

namespace {

// A window with two fields and, after them, pictures: three buttons and one drawing.
struct Window {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    NumericEdit* first = new NumericEdit(window.get());
    NumericEdit* second = new NumericEdit(window.get());
    PictureBox* drawing = new PictureBox(window.get());
    PictureBox* left = new PictureBox(window.get());
    PictureBox* middle = new PictureBox(window.get());
    PictureBox* right = new PictureBox(window.get());

    Window() {
        first->setGeometry(10, 10, 100, 22);
        second->setGeometry(10, 40, 100, 22);
        drawing->setGeometry(120, 10, 100, 50);
        QImage face(QSize(80, 30), QImage::Format_RGB32);
        face.fill(QColor(220, 220, 220));
        const std::pair<PictureBox*, const char*> buttons[] = {
            {left, "Links"}, {middle, "Mitte"}, {right, "Rechts"}};
        for (int i = 0; i < 3; ++i) {
            buttons[i].first->setGeometry(10 + 90 * i, 80, 80, 30);
            buttons[i].first->setPicture(face);
            buttons[i].first->setButton(buttons[i].second);
        }
        window->resize(300, 130);
        window->show();
        [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
        first->setFocus();
    }
};

QKeyEvent keyEvent(QEvent::Type type, int key, bool autoRepeat, Qt::KeyboardModifiers modifiers = {}) {
    return QKeyEvent(type, key, modifiers, QString(), autoRepeat);
}

} // namespace

class PictureButtonTest : public QObject {
    Q_OBJECT
  private slots:
    void tabReachesButtonsAfterTheFields_data();
    void tabReachesButtonsAfterTheFields();
    void keysPressOncePerPress_data();
    void keysPressOncePerPress();
    void heldKeyPressesOnce_data();
    void heldKeyPressesOnce();
    void keyLetGoWithoutGoingDownHerePressesNothing_data();
    void keyLetGoWithoutGoingDownHerePressesNothing();
    void clickLeavesTheFocusInTheField();
    void focusFrameShowsOnlyWithTheFocus();
    void disabledButtonIsGreyedAndDoesNothing_data();
    void disabledButtonIsGreyedAndDoesNothing();
    void screenReaderFindsAButtonToPress();
};

void PictureButtonTest::tabReachesButtonsAfterTheFields_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("round");
    QTest::newRow("all shown and enabled")
        << "" << QStringList{"second", "Links", "Mitte", "Rechts", "first"};
    QTest::newRow("disabled is skipped")
        << "disable Mitte" << QStringList{"second", "Links", "Rechts", "first"};
    QTest::newRow("hidden is skipped") << "hide Links" << QStringList{"second", "Mitte", "Rechts", "first"};
}

void PictureButtonTest::tabReachesButtonsAfterTheFields() {
    QFETCH(QString, change);
    QFETCH(QStringList, round);
    Window w;
    w.first->setAccessibleName("first");
    w.second->setAccessibleName("second");
    if (change == "disable Mitte") w.middle->setEnabled(false);
    if (change == "hide Links") w.left->hide();
    QCOMPARE(describeWidgets(tabRound()), round);
    QCOMPARE(w.drawing->focusPolicy(), Qt::NoFocus); // a drawing is no button
    QStringList back = round.mid(0, round.size() - 1);
    std::reverse(back.begin(), back.end());
    QCOMPARE(describeWidgets(tabRound(false)), back << "first");
}

void PictureButtonTest::keysPressOncePerPress_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl+Return is another command") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Alt+Space is the window menu's") << int(Qt::Key_Space) << int(Qt::AltModifier) << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    QTest::newRow("an arrow") << int(Qt::Key_Down) << int(Qt::NoModifier) << 0;
}

void PictureButtonTest::keysPressOncePerPress() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    Window w;
    QVERIFY(tabTo(w.middle) > 0);
    QSignalSpy clicked(w.middle, &PictureBox::clicked);
    QSignalSpy others(w.left, &PictureBox::clicked);
    QTest::keyClick(w.middle, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(others.count(), 0);
    QCOMPARE(QApplication::focusWidget(), w.middle);
}

// The key as a keyboard sends it while it is held: one press, repeated presses and releases that
// say they are repeats, one release. The button acts once, when the key is let go.
void PictureButtonTest::heldKeyPressesOnce_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void PictureButtonTest::heldKeyPressesOnce() {
    QFETCH(int, key);
    Window w;
    QVERIFY(tabTo(w.left) > 0);
    QSignalSpy clicked(w.left, &PictureBox::clicked);
    QKeyEvent down = keyEvent(QEvent::KeyPress, key, false);
    QApplication::sendEvent(w.left, &down);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QKeyEvent up = keyEvent(QEvent::KeyRelease, key, true);
        QApplication::sendEvent(w.left, &up);
        QKeyEvent again = keyEvent(QEvent::KeyPress, key, true);
        QApplication::sendEvent(w.left, &again);
    }
    QCOMPARE(clicked.count(), 0);
    QKeyEvent up = keyEvent(QEvent::KeyRelease, key, false);
    QApplication::sendEvent(w.left, &up);
    QCOMPARE(clicked.count(), 1);
}

// A key let go on the button presses it only when it went down on it while it had the focus: not
// when it went down in a message that the button opened and that the key closed.
void PictureButtonTest::keyLetGoWithoutGoingDownHerePressesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("focusLeftBetween");
    QTest::newRow("Space, the focus away and back") << int(Qt::Key_Space) << true;
    QTest::newRow("Return, the focus away and back") << int(Qt::Key_Return) << true;
    QTest::newRow("Return that went down elsewhere") << int(Qt::Key_Return) << false;
    QTest::newRow("Space down, Return let go") << int(Qt::Key_Space) << false;
}

void PictureButtonTest::keyLetGoWithoutGoingDownHerePressesNothing() {
    QFETCH(int, key);
    QFETCH(bool, focusLeftBetween);
    Window w;
    QVERIFY(tabTo(w.left) > 0);
    QSignalSpy clicked(w.left, &PictureBox::clicked);
    if (focusLeftBetween) {
        QTest::keyPress(w.left, Qt::Key(key));
        w.first->setFocus();
        w.left->setFocus();
        QTest::keyRelease(w.left, Qt::Key(key));
    } else if (key == Qt::Key_Space) {
        QTest::keyPress(w.left, Qt::Key_Space);
        QTest::keyRelease(w.left, Qt::Key_Return);
    } else {
        QTest::keyRelease(w.left, Qt::Key(key));
    }
    QCOMPARE(clicked.count(), 0);
}

// A click acts and leaves the focus where it was: the windows put it where they want it.
void PictureButtonTest::clickLeavesTheFocusInTheField() {
    Window w;
    w.second->setFocus();
    QSignalSpy clicked(w.right, &PictureBox::clicked);
    QTest::mouseClick(w.right, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(QApplication::focusWidget(), w.second);
}

// The frame: a line of alternating dots one pixel inside the edge, over the picture, which keeps
// what is drawn in it; the caption's area, two pixels inside, stays as drawn.
void PictureButtonTest::focusFrameShowsOnlyWithTheFocus() {
    Window w;
    const QImage face = w.middle->image();
    const auto shown = [&] { return w.middle->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QCOMPARE(shown(), face);
    QVERIFY(tabTo(w.middle) > 0);
    const QImage focused = shown();
    QCOMPARE(w.middle->image(), face);
    const QColor text = w.middle->palette().color(QPalette::WindowText);
    const QColor base = w.middle->palette().color(QPalette::Base);
    for (int x = 1; x <= 78; ++x) {
        for (int y : {1, 28}) {
            const QColor dot = focused.pixelColor(x, y);
            QVERIFY2(dot == text || dot == base, qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    }
    QCOMPARE(focused.pixelColor(1, 1) == text, focused.pixelColor(2, 1) != text); // dotted
    for (int y = 0; y < 30; ++y)                                                  // the outer edge
        QVERIFY(focused.pixelColor(0, y) == face.pixelColor(0, y) &&
                focused.pixelColor(79, y) == face.pixelColor(79, y));
    QCOMPARE(focused.copy(2, 2, 76, 26), face.copy(2, 2, 76, 26)); // the caption's area
    w.first->setFocus();
    QCOMPARE(shown(), face);
}

// Disabled by itself or with its window, as the main windows are while an input table is open.
void PictureButtonTest::disabledButtonIsGreyedAndDoesNothing_data() {
    QTest::addColumn<bool>("withItsWindow");
    QTest::newRow("the button disabled") << false;
    QTest::newRow("its window disabled") << true;
}

// A face with a coloured symbol and a black caption on light grey: disabled, no colour is left, the
// caption takes the style's text colour of a disabled button and the tones keep their order, so
// that it reads as a disabled button of the style; enabled again, it is drawn as it was.
void PictureButtonTest::disabledButtonIsGreyedAndDoesNothing() {
    QFETCH(bool, withItsWindow);
    Window w;
    QImage face(QSize(80, 30), QImage::Format_RGB32);
    face.fill(QColor(220, 220, 220));
    {
        QPainter painter(&face);
        painter.fillRect(4, 4, 10, 10, QColor(0, 0, 255));
        painter.fillRect(20, 10, 40, 8, Qt::black);
    }
    w.middle->setPicture(face);
    const QImage enabled = w.middle->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(enabled, face);
    QSignalSpy clicked(w.middle, &PictureBox::clicked);
    QVERIFY(tabTo(w.middle) > 0);
    if (withItsWindow)
        w.window->setEnabled(false);
    else
        w.middle->setEnabled(false);
    QVERIFY(!w.middle->hasFocus());
    const QImage disabled = w.middle->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor ink = w.middle->palette().color(QPalette::Disabled, QPalette::ButtonText);
    for (int y = 0; y < disabled.height(); ++y) {
        for (int x = 0; x < disabled.width(); ++x) {
            const QColor c = disabled.pixelColor(x, y);
            QVERIFY2(c.hsvSaturation() <= ink.hsvSaturation() && c.lightness() >= ink.lightness(),
                     qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    }
    QCOMPARE(disabled.pixelColor(30, 14), ink); // the caption, as a disabled button's text
    QVERIFY(disabled.pixelColor(8, 8).lightness() > ink.lightness()); // the symbol, lighter
    QVERIFY(disabled.pixelColor(30, 2).lightness() > disabled.pixelColor(8, 8).lightness()); // the face
    QTest::mouseClick(w.middle, Qt::LeftButton);
    for (int key : {Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(w.middle, Qt::Key(key));
    QCOMPARE(clicked.count(), 0);
    if (withItsWindow)
        w.window->setEnabled(true);
    else
        w.middle->setEnabled(true);
    QCOMPARE(w.middle->grab().toImage().convertToFormat(QImage::Format_RGB32), face);
    QTest::mouseClick(w.middle, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void PictureButtonTest::screenReaderFindsAButtonToPress() {
    Window w;
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w.middle);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QString("Mitte"));
    QVERIFY(button->state().focusable);
    QVERIFY(button->actionInterface());
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicked(w.middle, &PictureBox::clicked);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    w.middle->setEnabled(false);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1); // a disabled button does nothing

    QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(w.drawing);
    QVERIFY(drawing);
    QVERIFY(drawing->role() != QAccessible::Button);
    QVERIFY(!drawing->state().focusable);
    QVERIFY(!drawing->actionInterface() ||
            !drawing->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

QTEST_MAIN(PictureButtonTest)
#include "picture_button_test.moc"
