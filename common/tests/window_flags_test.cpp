// The title bars of windows of fixed size: no maximise button that would do nothing, and nothing
// but the title for a window without a control box. A window manager reads these flags.
#include "common/ui/pick_list.h"
#include "common/ui/window_placement.h"

#include <QWidget>
#include <QtTest>

using namespace kovalt;

class WindowFlagsTest : public QObject {
    Q_OBJECT
  private slots:
    void fixedSizeWindowsOfferNoMaximise_data();
    void fixedSizeWindowsOfferNoMaximise();
    void pickListIsAFixedDialog();
};

void WindowFlagsTest::fixedSizeWindowsOfferNoMaximise_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("controlBox");
    QTest::addColumn<bool>("minimise");
    QTest::addColumn<bool>("close");
    QTest::newRow("main window") << int(Qt::Window) << true << true << true;
    QTest::newRow("dialog") << int(Qt::Dialog) << true << false << true;
    QTest::newRow("table without control box") << int(Qt::Dialog) << false << false << false;
    QTest::newRow("window without control box") << int(Qt::Window) << false << false << false;
}

void WindowFlagsTest::fixedSizeWindowsOfferNoMaximise() {
    QFETCH(int, type);
    QFETCH(bool, controlBox);
    QFETCH(bool, minimise);
    QFETCH(bool, close);
    QWidget window;
    SetFixedSizeWindowFlags(&window, Qt::WindowType(type), controlBox);
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint)); // only the buttons asked for
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), close);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), controlBox);
}

void WindowFlagsTest::pickListIsAFixedDialog() {
    QWidget owner;
    PickListLayout layout;
    layout.title = "Liste";
    layout.client = QSizeF(3000, 2000);
    PickList list(&owner, layout, {"a", "b"}, [](int, const QString&) {});
    QVERIFY(list.windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!list.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(list.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

QTEST_MAIN(WindowFlagsTest)
#include "window_flags_test.moc"
