// The input table window of the beam programs: however a table is left, the main window it
// disabled is given back, also by a table that brings no leaving of its own.
#include "beam_common/ui/input_table_window.h"

#include <QtTest>

using namespace kovalt::beam;

class InputTableWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void leavingGivesTheMainWindowBack_data();
    void leavingGivesTheMainWindowBack();
};

namespace {

// A table that adds nothing to the shared window.
class BareTable : public InputTableWindow {
  public:
    explicit BareTable(QWidget* main) : InputTableWindow(main, "Tabelle", 600, 1500, 4000, 3000) {}
};

} // namespace

void InputTableWindowTest::leavingGivesTheMainWindowBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close of the window") << "close";
    QTest::newRow("hidden") << "hide";
}

void InputTableWindowTest::leavingGivesTheMainWindowBack() {
    QFETCH(QString, how);
    QWidget main;
    main.show();
    BareTable table(&main);
    table.showModal();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QVERIFY(!main.isEnabled());
    if (how == "escape")
        QTest::keyClick(&table, Qt::Key_Escape);
    else if (how == "close")
        table.close();
    else
        table.hide();
    QVERIFY(table.isHidden());
    QVERIFY(main.isEnabled());
}

QTEST_MAIN(InputTableWindowTest)
#include "input_table_window_test.moc"
