// The profile window driven as a user would: the start, the profile choice with its stale hidden
// rows, the keyboard, Berechnen through the real rounding library with its failures, Neu, the info
// window, Beenden and the close box.
#include "common/core/files.h"
#include "profile_window_fixture.h"

#include "common/testing/fake_services.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "sections/ui/form1.h"
#include "sections/ui/form3.h"
#include "sections/ui/profile_pictures.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::sektrum;

namespace {

// The text of the calculation-failure message that the failure tests expect.
const QString kFailure = QString::fromUtf8("Fehler bei Berechnung ! Überlauf oder fehlerhafte Eingabe.");

// Caption and unit of each shown row, joined by a blank, for example "Ix: [cm^4]".
QStringList shownCaptions(Form1& w) {
    QStringList captions;
    for (int i = 0; i < 16; ++i)
        if (w.resultShown(i)) captions << w.Bezeichner(i)->text() + " " + w.Einheit(i)->text();
    return captions;
}

// Each input's label with "+" when its field is shown and "-" when hidden; a hidden input has an
// empty label, which gives "-".
QStringList inputCaptions(Form1& w) {
    QStringList captions;
    for (int i = 0; i < 4; ++i)
        captions << w.labelx(i)->text() + (w.sinput(i)->isHidden() ? "-" : "+");
    return captions;
}

// All 16 row texts, hidden rows included, so stale texts show up in comparisons.
QStringList outputs(Form1& w) {
    QStringList texts;
    for (int i = 0; i < 16; ++i)
        texts << w.output(i)->text();
    return texts;
}

} // namespace

class ProfileWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void startShowsTheSolidCircle();
    void profileChoiceRelabels_data();
    void profileChoiceRelabels();
    void hiddenRowsKeepTheirTextsUntilNeu();
    void choosingAgainEmptiesTheProfile();
    void enterWalksTheShownInputs_data();
    void enterWalksTheShownInputs();
    void typedKeysAreFiltered();
    void computeShowsTheRows();
    void failuresChangeNoRow_data();
    void failuresChangeNoRow();
    void pastedNumberBeyondTheRange();
    void missingRoundingLibraryChangesNoRow();
    void infoWindowClosesWhenTheProfileWindowIsActivated();
    void stressMenuEntries();
    void leave_data();
    void leave();
    void closeBoxReturnsToTheLauncher();

  private:
    void type(int input, const QString& text) { QTest::keyClicks(p_->window->sinput(input), text); }
    void compute() { QTest::mouseClick(p_->window->Picture19, Qt::LeftButton); }
    void choose(int profile) { QTest::mouseClick(p_->window->Pic(profile), Qt::LeftButton); }

    std::unique_ptr<ProfileWindowFixture> p_;
};

void ProfileWindowTest::init() {
    p_ = std::make_unique<ProfileWindowFixture>();
}

void ProfileWindowTest::cleanup() {
    p_.reset();
}

// On opening, profile 1 (the solid circle) is chosen: one input, nine rows, all row fields empty
// and disabled.
void ProfileWindowTest::startShowsTheSolidCircle() {
    Form1& w = *p_->window;
    QCOMPARE(w.windowTitle(), QString("Einzelprofile  - Spannungen"));
    QCOMPARE(w.CurrentProfile, 1);
    QCOMPARE(inputCaptions(w), QStringList({"D:+", "-", "-", "-"}));
    QCOMPARE(shownCaptions(w),
             QStringList({"Ix: [cm^4]", "Iy: [cm^4]", "Wx: [cm^3]", "Wy: [cm^3]", "It: [cm^4]", "Wt: [cm^3]",
                          "A: [cm^2]", "ix: [cm]", "iy: [cm]"}));
    for (int i = 0; i < 16; ++i) {
        QVERIFY(w.output(i)->text().isEmpty());
        QVERIFY(!w.output(i)->isEnabled());
    }
    QCOMPARE(w.Picture1->image(), ProfileDrawing(1));
    QCOMPARE(w.sinput(0)->accessibleName(), QString("D"));
    QCOMPARE(w.Pic(10)->accessibleName(), QString("I-Profil"));
    // Every button must carry an accessible name.
    for (auto* button : {w.Picture19, w.Picture20, w.Picture21, w.Picture22, w.Picture18, w.Picture23})
        QVERIFY(!button->accessibleName().isEmpty());
    QCOMPARE(w.Picture21->accessibleName(), QString("Seite speichern"));
    QVERIFY(w.legend->text().contains("Abkürzungen:"));
    QVERIFY(
        w.legend->text().contains("Korrekturfaktor für die Berechnung von Wt und It bei zusammengesetzten "
                                  "Rechteck- flächen (z.B. T- oder U- Profil)."));
}

void ProfileWindowTest::profileChoiceRelabels_data() {
    QTest::addColumn<int>("profile");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastRow");
    QTest::newRow("15 L-angle: four inputs, sixteen rows")
        << 15 << QStringList({"B:+", "H:+", "d:+", "t:+"}) << 16 << "kf: []";
    QTest::newRow("13 cruciform: t before d")
        << 13 << QStringList({"B:+", "H:+", "t:+", "d:+"}) << 7 << "iy: [cm]";
    QTest::newRow("11 U-channel: e in mm")
        << 11 << QStringList({"B:+", "H:+", "d:+", "h:+"}) << 13 << "kf: []";
    QTest::newRow("9 hollow rectangle: torsion last")
        << 9 << QStringList({"B:+", "H:+", "d:+", "-"}) << 9 << "Wt: [cm^3]";
    QTest::newRow("5 trapezoid") << 5 << QStringList({"a:+", "b:+", "h:+", "-"}) << 7 << "iy: [cm]";
    QTest::newRow("7 hexagon") << 7 << QStringList({"a:+", "-", "-", "-"}) << 9 << "iy: [cm]";
}

// Choosing a profile changes the labels, the number of shown rows, the drawing, and moves the
// focus to the first input.
void ProfileWindowTest::profileChoiceRelabels() {
    QFETCH(int, profile);
    QFETCH(QStringList, inputs);
    QFETCH(int, rows);
    QFETCH(QString, lastRow);
    choose(profile);
    QCOMPARE(p_->window->CurrentProfile, profile);
    QCOMPARE(inputCaptions(*p_->window), inputs);
    const QStringList shown = shownCaptions(*p_->window);
    QCOMPARE(shown.size(), rows);
    QCOMPARE(shown.last(), lastRow);
    QCOMPARE(p_->window->Picture1->image(), ProfileDrawing(profile));
    QCOMPARE(QApplication::focusWidget(), p_->window->sinput(0));
}

// Rows hidden by a profile change keep their texts until Neu.
void ProfileWindowTest::hiddenRowsKeepTheirTextsUntilNeu() {
    choose(15);
    type(0, "80");
    type(1, "120");
    type(2, "10");
    type(3, "12");
    compute();
    // Row 7 of the L-angle is Wx2.
    QCOMPARE(p_->window->output(7)->text(), QString(" 35.1543"));
    // The trapezoid shows 7 rows, so row 7 is hidden with its old caption and text, while the
    // shown row 6 is emptied.
    choose(5);
    QVERIFY(p_->window->Bezeichner(7)->isHidden());
    QCOMPARE(p_->window->Bezeichner(7)->text(), QString("Wx2:"));
    QCOMPARE(p_->window->output(7)->text(), QString(" 35.1543")); // stale, hidden
    QVERIFY(p_->window->output(6)->text().isEmpty());
    // The trapezoid's three inputs leave the fourth field empty and its label blank.
    QVERIFY(p_->window->sinput(3)->text().isEmpty() && p_->window->labelx(3)->text().isEmpty());
    // Neu clears all 16 rows, hidden ones included, asks nothing, and leaves the captions as they
    // were.
    QTest::mouseClick(p_->window->Picture22, Qt::LeftButton); // Neu, without a question
    QVERIFY(p_->fake->messages.isEmpty());
    QCOMPARE(outputs(*p_->window), QStringList(16, QString()));
    QCOMPARE(p_->window->Bezeichner(7)->text(), QString("Wx2:"));
    QCOMPARE(QApplication::focusWidget(), p_->window->sinput(0));
}

// Choosing the profile already shown still empties its inputs and rows.
void ProfileWindowTest::choosingAgainEmptiesTheProfile() {
    type(0, "100");
    compute();
    QCOMPARE(p_->window->output(0)->text(), QString(" 490.8739"));
    choose(1);
    QVERIFY(p_->window->sinput(0)->text().isEmpty());
    QVERIFY(p_->window->output(0)->text().isEmpty());
}

// walk lists where the focus should be after each Return: it steps through the shown inputs and
// wraps to 0, and with one input it stays on 0.
void ProfileWindowTest::enterWalksTheShownInputs_data() {
    QTest::addColumn<int>("profile");
    QTest::addColumn<QList<int>>("walk");
    QTest::newRow("four inputs") << 10 << QList<int>{1, 2, 3, 0};
    QTest::newRow("three inputs") << 5 << QList<int>{1, 2, 0};
    QTest::newRow("two inputs") << 2 << QList<int>{1, 0};
    QTest::newRow("one input stays") << 1 << QList<int>{0, 0};
}

void ProfileWindowTest::enterWalksTheShownInputs() {
    QFETCH(int, profile);
    QFETCH(QList<int>, walk);
    choose(profile);
    for (int next : walk) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), p_->window->sinput(next));
    }
    // The focus must not move on any key other than Return.
    QTest::keyClick(p_->window->sinput(0), Qt::Key_Right); // another key leaves the focus where it is
    QCOMPARE(QApplication::focusWidget(), p_->window->sinput(0));
}

// Letters are dropped and the comma becomes a point, so "1a2,5x" gives "12.5".
void ProfileWindowTest::typedKeysAreFiltered() {
    type(0, "1a2,5x");
    QCOMPARE(p_->window->sinput(0)->text(), QString("12.5"));
    // Typing continues after "12.5", and the field stops at 14 characters.
    type(0, "12345678901234567");
    QCOMPARE(p_->window->sinput(0)->text().size(), 14);
}

void ProfileWindowTest::computeShowsTheRows() {
    choose(10);
    type(0, "100");
    type(1, "200");
    type(2, "6");
    type(3, "180");
    compute();
    QCOMPARE(outputs(*p_->window).mid(0, 10),
             QStringList({" 2098.2667", " 166.9907", " 209.8267", " 33.3981", " 10.3515", " 10.3515", " 30.8",
                          " 8.2538", " 2.3285", " 1.3"}));
    QVERIFY(p_->fake->messages.isEmpty());
    QCOMPARE(QApplication::focusWidget(), p_->window->sinput(0));
}

// good must produce a first row, so that before holds results that a failure has to keep.
void ProfileWindowTest::failuresChangeNoRow_data() {
    QTest::addColumn<int>("profile");
    QTest::addColumn<QStringList>("good");
    QTest::addColumn<QStringList>("bad");
    // The profile 11 row uses the beam inputs too, changing only the web.
    const QStringList circle = {"100"}, tube = {"100", "80"}, beam = {"100", "200", "6", "180"};
    QTest::newRow("all inputs empty") << 1 << circle << QStringList{""};
    QTest::newRow("negative diameter") << 1 << circle << QStringList{"-100"};
    QTest::newRow("tube bore equals diameter") << 2 << tube << QStringList({"100", "100"});
    QTest::newRow("tube bore larger") << 2 << tube << QStringList({"100", "120"});
    QTest::newRow("rectangle width zero") << 4 << QStringList({"20", "40"}) << QStringList({"0", "40"});
    QTest::newRow("trapezoid base zero")
        << 5 << QStringList({"60", "30", "40"}) << QStringList({"0", "30", "40"});
    QTest::newRow("hollow section wall empty")
        << 9 << QStringList({"100", "50", "5"}) << QStringList({"100", "50", ""});
    QTest::newRow("hollow walls meet")
        << 9 << QStringList({"100", "50", "5"}) << QStringList({"100", "50", "25"});
    QTest::newRow("I clear height above overall") << 10 << beam << QStringList({"100", "200", "10", "220"});
    QTest::newRow("I without flange and web: Wt 0/0")
        << 10 << beam << QStringList({"100", "200", "0", "200"});
    QTest::newRow("U web wider than channel") << 11 << beam << QStringList({"100", "200", "120", "180"});
    QTest::newRow("Z flanges meet") << 12 << QStringList({"60", "160", "8", "10"})
                                    << QStringList({"60", "160", "8", "80"});
    QTest::newRow("L leg thicker than width")
        << 15 << QStringList({"80", "120", "10", "12"}) << QStringList({"80", "120", "90", "12"});
}

// The message, the focus on the first input, and every row as the last good calculation left it.
void ProfileWindowTest::failuresChangeNoRow() {
    QFETCH(int, profile);
    QFETCH(QStringList, good);
    QFETCH(QStringList, bad);
    choose(profile);
    for (int i = 0; i < good.size(); ++i)
        type(i, good[i]);
    compute();
    const QStringList before = outputs(*p_->window);
    QVERIFY(!before[0].isEmpty());
    // Only the first bad.size() fields are replaced; in the "all inputs empty" row, field 0 is
    // cleared and left empty.
    for (int i = 0; i < bad.size(); ++i) {
        p_->window->sinput(i)->clear();
        type(i, bad[i]);
    }
    // The focus is put elsewhere first, so the check after the failure proves that the focus moved
    // back to the first input.
    p_->window->sinput(bad.size() - 1)->setFocus();
    compute();
    QCOMPARE(p_->fake->messages.size(), 1);
    QCOMPARE(p_->fake->messages[0].text, kFailure);
    QCOMPARE(p_->fake->messages[0].title, QString("Error"));
    QCOMPARE(p_->fake->messages[0].style, int(kMsgCritical));
    // Every row, hidden ones included, must equal what the good calculation left.
    QCOMPARE(outputs(*p_->window), before);
    QCOMPARE(QApplication::focusWidget(), p_->window->sinput(0));
}

void ProfileWindowTest::pastedNumberBeyondTheRange() {
    choose(2);
    type(0, "100");
    // setText bypasses key filtering, so the field holds the exponent form as pasted.
    p_->window->sinput(1)->setText("1E999"); // as a paste leaves it
    compute();
    QCOMPARE(p_->fake->messages.size(), 1);
    QCOMPARE(p_->fake->messages[0].text, kFailure);
    QCOMPARE(outputs(*p_->window), QStringList(16, QString()));
}

// Removing the rounding library from the program folder makes Berechnen fail with a message naming
// it, and no row is filled.
void ProfileWindowTest::missingRoundingLibraryChangesNoRow() {
    QFile::remove(p_->folder->file("librundal.so"));
    type(0, "100");
    compute();
    QCOMPARE(p_->fake->messages.size(), 1);
    QVERIFY(p_->fake->messages[0].text.contains("librundal"));
    QCOMPARE(outputs(*p_->window), QStringList(16, QString()));
}

void ProfileWindowTest::infoWindowClosesWhenTheProfileWindowIsActivated() {
    QTest::mouseClick(p_->window->Picture18, Qt::LeftButton);
    QPointer<Form3> info = p_->window->infoWindow();
    QVERIFY(info && info->isVisible());
    QCOMPARE(info->windowTitle(), QString("Info"));
    // The info window has no close button; it closes through zurueck or when the profile window is
    // activated.
    QVERIFY(!(info->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(QTest::qWaitForWindowActive(info));
    p_->window->activateWindow();
    // The QPointer becomes null only when the window object is destroyed, so this waits for
    // destruction, not merely hiding.
    QTRY_VERIFY(!info);
    QTest::mouseClick(p_->window->Picture18, Qt::LeftButton);
    info = p_->window->infoWindow();
    QVERIFY(info);
    info->zurueck->click();
    QTRY_VERIFY(!info);
}

void ProfileWindowTest::stressMenuEntries() {
    QStringList entries;
    for (QAction* action : p_->window->menu->actions())
        entries << action->text();
    // The two trailing blanks of "Torsion  " are part of the expected text.
    QCOMPARE(entries, QStringList({"Zug", "Druck", "Biegung", "Torsion  "}));
}

void ProfileWindowTest::leave_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("launcherThere");
    QTest::addColumn<int>("ended");
    QTest::addColumn<QString>("message");
    QTest::newRow("no: stays") << int(kAnswerNo) << true << 0 << QString();
    QTest::newRow("yes: the launcher starts, the program ends") << int(kAnswerYes) << true << 1 << QString();
    // Without the launcher, a yes answer shows a second message and the program does not end.
    QTest::newRow("yes without launcher: message, window stays")
        << int(kAnswerYes) << false << 0 << "KOVALT.EXE nicht gefunden ??";
}

void ProfileWindowTest::leave() {
    QFETCH(int, answer);
    QFETCH(bool, launcherThere);
    QFETCH(int, ended);
    QFETCH(QString, message);
    if (launcherThere) p_->folder->addExecutable("KOVALT");
    type(0, "100");
    p_->fake->answerNext(answer);
    QTest::mouseClick(p_->window->Picture23, Qt::LeftButton);
    QCOMPARE(p_->fake->messages[0].title, QString("KOVALT"));
    QCOMPARE(p_->fake->messages[0].text, QString("Programmabschnitt verlassen ?"));
    QCOMPARE(p_->fake->messages[0].style, int(kMsgAskYesNo));
    QCOMPARE(p_->fake->ended, ended);
    // The launcher is started only on yes when it is present.
    QCOMPARE(p_->fake->started.size(), answer == kAnswerYes && launcherThere ? 1 : 0);
    if (!message.isEmpty()) {
        QCOMPARE(p_->fake->messages.size(), 2);
        QCOMPARE(p_->fake->messages[1].text, message);
        QCOMPARE(p_->fake->messages[1].title, QString("Fehler"));
        QCOMPARE(p_->fake->messages[1].style, int(kMsgCritical));
    }
    // When the program does not end, the window stays open with its input untouched.
    if (ended == 0) {
        QVERIFY(p_->window->isVisible());
        QCOMPARE(p_->window->sinput(0)->text(), QString("100"));
    }
}

// The close box starts the launcher and ends the program without the question that Beenden asks.
void ProfileWindowTest::closeBoxReturnsToTheLauncher() {
    p_->folder->addExecutable("KOVALT");
    p_->window->close();
    QCOMPARE(p_->fake->started, QStringList{p_->folder->file("KOVALT")});
    QCOMPARE(p_->fake->ended, 1);
    QVERIFY(p_->fake->messages.isEmpty()); // no question
}

QTEST_MAIN(ProfileWindowTest)
#include "profile_window_test.moc"
