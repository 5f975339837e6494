// The report hand-over: the job file "rtfdat.dt" for each report mode, the start of pravel and its
// failure, the RTF target dialog with its remembered folder and overwrite question, the print
// question and the template names.
#include "common/core/app_folder.h"
#include "common/core/files.h"
#include "common/testing/fake_services.h"
#include "common/ui/report.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace kovalt;

class ReportTest : public QObject {
    Q_OBJECT
  private slots:
    // ReportMode() hands back a writable value, so setting it to 0 before every case keeps a mode
    // set by an earlier case out of the next one. The cancel and "No" cases expect it to stay 0.
    void init() { ReportMode() = 0; }
    void jobForEachMode_data();
    void jobForEachMode();
    void jobFailure_data();
    void jobFailure();
    void rtfTargetWithLineBreakWritesNoJob();
    void chosenRtfFile_data();
    void chosenRtfFile();
    void cancelledDialogWritesNothing_data();
    void cancelledDialogWritesNothing();
    void existingFileIsReplacedOnlyWhenTheUserAgrees_data();
    void existingFileIsReplacedOnlyWhenTheUserAgrees();
    void printQuestion();
    void templateNames_data();
    void templateNames();
};

namespace {

// A file that cannot be opened reads as an empty array, so a missing job file fails the byte
// comparison instead of stopping the test here.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's lines are split at CRLF. If the file is missing, value(0) gives an empty string.
QStringList recentFolders(const TempProgramFolder& folder) {
    return QString::fromUtf8(fileBytes(folder.file("pfd.dt"))).split("\r\n");
}

// The page writer of a calculator: lists its values and hands them over.
PageWriter sectionWriter(QStringList* targets = nullptr) {
    // The target is recorded before the job is written, because WriteReportJobFile may rewrite it
    // through the reference. Print mode, for example, turns an empty target into "x". Each call
    // writes template pds5.rf with the values " 10" and " 20".
    return [targets](QString& target) {
        if (targets) *targets << target;
        WriteReportJobFile("pds5.rf", target, {" 10", " 20"});
    };
}

} // namespace

// The job file holds "1" when printing (modes 0 and 2) or "0" for RTF (mode 1), then the template,
// then the target, then one line per value, then "end". Every line ends in CRLF. In the mode 0 row
// the target "" becomes "x", and the empty third value still gives its own empty line before
// "end".
void ReportTest::jobForEachMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QString>("targetAfter");
    QTest::newRow("mode 0 prints: target becomes x")
        << 0 << "" << QStringList{" 30", " 1500", ""}
        << QByteArray("1\r\nts1.rf\r\nx\r\n 30\r\n 1500\r\n\r\nend\r\n") << "x";
    QTest::newRow("mode 2 prints too") << 2 << "/home/u/alt.RTF" << QStringList{"-.25"}
                                       << QByteArray("1\r\nts1.rf\r\nx\r\n-.25\r\nend\r\n") << "x";
    QTest::newRow("mode 1 writes the RTF file")
        << 1 << "/home/u/Berichte/p.RTF" << QStringList{" 5"}
        << QByteArray("0\r\nts1.rf\r\n/home/u/Berichte/p.RTF\r\n 5\r\nend\r\n") << "/home/u/Berichte/p.RTF";
    // Each CR and each LF becomes one blank, so "a\r\nb" turns into "a  b" with two blanks. The ä
    // of "Länge" is written as its two UTF-8 bytes.
    QTest::newRow("CR and LF in a value become blanks; umlauts in UTF-8")
        << 0 << "" << QStringList{"a\r\nb", "c\nd", "Länge"}
        << QByteArray("1\r\nts1.rf\r\nx\r\na  b\r\nc d\r\nL\xC3\xA4nge\r\nend\r\n") << "x";
}

// Besides the bytes, the case checks that pravel from the program folder is started exactly once
// and that no message appears.
void ReportTest::jobForEachMode() {
    QFETCH(int, mode);
    QFETCH(QString, target);
    QFETCH(QStringList, values);
    QFETCH(QByteArray, job);
    QFETCH(QString, targetAfter);
    FakeServices fake;
    TempProgramFolder folder;
    folder.addExecutable("pravel");
    // ReportMode holds an int16_t, hence the cast from the table's int.
    ReportMode() = static_cast<int16_t>(mode);
    QVERIFY(WriteReportJobFile("ts1.rf", target, values));
    QCOMPARE(fileBytes(folder.file("rtfdat.dt")), job);
    QCOMPARE(target, targetAfter);
    QCOMPARE(fake.started, QStringList{folder.file("pravel")});
    QVERIFY(fake.messages.isEmpty());
}

void ReportTest::jobFailure_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("jobStays");
    QTest::newRow("pravel missing: the complete job stays") << "missing" << true;
    QTest::newRow("pravel cannot be started: the complete job stays") << "start" << true;
    QTest::newRow("job file cannot be written") << "unwritable" << false;
}

// Every cause gives false and exactly one OK message with the same text and title. When pravel is
// missing or fails to start, the complete job is already on disk. When the file can't be written,
// nothing is started.
void ReportTest::jobFailure() {
    QFETCH(QString, cause);
    QFETCH(bool, jobStays);
    FakeServices fake;
    TempProgramFolder folder;
    if (cause != "missing") folder.addExecutable("pravel");
    if (cause == "start") fake.startSucceeds = false;
    // A folder standing at the job file's path makes the write fail.
    if (cause == "unwritable") QDir().mkpath(folder.file("rtfdat.dt")); // a folder in its place
    QString target;
    QVERIFY(!WriteReportJobFile("ts3.rf", target, {" 1"}));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Fehler: Datei-Zugriffsfehler !"));
    QCOMPARE(fake.messages[0].title, QStringLiteral("Error:"));
    QCOMPARE(fake.messages[0].style, int(kMsgOk));
    if (jobStays)
        QCOMPARE(fileBytes(folder.file("rtfdat.dt")), QByteArray("1\r\nts3.rf\r\nx\r\n 1\r\nend\r\n"));
    if (cause == "unwritable") QVERIFY(fake.started.isEmpty());
}

// Unlike the failures above, a line break in the RTF target is refused quietly: no job file, no
// start and no message.
void ReportTest::rtfTargetWithLineBreakWritesNoJob() {
    FakeServices fake;
    TempProgramFolder folder;
    folder.addExecutable("pravel");
    ReportMode() = 1;
    QString target = "/home/u/a\nb.RTF";
    QVERIFY(!WriteReportJobFile("ts1.rf", target, {" 1"}));
    QVERIFY(!QFile::exists(folder.file("rtfdat.dt")));
    QVERIFY(fake.started.isEmpty());
    QVERIFY(fake.messages.isEmpty());
}

// An ".rtf" ending in any letter case is rewritten as ".RTF". Any other name gets ".RTF" appended,
// so "bericht.txt" becomes "bericht.txt.RTF".
void ReportTest::chosenRtfFile_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("target");
    QTest::newRow("Test.Rtf becomes Test.RTF") << "Daten/Test.Rtf"
                                               << "Daten/Test.RTF";
    QTest::newRow("a name without extension gets .RTF") << "Daten/bericht"
                                                        << "Daten/bericht.RTF";
    QTest::newRow("another extension stays in the name") << "Daten/bericht.txt"
                                                         << "Daten/bericht.txt.RTF";
}

// One save dialog opens in the program folder. The writer receives the full corrected path, the
// mode becomes 1 and the job starts with "0". The chosen file's folder, with a trailing slash,
// becomes the first remembered folder.
void ReportTest::chosenRtfFile() {
    QFETCH(QString, chosen);
    QFETCH(QString, target);
    FakeServices fake;
    TempProgramFolder folder;
    folder.addExecutable("pravel");
    QDir().mkpath(folder.file("Daten"));
    // The fake dialog will return this path; without this call it counts as cancelled.
    fake.chooseFile(folder.file(chosen));
    QStringList targets;
    SaveRtfReport(nullptr, sectionWriter(&targets));

    QCOMPARE(fake.dialogs.size(), 1);
    QCOMPARE(fake.dialogs[0].title, QStringLiteral("Textseite speichern"));
    QCOMPARE(fake.dialogs[0].folder, folder.path()); // line 1 of a new remembered-folders file
    QVERIFY(fake.dialogs[0].filter.contains("*.RTF"));
    QCOMPARE(targets, QStringList{folder.file(target)});
    QCOMPARE(ReportMode(), int16_t(1));
    QCOMPARE(fileBytes(folder.file("rtfdat.dt")),
             ("0\r\npds5.rf\r\n" + folder.file(target) + "\r\n 10\r\n 20\r\nend\r\n").toUtf8());
    QCOMPARE(recentFolders(folder).value(0), folder.file("Daten/"));
    QVERIFY(fake.messages.isEmpty());
}

void ReportTest::cancelledDialogWritesNothing_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("cancelled") << "";
    QTest::newRow("a name holding a line break") << "Daten/a\r\nb.rtf";
}

// A cancel and a name holding CRLF end the same way: the writer is never called, no job is
// written, the mode stays 0, nothing is started, and the remembered-folders file still starts with
// the program folder.
void ReportTest::cancelledDialogWritesNothing() {
    QFETCH(QString, chosen);
    FakeServices fake;
    TempProgramFolder folder;
    folder.addExecutable("pravel");
    if (!chosen.isEmpty()) fake.chooseFile(folder.file(chosen));
    QStringList targets;
    SaveRtfReport(nullptr, sectionWriter(&targets));
    QVERIFY(targets.isEmpty());
    QVERIFY(!QFile::exists(folder.file("rtfdat.dt")));
    QCOMPARE(recentFolders(folder).value(0), folder.path());
    QCOMPARE(ReportMode(), int16_t(0));
    QVERIFY(fake.started.isEmpty());
}

// An existing file counts whether its name matches exactly or only apart from letter case. "No"
// leaves everything as it was. "Yes" writes the job, remembers Daten/ and sets mode 1.
void ReportTest::existingFileIsReplacedOnlyWhenTheUserAgrees_data() {
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("same name, answer No") << "Test.RTF" << int(kAnswerNo) << false;
    QTest::newRow("same name, answer Yes") << "Test.RTF" << int(kAnswerYes) << true;
    QTest::newRow("other case of letters, answer No") << "test.rtf" << int(kAnswerNo) << false;
    QTest::newRow("other case of letters, answer Yes") << "test.rtf" << int(kAnswerYes) << true;
}

void ReportTest::existingFileIsReplacedOnlyWhenTheUserAgrees() {
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(bool, written);
    FakeServices fake;
    TempProgramFolder folder;
    folder.addExecutable("pravel");
    QDir().mkpath(folder.file("Daten"));
    QFile old(folder.file("Daten/" + existing));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    // "Test.Rtf" becomes "Test.RTF" before the existence check, so both existing names collide
    // with it.
    fake.chooseFile(folder.file("Daten/Test.Rtf"));
    // The queued answer is used by the next question only.
    fake.answerNext(answer);
    SaveRtfReport(nullptr, sectionWriter());

    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QStringLiteral("Die Datei existiert bereits. Überschreiben ?"));
    QCOMPARE(fake.messages[0].title, QStringLiteral("Textseite speichern"));
    QCOMPARE(fake.messages[0].style, int(kMsgAskYesNo));
    QCOMPARE(QFile::exists(folder.file("rtfdat.dt")), written);
    QCOMPARE(recentFolders(folder).value(0), written ? folder.file("Daten/") : folder.path());
    QCOMPARE(ReportMode(), int16_t(written ? 1 : 0));
}

// The fake treats a question left unanswered as "No", so the first call neither writes nor changes
// the mode set to 1 above. "Yes" switches to mode 0 (print) and calls the writer with an empty
// target, which the job writer then replaces with "x".
void ReportTest::printQuestion() {
    FakeServices fake;
    TempProgramFolder folder;
    folder.addExecutable("pravel");
    ReportMode() = 1;
    QStringList targets;
    PrintReportPage(nullptr, "Seite ausdrucken ?", sectionWriter(&targets));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].title, QStringLiteral("Drucken"));
    QCOMPARE(fake.messages[0].text, QStringLiteral("Seite ausdrucken ?"));
    QCOMPARE(fake.messages[0].style, int(kMsgAskYesNo));
    QVERIFY(targets.isEmpty()); // unanswered: No
    QCOMPARE(ReportMode(), int16_t(1));

    fake.answerNext(kAnswerYes);
    PrintReportPage(nullptr, "Aktive Seite auf Drucker ausgeben ?", sectionWriter(&targets));
    // One empty string, recorded before the target was rewritten.
    QCOMPARE(targets, QStringList{QString()});
    QCOMPARE(ReportMode(), int16_t(0));
    QVERIFY(fileBytes(folder.file("rtfdat.dt")).startsWith("1\r\npds5.rf\r\nx\r\n"));
}

// The prefix is followed by the number without padding, then ".rf": "pds" and 15 give "pds15.rf".
void ReportTest::templateNames_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("torsion case 3") << "ts" << 3 << "ts3.rf";
    QTest::newRow("profile 15") << "pds" << 15 << "pds15.rf";
    QTest::newRow("contact case 8") << "fs" << 8 << "fs8.rf";
    QTest::newRow("beam page 7") << "seite" << 7 << "seite7.rf";
}

void ReportTest::templateNames() {
    QFETCH(QString, prefix);
    QFETCH(int, number);
    QFETCH(QString, name);
    QCOMPARE(TemplateName(prefix, number), name);
}

QTEST_MAIN(ReportTest)
#include "report_test.moc"
