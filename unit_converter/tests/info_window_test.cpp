// The info window: opened by "Info" at the main window's corner, closed by "Ok" and when the main
// window becomes active again; never two at a time.
#include "common/testing/fake_services.h"
#include "unit_converter/ui/form1.h"
#include "unit_converter/ui/form2.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::converter;

namespace {

int OpenInfoWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<Form2*>(w) && w->isVisible() ? 1 : 0;
    return n;
}

} // namespace

class InfoWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void opensAtTheMainWindowsCornerWithItsTexts();
    void okCloses();
    void activatingTheMainWindowCloses();
    void twoInfoClicksGiveOneWindow();
};

void InfoWindowTest::opensAtTheMainWindowsCornerWithItsTexts() {
    FakeServices fake;
    Form1 w;
    w.move(140, 90);
    w.show();
    w.Command1->click();
    Form2* info = w.infoWindow();
    QVERIFY(info && info->isVisible());
    QCOMPARE(info->pos(), w.pos());
    QCOMPARE(info->windowTitle(), QString("Info"));
    QCOMPARE(info->size(), QSize(265, 182));
    QVERIFY(!(info->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(
        info->Label1->text(),
        QString("Die Vuduzezod beziehen sich jeweils auf den Zahlenwert im nebenstehenden Eingabefeld."));
    QCOMPARE(info->Label2->text(),
             QString("Eine Umrechnung erfolgt nach Eingabe des Zahlenwertes und Betätigung der "
                     "\"Vuduzezod-Schaltfläche\" links neben dem Eingabefeld [hier cm^2)."));
    QCOMPARE(info->Command1->text(), QString("[cm^2]"));
    QCOMPARE(info->Text1->text(), QString("22"));
    QVERIFY(!info->Command1->isEnabled());
    QVERIFY(!info->Text1->isEnabled());
    QCOMPARE(info->Command2->text(), QString("Ok"));
    for (QLabel* label : {info->Label1, info->Label2}) // the whole text fits its box
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

void InfoWindowTest::okCloses() {
    FakeServices fake;
    Form1 w;
    w.show();
    w.Command1->click();
    QPointer<Form2> info = w.infoWindow();
    info->Command2->click();
    QTRY_VERIFY(info.isNull()); // unloaded, not just hidden
    QCOMPARE(OpenInfoWindows(), 0);
    QVERIFY(w.isVisible());
}

void InfoWindowTest::activatingTheMainWindowCloses() {
    FakeServices fake;
    Form1 w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Command1->click();
    QPointer<Form2> info = w.infoWindow();
    QVERIFY(QTest::qWaitForWindowActive(info));
    w.activateWindow(); // the user clicks into the main window
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(info.isNull());
}

void InfoWindowTest::twoInfoClicksGiveOneWindow() {
    FakeServices fake;
    Form1 w;
    w.show();
    w.Command1->click();
    QPointer<Form2> first = w.infoWindow();
    w.Command1->click();
    QPointer<Form2> second = w.infoWindow();
    QTRY_VERIFY(first.isNull());
    // The window system activates windows in the order asked for: once the new window is active,
    // the late activations from the main window's show and the first window's close have arrived,
    // and must not have taken it.
    QVERIFY(QTest::qWaitFor([&] { return !second || QApplication::activeWindow() == second; }));
    QVERIFY(second);
    QCOMPARE(OpenInfoWindows(), 1);
    QCOMPARE(w.infoWindow()->pos(), w.pos());
}

QTEST_MAIN(InfoWindowTest)
#include "info_window_test.moc"
