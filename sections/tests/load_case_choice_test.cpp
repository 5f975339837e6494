// The list of allowable stresses follows the chosen load case however it is chosen: by mouse, by
// keyboard, through the accessibility interface, or by the program.
#include "allowable_stress_expected.h"

#include "profile_window_fixture.h"

#include "sections/ui/stress_window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::sektrum;

namespace {

// Collects the list's row texts in display order, so the whole list can be compared at once
// against expectedRows.
QStringList listRows(const StressWindow& s) {
    QStringList rows;
    for (int i = 0; i < s.Liste1->count(); ++i)
        rows << s.Liste1->item(i)->text();
    return rows;
}

// Converts the expected bending list of one load case into Qt strings; loadCase indexes
// kBendingList directly, so it must be one of the cases the data rows use (0, 1 or 2).
QStringList expectedRows(int loadCase) {
    QStringList rows;
    for (const std::string& row : expected::kBendingList[static_cast<size_t>(loadCase)])
        rows << QString::fromStdString(row);
    return rows;
}

// One entry per way of choosing an option; the switch in theListFollowsTheChoice has a branch for
// each.
enum class Way { Mouse, ArrowKey, Space, AccessiblePress, AccessibleToggle, Program };

} // namespace
Q_DECLARE_METATYPE(Way)

class LoadCaseChoiceTest : public QObject {
    Q_OBJECT
  private slots:
    void theListFollowsTheChoice_data();
    void theListFollowsTheChoice();
};

// No row uses load case 0, because the list already shows case 0 on opening and a choice of it
// would prove nothing.
void LoadCaseChoiceTest::theListFollowsTheChoice_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("loadCase");
    QTest::newRow("mouse click on Wechselnd") << Way::Mouse << 2;
    // This row must use case 1: its branch presses Right once from Option3[0], and the check
    // afterwards is on Option3[loadCase].
    QTest::newRow("arrow key from Ruhend to Schwellend") << Way::ArrowKey << 1;
    QTest::newRow("space on Wechselnd") << Way::Space << 2;
    QTest::newRow("screen reader presses Schwellend") << Way::AccessiblePress << 1;
    QTest::newRow("screen reader toggles Wechselnd") << Way::AccessibleToggle << 2;
    QTest::newRow("program checks Schwellend") << Way::Program << 1;
}

void LoadCaseChoiceTest::theListFollowsTheChoice() {
    QFETCH(Way, way);
    QFETCH(int, loadCase);
    ProfileWindowFixture p;
    p.window->biegung->trigger();
    StressWindow* s = p.window->stressWindow();
    QVERIFY(s);
    // Waits until the stress window is active, so the mouse and key events below reach it.
    QTRY_COMPARE(QApplication::activeWindow(), s);
    // The list must start at case 0; without this the final comparison could pass even if the
    // choice changed nothing.
    QCOMPARE(listRows(*s), expectedRows(0));
    QRadioButton* option = s->Option3[loadCase];
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
    switch (way) {
    case Way::Mouse:
        QTest::mouseClick(option, Qt::LeftButton);
        break;
    case Way::ArrowKey:
        // The key goes to Option3[0], not to the option under test, and relies on the arrow key
        // moving the check to the next radio button.
        s->Option3[0]->setFocus();
        QTest::keyClick(s->Option3[0], Qt::Key_Right);
        break;
    case Way::Space:
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Space);
        break;
    case Way::AccessiblePress:
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    case Way::AccessibleToggle:
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    case Way::Program:
        option->setChecked(true);
        break;
    }
    // Waits until the option is checked before the list is compared, so the comparison tests the
    // list after the check has taken effect.
    QTRY_VERIFY(option->isChecked());
    QCOMPARE(listRows(*s), expectedRows(loadCase));
}

QTEST_MAIN(LoadCaseChoiceTest)
#include "load_case_choice_test.moc"
