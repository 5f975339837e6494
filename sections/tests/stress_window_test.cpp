// The stress windows through the real profile window: take-over of section values, Berechnen with its
// refusals, the allowable-stress lists and the life cycle (placement, closing on the profile window's
// activation, one at a time, fresh at every opening).
#include "allowable_stress_expected.h"

#include "profile_window_fixture.h"

#include "common/testing/fake_services.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "sections/ui/form1.h"
#include "sections/ui/stress_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::sektrum;

namespace {

// Collects the text of every row of Liste1 in display order, so a comparison with an expected
// table checks both the content and the order of the rows.
QStringList listRows(StressWindow& s) {
    QStringList rows;
    for (int i = 0; i < s.Liste1->count(); ++i)
        rows << s.Liste1->item(i)->text();
    return rows;
}

// The table is chosen by the enum's integer value, so this array's order (tension, compression,
// bending, torsion) must match StressKind's values. Each kind has three lists, one per load case 0
// to 2, which the Option3 buttons select.
QStringList expectedRows(StressKind kind, int loadCase) {
    const std::array<std::vector<std::string>, 3>* tables[] = {
        &expected::kTensionList, &expected::kCompressionList, &expected::kBendingList,
        &expected::kTorsionList};
    QStringList rows;
    for (const std::string& row : (*tables[static_cast<int>(kind)])[static_cast<size_t>(loadCase)])
        rows << QString::fromStdString(row);
    return rows;
}

} // namespace

// init and cleanup build a new ProfileWindowFixture for every test function, so no stress window,
// typed value or message carries over from one test to the next.
class StressWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void takeOver_data();
    void takeOver();
    void takeOverWithoutMatchLeavesTheField();
    void bendingButtonsFollowTheProfile_data();
    void bendingButtonsFollowTheProfile();
    void computeShowsTheStress();
    void missingValuesChangeNothing_data();
    void missingValuesChangeNothing();
    void enterTogglesTheFields();
    void listsOfEveryWindow();
    void lifeCycle();
    void windowManagerCloseActsAsAbbrechen();

  private:
    // Picks profile picture number, types inputs[i] into input box i in order, and clicks
    // Picture19, which runs the profile computation.
    void profile(int number, const QStringList& inputs);
    StressWindow& open(QAction* entry);

    std::unique_ptr<ProfileWindowFixture> p_;
};

void StressWindowTest::init() {
    p_ = std::make_unique<ProfileWindowFixture>();
}

void StressWindowTest::cleanup() {
    p_.reset();
}

void StressWindowTest::profile(int number, const QStringList& inputs) {
    QTest::mouseClick(p_->window->Pic(number), Qt::LeftButton);
    for (int i = 0; i < inputs.size(); ++i)
        QTest::keyClicks(p_->window->sinput(i), inputs[i]);
    QTest::mouseClick(p_->window->Picture19, Qt::LeftButton);
}

// Form1 closes any stress window when it is itself activated. Waiting until the profile window is
// really active means a late activation cannot close the new window. QVERIFY and QTRY_COMPARE
// return from the enclosing function on failure, but open returns a reference, so the checks are
// wrapped in void lambdas.
StressWindow& StressWindowTest::open(QAction* entry) {
    p_->window->activateWindow();
    [&] { QTRY_COMPARE(QApplication::activeWindow(), p_->window.get()); }();
    entry->trigger();
    StressWindow* s = p_->window->stressWindow();
    [&] {
        QVERIFY(s);
        QTRY_COMPARE(QApplication::activeWindow(), s);
    }();
    return *s;
}

// Each row gives the profile picture, its inputs, the exact text of the menu entry, the take-over
// button and the text feld(1) must then hold. For example, the I-section 100/200/6/180 has flanges
// (200-180)/2 = 10 thick, so its area is 2·100·10 + 6·180 = 3080. The circle of D 40 gives π·20² =
// 1256.637, shown as 1256.64.
void StressWindowTest::takeOver_data() {
    QTest::addColumn<int>("profile");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("value");
    const QStringList beam = {"100", "200", "6", "180"}, angle = {"80", "120", "10", "12"};
    const QStringList tee = {"100", "100", "10", "12"}, channel = {"80", "200", "6", "170"};
    QTest::newRow("area of the I-section in mm^2") << 10 << beam << "Zug"
                                                   << "Command1"
                                                   << " 3080";
    QTest::newRow("area of a circle, compression") << 1 << QStringList{"40"} << "Druck"
                                                   << "Command1"
                                                   << " 1256.64";
    // The entry text is compared exactly, trailing spaces included.
    QTest::newRow("Wt as shown") << 10 << beam << "Torsion  "
                                 << "Command1"
                                 << " 10.3515";
    QTest::newRow("Wx(1) takes Wx1 of the T") << 14 << tee << "Biegung"
                                              << "Command1"
                                              << " 68.1864";
    QTest::newRow("Wx(1) takes Wx of the I") << 10 << beam << "Biegung"
                                             << "Command1"
                                             << " 209.8267";
    QTest::newRow("Wy(1) takes Wy1 of the U") << 11 << channel << "Biegung"
                                              << "Command2"
                                              << " 78.1282";
    QTest::newRow("Wy(1) takes Wy of the T") << 14 << tee << "Biegung"
                                             << "Command2"
                                             << " 20.1467";
    QTest::newRow("Wx2 of the L") << 15 << angle << "Biegung"
                                  << "Command5"
                                  << " 35.1543";
    QTest::newRow("Wy2 of the L") << 15 << angle << "Biegung"
                                  << "Command6"
                                  << " 19.5387";
}

// Focus is put on feld(1) before the click, so the last check shows that the take-over button
// itself moves the focus to feld(0).
void StressWindowTest::takeOver() {
    QFETCH(int, profile);
    QFETCH(QStringList, inputs);
    QFETCH(QString, entry);
    QFETCH(QString, button);
    QFETCH(QString, value);
    this->profile(profile, inputs);
    QAction* action = nullptr;
    for (QAction* a : {p_->window->zug, p_->window->druck, p_->window->biegung, p_->window->Torsion})
        if (a->text() == entry) action = a;
    StressWindow& s = open(action);
    QPushButton* b = button == "Command1"   ? s.Command1
                     : button == "Command2" ? s.Command2
                     : button == "Command5" ? s.Command5
                                            : s.Command6;
    QVERIFY(!b->isHidden());
    s.feld(1)->setFocus();
    b->click();
    QCOMPARE(s.feld(1)->text(), value);
    QCOMPARE(QApplication::focusWidget(), s.feld(0));
}

// The trapezoid (profile 5) offers no value that matches the torsion take-over, so Command1 must
// leave the typed "7" in place and still move the focus to feld(0).
void StressWindowTest::takeOverWithoutMatchLeavesTheField() {
    profile(5, {"60", "30", "40"});
    StressWindow& s = open(p_->window->Torsion);
    QTest::keyClicks(s.feld(1), "7");
    s.feld(1)->setFocus();
    s.Command1->click();
    QCOMPARE(s.feld(1)->text(), QString("7"));
    QCOMPARE(QApplication::focusWidget(), s.feld(0));
}

// Command1 and Command2 (Wx, Wy) appear for every profile. Command5 and Command6 (Wx2, Wy2) appear
// only for profiles that compute those rows.
void StressWindowTest::bendingButtonsFollowTheProfile_data() {
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("wx2");
    QTest::addColumn<bool>("wy2");
    QTest::newRow("L: all four") << 15 << true << true;
    QTest::newRow("T: Wx2 only") << 14 << true << false;
    QTest::newRow("U: Wy2 only") << 11 << false << true;
    QTest::newRow("rectangle: neither") << 4 << false << false;
}

void StressWindowTest::bendingButtonsFollowTheProfile() {
    QFETCH(int, profile);
    QFETCH(bool, wx2);
    QFETCH(bool, wy2);
    QTest::mouseClick(p_->window->Pic(profile), Qt::LeftButton);
    StressWindow& s = open(p_->window->biegung);
    QVERIFY(!s.Command1->isHidden() && !s.Command2->isHidden());
    QCOMPARE(!s.Command5->isHidden(), wx2);
    QCOMPARE(!s.Command6->isHidden(), wy2);
}

// Load 1000 over section 3 gives 333.3333 in the disabled result field. Computing also clears the
// list selection and leaves the list on load case 0. In the second part, Command5 takes Wx2 =
// 35.1543 of the L, so 1000 / 35.1543 = 28.446, and no message may be shown on the way.
void StressWindowTest::computeShowsTheStress() {
    StressWindow& s = open(p_->window->zug);
    QTest::keyClicks(s.feld(0), "1000");
    QTest::keyClicks(s.feld(1), "3");
    s.Liste1->setCurrentRow(4);
    s.Command3->click();
    QCOMPARE(s.feld(3)->text(), QString(" 333.3333"));
    QVERIFY(!s.feld(3)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), s.feld(0));
    QCOMPARE(listRows(s), expectedRows(StressKind::Tension, 0));
    QVERIFY(s.Liste1->selectedItems().isEmpty());

    profile(15, {"80", "120", "10", "12"});
    StressWindow& bending = open(p_->window->biegung);
    QTest::keyClicks(bending.feld(0), "1000");
    bending.Command5->click();
    bending.Command3->click();
    QCOMPARE(bending.feld(3)->text(), QString(" 28.446"));
    QVERIFY(p_->fake->messages.isEmpty());
}

// Each row holds a load and a section that Berechnen must refuse: zero, empty, negative, or a
// number outside the double range.
void StressWindowTest::missingValuesChangeNothing_data() {
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("section");
    QTest::newRow("load 0") << "0"
                            << "3";
    QTest::newRow("section empty") << "1000"
                                   << "";
    QTest::newRow("negative load") << "-5"
                                   << "3";
    QTest::newRow("negative section") << "1000"
                                      << "-5";
    QTest::newRow("pasted load beyond the range") << "1E999"
                                                  << "3";
}

// A first valid computation (10 / 4 = 2.5) sets a result that the refused one must keep. The texts
// are set with setText rather than typed, so they bypass the edit's key filtering like pasted text
// would. The load case, list row and focus are changed first, so the checks show that the refusal
// changes none of them and shows exactly one critical message.
void StressWindowTest::missingValuesChangeNothing() {
    QFETCH(QString, load);
    QFETCH(QString, section);
    StressWindow& s = open(p_->window->Torsion);
    QTest::keyClicks(s.feld(0), "10");
    QTest::keyClicks(s.feld(1), "4");
    s.Command3->click();
    QCOMPARE(s.feld(3)->text(), QString(" 2.5"));
    s.feld(0)->setText(load);
    s.feld(1)->setText(section);
    s.Option3[2]->click();
    s.Liste1->setCurrentRow(3);
    s.feld(1)->setFocus();
    s.Command3->click();
    QCOMPARE(p_->fake->messages.size(), 1);
    QCOMPARE(p_->fake->messages[0].text, QString("Wert fehlt !"));
    QCOMPARE(p_->fake->messages[0].title, QString("Abbruch"));
    QCOMPARE(p_->fake->messages[0].style, int(kMsgCritical));
    QCOMPARE(s.feld(0)->text(), load);
    QCOMPARE(s.feld(1)->text(), section);
    QCOMPARE(s.feld(3)->text(), QString(" 2.5"));
    QCOMPARE(QApplication::focusWidget(), s.feld(1));
    QCOMPARE(s.Liste1->currentRow(), 3);
    QCOMPARE(listRows(s), expectedRows(StressKind::Torsion, 2));
    QCOMPARE(p_->window->stressWindow(), &s); // its own message box leaves it open
}

// Return moves the focus from the load field to the section field and back. When typing, a comma
// is taken as the decimal point and the letter is dropped.
void StressWindowTest::enterTogglesTheFields() {
    StressWindow& s = open(p_->window->druck);
    QCOMPARE(QApplication::focusWidget(), s.feld(0));
    QTest::keyClick(s.feld(0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.feld(1));
    QTest::keyClick(s.feld(1), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.feld(0));
    QTest::keyClicks(s.feld(0), "2,5a");
    QCOMPARE(s.feld(0)->text(), QString("2.5"));
}

// Every window opens on load case 0 with its own heading and a fixed-pitch list font. Clicking 0,
// 1, 2 and then 0 again checks that going back restores the first list.
void StressWindowTest::listsOfEveryWindow() {
    const std::pair<QAction*, StressKind> windows[] = {{p_->window->zug, StressKind::Tension},
                                                       {p_->window->druck, StressKind::Compression},
                                                       {p_->window->biegung, StressKind::Bending},
                                                       {p_->window->Torsion, StressKind::Torsion}};
    const QString headings[] = {
        QString::fromUtf8("Werkstoff                   Zulässige Zugspannungen [N/mm^2]"),
        QString::fromUtf8("Werkstoff             Zulässige Druckspannungen  [N/mm^2]"),
        QString::fromUtf8("Werkstoff                   Zulässige Biegespannung [N/mm^2]"),
        QString::fromUtf8("Werkstoff             Zulässige Torsionsspannungen [N/mm^2]")};
    for (const auto& [entry, kind] : windows) {
        StressWindow& s = open(entry);
        QVERIFY(s.Option3[0]->isChecked());
        QCOMPARE(s.Label6->text(), headings[static_cast<int>(kind)]);
        QVERIFY(QFontInfo(s.Liste1->font()).fixedPitch());
        for (int c : {0, 1, 2, 0}) {
            s.Option3[c]->click();
            QCOMPARE(listRows(s), expectedRows(kind, c));
        }
    }
}

// A QPointer becomes null only when its object is destroyed, so these checks require each way of
// closing to destroy the window. The typed "5" and the chosen load case are dropped, so the
// reopened window starts empty on load case 0. Triggering another entry while a window is open
// replaces it, and Command4 closes it.
void StressWindowTest::lifeCycle() {
    StressWindow* s = &open(p_->window->biegung);
    QCOMPARE(s->windowTitle(), QString("Biegespannung"));
    QVERIFY(s->windowFlags() & Qt::Tool); // no task-bar entry
    QVERIFY(!(s->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(s->frameGeometry().top(), p_->window->frameGeometry().top());
    QCOMPARE(s->frameGeometry().right(), p_->window->frameGeometry().right());
    QTest::keyClicks(s->feld(0), "5");
    s->Option3[1]->click();
    QPointer<StressWindow> first = s;
    p_->window->activateWindow(); // clicking the profile window closes it
    QTRY_VERIFY(!first);
    s = &open(p_->window->biegung);
    QVERIFY(s->feld(0)->text().isEmpty());
    QVERIFY(s->Option3[0]->isChecked());
    QPointer<StressWindow> second = s;
    p_->window->zug->trigger(); // straight from the menu: still one at a time
    QTRY_VERIFY(!second);
    QVERIFY(p_->window->stressWindow());
    QCOMPARE(p_->window->stressWindow()->windowTitle(), QString("Zugspannung"));
    QPointer<StressWindow> third = p_->window->stressWindow();
    third->Command4->click(); // Abbrechen
    QTRY_VERIFY(!third);
}

// Closing through the window manager must destroy the stress window as Abbrechen does, and the
// profile window must stay visible.
void StressWindowTest::windowManagerCloseActsAsAbbrechen() {
    QPointer<StressWindow> s = &open(p_->window->zug);
    s->close();
    QTRY_VERIFY(!s);
    QVERIFY(p_->window->isVisible());
}

QTEST_MAIN(StressWindowTest)
#include "stress_window_test.moc"
