// The helper family on the window side: rounder bound by name, the numeric text box, the file
// dialogs' conventions, message boxes, program starts and the way back to the launcher.
#include "common/core/app_folder.h"
#include "common/testing/fake_services.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/program_start.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace kovalt;

// Tests that need a program folder or fake services create them as locals. Libraries, executables
// and recorded messages therefore do not carry over from one test to the next.
class CommonUiTest : public QObject {
    Q_OBJECT
  private slots:
    void rounderThroughTheLibrary_data();
    void rounderThroughTheLibrary();
    void rounderLeavesNanAndHugeValues();
    void missingLibraryIsReportedNotCrashed();
    void rounderOfTheNamedLibrary();
    void numericEditFiltersTypedKeys();
    void numericEditFiltersEveryWayOfTyping_data();
    void numericEditFiltersEveryWayOfTyping();
    void typedLengthLimitLeavesProgramText();
    void saveDialogConventions();
    void openDialogConventions();
    void extensionAndFolderOfAChosenName();
    void askYesNoAndOverwriteQuestion();
    void startProgramMatchesIgnoringCase();
    void returnToLauncher();
    void changeToAppFolderBeforeASolver();
};

// Every case runs against both kRundal and kWirbo, which must give the same results. Ties go away
// from zero on the decimal value: 2.675 gives 2.68 although the double lies just below 2.675.
// Negative places act as 0 (2.5 gives 3). Values with up to 15 integer digits round at their last
// digit.
void CommonUiTest::rounderThroughTheLibrary_data() {
    QTest::addColumn<QString>("library");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("expected");
    for (const QString& lib : {kRundal, kWirbo}) {
        const QByteArray l = lib.toUtf8();
        QTest::newRow(l + ": 2.675 at 2 places rounds up on the decimal value") << lib << 2.675 << 2 << 2.68;
        QTest::newRow(l + ": 1.23445 at 4") << lib << 1.23445 << 4 << 1.2345;
        QTest::newRow(l + ": -2.5 at 0 away from zero") << lib << -2.5 << 0 << -3.0;
        QTest::newRow(l + ": negative places count as 0") << lib << 2.5 << -3 << 3.0;
        QTest::newRow(l + ": 95.4929658551372 at 4") << lib << 95.4929658551372 << 4 << 95.493;
        QTest::newRow(l + ": 1/3 at 6") << lib << 1.0 / 3.0 << 6 << 0.333333;
        QTest::newRow(l + ": a tie with 15 integer digits away from zero")
            << lib << 123456789012344.5 << 0 << 123456789012345.0;
        QTest::newRow(l + ": the same below zero") << lib << -123456789012344.5 << 0 << -123456789012345.0;
        QTest::newRow(l + ": a tie with 14 integer digits")
            << lib << 12345678901234.25 << 1 << 12345678901234.3;
        // The .45 lies below the .5 tie, so 12345678901234.45 rounds down to 12345678901234.
        QTest::newRow(l + ": just below a tie in the 16th digit stays down")
            << lib << 12345678901234.45 << 0 << 12345678901234.0;
    }
}

void CommonUiTest::rounderThroughTheLibrary() {
    QFETCH(QString, library);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(double, expected);
    // Both libraries are present, so either row's library can be found.
    TempProgramFolder folder;
    folder.copyFromBuild({kRundal, kWirbo});
    // CallRounder changes value in place and returns true on success.
    QVERIFY(CallRounder(library, value, static_cast<int16_t>(digits)));
    // Exactly: QCOMPARE of doubles would let a wrong last digit of a large value pass.
    QCOMPARE(QString::number(value, 'g', 17), QString::number(expected, 'g', 17));
}

// A small negative value rounds to +0, not -0. 1e300 and NaN come back unchanged, and the call
// still reports success.
void CommonUiTest::rounderLeavesNanAndHugeValues() {
    TempProgramFolder folder;
    folder.copyFromBuild({kRundal});
    double tiny = -0.00001;
    QVERIFY(CallRounder(kRundal, tiny, 4));
    QCOMPARE(tiny, 0.0);
    QVERIFY(!std::signbit(tiny)); // a rounded zero is +0
    double huge = 1e300;
    QVERIFY(CallRounder(kRundal, huge, 4));
    QCOMPARE(huge, 1e300);
    double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(CallRounder(kRundal, nan, 4));
    QVERIFY(std::isnan(nan));
}

// Without a library name, Rounder uses librundal.so, as the message shows. When that library is
// missing, Rounder returns false, leaves the value untouched and shows exactly one critical
// message.
void CommonUiTest::missingLibraryIsReportedNotCrashed() {
    TempProgramFolder folder; // no libraries in it
    FakeServices fake;
    double value = 1.23456;
    QVERIFY(!Rounder(value, 2));
    QCOMPARE(value, 1.23456);
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(fake.messages[0].text.contains("librundal.so"));
    QCOMPARE(fake.messages[0].style, int(kMsgCritical));
}

// The fourth argument picks the library. With only kWirbo present, that call works without a
// message. The default name then fails with one message naming librundal.so and leaves 2.68 as it
// was.
void CommonUiTest::rounderOfTheNamedLibrary() {
    TempProgramFolder folder;
    folder.copyFromBuild({kWirbo}); // the unit converter's library alone
    FakeServices fake;
    double value = 2.675;
    QVERIFY(Rounder(value, 2, nullptr, kWirbo));
    QCOMPARE(value, 2.68);
    QVERIFY(fake.messages.isEmpty());
    QVERIFY(!Rounder(value, 1)); // librundal is not there
    QCOMPARE(value, 2.68);
    QCOMPARE(fake.messages.size(), 1);
    QVERIFY(fake.messages[0].text.contains("librundal.so"));
}

// Typing lets through only digits, '.', '-' and '+'. A comma arrives as '.', while letters, blanks
// and 'E' are dropped, so ",5a1" gives ".51". Return types nothing.
void CommonUiTest::numericEditFiltersTypedKeys() {
    NumericEdit edit;
    QTest::keyClicks(&edit, ",5a1");
    QCOMPARE(edit.text(), QString(".51"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClicks(&edit, " xyzE");
    QCOMPARE(edit.text(), QString(".51"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QString(".5"));
    QTest::keyClicks(&edit, "-+");
    QCOMPARE(edit.text(), QString(".5-+"));
}

// way picks how the text arrives: "alt" holds Alt, "altgr" holds Alt, Control and group switch,
// and "commit" sends an input-method commit. A "1" is typed first and the limit is 3, so "2,5"
// gives "12." and the 5 is stopped by the limit.
void CommonUiTest::numericEditFiltersEveryWayOfTyping_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters with Alt") << "alt"
                                      << "abc"
                                      << "1";
    QTest::newRow("digits with Alt still count") << "alt"
                                                 << "2,5"
                                                 << "12.";
    QTest::newRow("AltGr-like modifiers") << "altgr"
                                          << "@e3"
                                          << "13";
    QTest::newRow("a dead key or compose commit") << "commit"
                                                  << "é"
                                                  << "1";
    QTest::newRow("a commit of digits and letters") << "commit"
                                                    << "2a,7"
                                                    << "12.";
}

void CommonUiTest::numericEditFiltersEveryWayOfTyping() {
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    NumericEdit edit;
    edit.setTypedLengthLimit(3);
    QTest::keyClicks(&edit, "1");
    if (way == "commit") {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&edit, &commit);
    } else {
        // Each character is sent as a key click with the modifiers held. Letters are dropped
        // whatever the modifiers, while digits and the comma still count, so "@e3" keeps only the
        // 3.
        const Qt::KeyboardModifiers mods =
            way == "alt"
                ? Qt::AltModifier
                : Qt::KeyboardModifiers(Qt::GroupSwitchModifier | Qt::AltModifier | Qt::ControlModifier);
        for (QChar c : text)
            QTest::keyClick(&edit, c.toLatin1(), mods);
    }
    QCOMPARE(edit.text(), expected);
}

// The limit applies only to typing. "123456" stops at "1234", while setText keeps all of "
// 123456789.123", leading blank included.
void CommonUiTest::typedLengthLimitLeavesProgramText() {
    NumericEdit edit;
    edit.setTypedLengthLimit(4);
    QTest::keyClicks(&edit, "123456");
    QCOMPARE(edit.text(), QString("1234"));
    edit.setText(" 123456789.123");
    QCOMPARE(edit.text(), QString(" 123456789.123"));
}

// The filter is taken by reference and rewritten: each '|' becomes a NUL and one NUL is appended.
// The dialog itself receives a Qt filter with the lowercase pattern added. A chosen path comes
// back ending in a NUL. A cancel returns an empty string but still rewrites the filter.
void CommonUiTest::saveDialogConventions() {
    FakeServices fake;
    QString filter = "RTF-Format (RTF)|*.RTF";
    fake.chooseFile("/A/b.rtf");
    const QString result = SaveFileDialog(nullptr, filter, "Textseite speichern", "/Berichte/");
    QCOMPARE(filter, QString("RTF-Format (RTF)") + QChar(0) + "*.RTF" + QChar(0));
    QCOMPARE(result, QString("/A/b.rtf") + QChar(0));
    QCOMPARE(fake.dialogs[0].title, QString("Textseite speichern"));
    QCOMPARE(fake.dialogs[0].folder, QString("/Berichte/"));
    QCOMPARE(fake.dialogs[0].filter, QString("RTF-Format (RTF) (*.RTF *.rtf)"));
    filter = "Trägerdaten (CAL)|*.CAL";
    QCOMPARE(SaveFileDialog(nullptr, filter, "Speichern...", ""), QString()); // cancelled
    QCOMPARE(filter, QString("Trägerdaten (CAL)") + QChar(0) + "*.CAL" + QChar(0));
}

// A trailing '|' yields a single NUL at the end, not two, giving the same result as a filter
// without it. DialogPath removes the trailing NUL, and both an empty string and a lone NUL give an
// empty path.
void CommonUiTest::openDialogConventions() {
    FakeServices fake;
    QString filter = "*.CAL (Trägerdaten)|*.CAL|";
    fake.chooseFile("/Daten/t.CAL");
    QCOMPARE(OpenFileDialog(nullptr, filter, "Öffnen...", "/Daten/"), QString("/Daten/t.CAL") + QChar(0));
    QCOMPARE(fake.dialogs[0].kind, QString("open"));
    QCOMPARE(filter, QString("*.CAL (Trägerdaten)") + QChar(0) + "*.CAL" + QChar(0));
    QCOMPARE(DialogPath(QString()), QString());
    QCOMPARE(DialogPath(QString(QChar(0))), QString());
    QCOMPARE(DialogPath("/x" + QString(QChar(0))), QString("/x"));
}

// WithUpperExtension replaces the extension, in any case, with the uppercase form, or appends it
// when it is missing. A name that is only ".rtf" gets ".RTF" appended. FolderOfPath keeps the
// trailing slash and gives an empty string for a bare name.
void CommonUiTest::extensionAndFolderOfAChosenName() {
    QCOMPARE(WithUpperExtension("/Daten/Test.Rtf", ".RTF"), QString("/Daten/Test.RTF"));
    QCOMPARE(WithUpperExtension("/Daten/Test", ".RTF"), QString("/Daten/Test.RTF"));
    QCOMPARE(WithUpperExtension(".rtf", ".RTF"), QString(".rtf.RTF"));
    QCOMPARE(WithUpperExtension("träger1.cal", ".CAL"), QString("träger1.CAL"));
    QCOMPARE(FolderOfPath("/Daten/Test.RTF"), QString("/Daten/"));
    QCOMPARE(FolderOfPath("Test.RTF"), QString());
}

// AskYesNo returns "J" or "N" and records the question with style 292. When no answer is queued,
// the fake answers No.
void CommonUiTest::askYesNoAndOverwriteQuestion() {
    FakeServices fake;
    fake.answerNext(kAnswerYes);
    QCOMPARE(AskYesNo("KOVALT", "Programm beenden ?"), QString("J"));
    QCOMPARE(fake.messages[0].style, 292);
    QCOMPARE(AskYesNo("KOVALT", "Programm beenden ?"), QString("N")); // no answer queued: No

    TempProgramFolder folder;
    const QString path = folder.file("a.RTF");
    // ConfirmOverwrite asks only when the file exists. A missing file counts as Yes, and no
    // message is shown.
    QVERIFY(ConfirmOverwrite(path, "Textseite speichern")); // not there yet: no question
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // clear empties the recorded messages, so index 0 is the overwrite question.
    fake.clear();
    fake.answerNext(kAnswerNo);
    QVERIFY(!ConfirmOverwrite(path, "Textseite speichern"));
    QCOMPARE(fake.messages[0].text, QString("Die Datei existiert bereits. Überschreiben ?"));
    QCOMPARE(fake.messages[0].title, QString("Textseite speichern"));
}

// The requested name is matched against the folder's executables without regard to case and
// without ".exe". started holds the folder paths in call order. A file that is present but not
// executable is not started.
void CommonUiTest::startProgramMatchesIgnoringCase() {
    TempProgramFolder folder;
    FakeServices fake;
    folder.addExecutable("zazidid");
    folder.addExecutable("manovi");
    QVERIFY(StartProgram("ZAZIDID.exe"));
    QVERIFY(StartProgram("MANOVI.exe"));
    QVERIFY(!StartProgram("ZWILAR.EXE"));
    QCOMPARE(fake.started, QStringList({folder.file("zazidid"), folder.file("manovi")}));
    QFile plain(folder.file("dorna"));
    QVERIFY(plain.open(QIODevice::WriteOnly)); // there, but not executable
    plain.close();
    QVERIFY(!StartProgram("DORNA.EXE"));
}

// Without KOVALT in the folder, ReturnToLauncher shows one critical message and returns false
// without ending. Once the executable exists, it is started, the program ends once and nothing is
// shown.
void CommonUiTest::returnToLauncher() {
    TempProgramFolder folder;
    FakeServices fake;
    QVERIFY(!ReturnToLauncher(nullptr));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QString("KOVALT.EXE nicht gefunden ??"));
    QCOMPARE(fake.messages[0].title, QString("Fehler"));
    QCOMPARE(fake.messages[0].style, int(kMsgCritical));
    QCOMPARE(fake.ended, 0); // the leave button stays

    ReturnToLauncherOnClose(nullptr);
    QCOMPARE(fake.ended, 1); // the close box ends anyway

    fake.clear();
    folder.addExecutable("KOVALT");
    QVERIFY(ReturnToLauncher(nullptr));
    QCOMPARE(fake.started, QStringList{folder.file("KOVALT")});
    QCOMPARE(fake.ended, 1);
    QVERIFY(fake.messages.isEmpty());
}

// folder.path() ends in '/', hence the slash appended to the current path. Pointing the app folder
// at a directory that does not exist produces one critical "Dateizugriffsfehler" message. The
// override is undone before the checks, so a failing compare does not leave it set.
void CommonUiTest::changeToAppFolderBeforeASolver() {
    TempProgramFolder folder;
    FakeServices fake;
    QDir::setCurrent("/");
    ChangeToAppFolderIfNeeded(nullptr);
    QCOMPARE(QDir::currentPath() + "/", folder.path());
    QVERIFY(fake.messages.isEmpty());
    kovalt::OverrideAppFolder((folder.path() + "fehlt/").toStdString());
    ChangeToAppFolderIfNeeded(nullptr);
    kovalt::OverrideAppFolder(folder.path().toStdString());
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QString("Dateizugriffsfehler"));
    QCOMPARE(fake.messages[0].title, QString("Error"));
    QCOMPARE(fake.messages[0].style, int(kMsgCritical));
}

QTEST_MAIN(CommonUiTest)
#include "common_ui_test.moc"
