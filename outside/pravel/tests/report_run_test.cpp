// pravel's own failures, values with special characters, the user's file in another case of
// letters, and the program itself started on a job.
#include "report_files.h"

#include "common/testing/fake_services.h"
#include "outside/pravel/ui/report_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::pravel;
using namespace kovalt::pravel::check;

// Runs pravel's job handling in-process against fake services. The exception is
// programWritesTheDocument, which starts the built program.
class ReportRunTest : public QObject {
    Q_OBJECT
  private slots:
    void failureShowsItsMessageAndLeavesNoFile_data();
    void failureShowsItsMessageAndLeavesNoFile();
    void specialCharactersAndEndSurviveTheRoundTrip();
    void existingFileInAnotherCaseIsReplaced();
    void programWritesTheDocument();
};

namespace {

// Each value names one way a job can fail; arrange turns it into folder contents.
enum class Fault {
    NoJobFile,
    NoEnd,
    BadMode,
    UnknownTemplate,
    TemplateElsewhere,
    FaultyTemplate,
    MissingPicture,
    UnreadablePicture,
    TargetFolderMissing,
    TargetNotRtf,
    NoPrinter
};

// The job values used with ts1.rf here; the last one is empty.
const QStringList kTs1Values = {" 30", " 1500", ""};

} // namespace

// Registers Fault so it can be a QTest data column.
Q_DECLARE_METATYPE(Fault)

void ReportRunTest::failureShowsItsMessageAndLeavesNoFile_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");
    // Messages with "%1" hold the program folder's path, filled in by the test. An unreadable
    // picture gets the same message as a missing one. A template outside the folder is reported as
    // unknown under the name as written.
    QTest::newRow("no job file") << Fault::NoJobFile << failure::noJob();
    QTest::newRow("job without end") << Fault::NoEnd << failure::noEnd();
    QTest::newRow("mode neither 0 nor 1") << Fault::BadMode << failure::faultyJob();
    QTest::newRow("unknown template") << Fault::UnknownTemplate << failure::unknownTemplate("ts9.rf");
    QTest::newRow("template outside the program folder")
        << Fault::TemplateElsewhere << failure::unknownTemplate("../ts1.rf");
    QTest::newRow("faulty template") << Fault::FaultyTemplate
                                     << failure::faultyTemplate("kaputt.rf", 3, "unbekanntes Wort \"rwo\"");
    QTest::newRow("missing picture") << Fault::MissingPicture << failure::missingPicture("temp3.bmp");
    QTest::newRow("unreadable picture") << Fault::UnreadablePicture << failure::missingPicture("temp2.bmp");
    QTest::newRow("target folder missing")
        << Fault::TargetFolderMissing << failure::unwritableTarget("%1fehlt/Bericht.RTF");
    QTest::newRow("target not an RTF file") << Fault::TargetNotRtf << failure::badTarget("%1out/Balken.CAL");
    QTest::newRow("no printer") << Fault::NoPrinter << failure::noPrinter();
}

namespace {

// Leaves in the folder the job (and template and pictures) that has the fault.
void arrange(Fault fault, const TempProgramFolder& folder, FakeServices& fake) {
    // Starts from a good ts1.rf RTF job into out/, changes one thing per fault, then writes it.
    // NoJobFile leaves the folder without a job.
    QString target = folder.file("out/Bericht.RTF");
    QString mode = "0", templateName = "ts1.rf";
    QStringList values = kTs1Values;
    switch (fault) {
    case Fault::NoJobFile:
        return;
    case Fault::NoEnd: {
        // Written by hand because WriteJob always appends "end".
        QFile job(folder.file("rtfdat.dt"));
        if (job.open(QIODevice::WriteOnly)) job.write(("0\r\nts1.rf\r\n" + target + "\r\n 30\r\n").toUtf8());
        return;
    }
    case Fault::BadMode:
        mode = "2";
        break;
    case Fault::UnknownTemplate:
        templateName = "ts9.rf";
        break;
    case Fault::TemplateElsewhere:
        templateName = "../ts1.rf";
        break;
    case Fault::FaultyTemplate: {
        templateName = "kaputt.rf";
        QFile bad(folder.file("kaputt.rf"));
        if (bad.open(QIODevice::WriteOnly)) bad.write("values | 1\ntitle | T\nrwo | @\n");
        break;
    }
    case Fault::MissingPicture:
    case Fault::UnreadablePicture: {
        // seite4.rf gets six values and pictures 1 to 4; MissingPicture leaves out number 3.
        templateName = "seite4.rf";
        values = QStringList{" 1", " 2", " 3", " 4", " 5", " 6"};
        for (int n = 1; n <= 4; ++n)
            if (!(fault == Fault::MissingPicture && n == 3)) WriteBmp(folder.path(), n);
        // Opened only for UnreadablePicture, after the loop has drawn temp2.bmp. The good picture
        // is overwritten by bytes that begin like a BMP but hold no image.
        QFile garbage(folder.file("temp2.bmp"));
        if (fault == Fault::UnreadablePicture && garbage.open(QIODevice::WriteOnly))
            garbage.write("BM kein Bild");
        break;
    }
    case Fault::TargetFolderMissing:
        // Only out/ is created by the test, so fehlt/ doesn't exist.
        target = folder.file("fehlt/Bericht.RTF");
        break;
    case Fault::TargetNotRtf:
        target = folder.file("out/Balken.CAL");
        break;
    case Fault::NoPrinter:
        mode = "1";
        // Printing needs mode 1; the fake then reports no printer.
        fake.printerAvailable = false;
        break;
    }
    WriteJob(folder.path(), mode, templateName, target, values);
}

} // namespace

void ReportRunTest::failureShowsItsMessageAndLeavesNoFile() {
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    FakeServices fake;
    TempProgramFolder folder;
    // Both templates and an empty out/ are present for every fault, so only the arranged change
    // makes the job fail.
    folder.copyFromBuild({"ts1.rf", "seite4.rf"});
    QDir().mkpath(folder.file("out"));
    arrange(fault, folder, fake);

    // Each fault must give a false result, exactly one critical message titled "Fehler", and no
    // file in out/, not even a partial document.
    QVERIFY(!RunReportJob());
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, message.contains("%1") ? message.arg(folder.path()) : message);
    QCOMPARE(fake.messages[0].title, QStringLiteral("Fehler"));
    QCOMPARE(fake.messages[0].style, int(kMsgCritical));
    QCOMPARE(QDir(folder.file("out")).entryList(QDir::Files), QStringList());
}

// Braces, a backslash, a value "end" and non-ASCII text must reach both the RTF and the printed
// page unchanged, each between its ts2.rf caption and unit. "  a{b}\c" is compared as "a{b}\c"
// since blanks are collapsed.
void ReportRunTest::specialCharactersAndEndSurviveTheRoundTrip() {
    FakeServices fake;
    TempProgramFolder folder;
    folder.copyFromBuild({"ts2.rf"});
    const QString target = folder.file("Sonderzeichen.RTF");
    const QStringList values = {"{", "\\", "end", "ä€", "  a{b}\\c"};
    WriteJob(folder.path(), "0", "ts2.rf", target, values);
    QVERIFY(RunReportJob());
    const QStringList lines = RtfTextLines(target);
    const QStringList captions = {
        "Verdrehwinkel b:", "Länge L:", "Schubmodul G:", "Trägheitsm. I:", "Drehmoment Mt:"};
    const QStringList units = {"[Grad]", "[mm]", "[N/mm^2]", "[cm^4]", "[Nm]"};
    for (int i = 0; i < values.size(); ++i) {
        QString why;
        QVERIFY2(StandsBeside(lines, values[i], captions[i], units[i], &why), qPrintable(why));
    }

    const QString pdf = folder.file("Sonderzeichen.pdf");
    qputenv("KOVALT_PRINT_TO", pdf.toUtf8());
    WriteJob(folder.path(), "1", "ts2.rf", "x", values);
    const bool printed = RunReportJob();
    // As in the page tests, the variable is removed before a QVERIFY can return early.
    qunsetenv("KOVALT_PRINT_TO");
    QVERIFY(printed);
    const QString text = PdfText(pdf);
    for (const QString& value : values)
        QVERIFY2(text.contains(value.trimmed()), qPrintable(value));
}

// An existing "bericht.rtf" is replaced even though the job names "bericht.RTF". Afterwards the
// lower-case file holds the RTF and no file with the job's spelling exists, so the old name is
// kept rather than a second file appearing.
void ReportRunTest::existingFileInAnotherCaseIsReplaced() {
    FakeServices fake;
    TempProgramFolder folder;
    folder.copyFromBuild({"ts1.rf"});
    QFile old(folder.file("bericht.rtf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    WriteJob(folder.path(), "0", "ts1.rf", folder.file("bericht.RTF"), kTs1Values);
    QVERIFY(RunReportJob());
    QVERIFY(FileText(folder.file("bericht.rtf")).startsWith("{\\rtf1"));
    QVERIFY(!QFile::exists(folder.file("bericht.RTF")));
}

// Starts the built program without arguments, with the job in the folder that is its working
// directory.
void ReportRunTest::programWritesTheDocument() {
    TempProgramFolder folder;
    folder.copyFromBuild({"pravel", "seite6.rf"});
    // The owner execute right is set so the copied program can be started.
    QFile::setPermissions(folder.file("pravel"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (int n = 1; n <= 4; ++n)
        WriteBmp(folder.path(), n, 296, 65);
    QStringList values;
    for (int n = 1; n <= 15; ++n)
        values << SampleValue(n);
    const QString target = folder.file("Momente.RTF");
    WriteJob(folder.path(), "0", "seite6.rf", target, values);

    QProcess pravel;
    pravel.setWorkingDirectory(folder.path());
    pravel.start(folder.file("pravel"), {});
    QVERIFY(pravel.waitForFinished(30000));
    QCOMPARE(pravel.exitCode(), 0);
    const QString raw = FileText(target);
    // The 296 × 65 pictures must be embedded four times at 15 twips per pixel: 296 × 15 = 4440 and
    // 65 × 15 = 975.
    QCOMPARE(raw.count("\\pngblip\\picw296\\pich65\\picwgoal4440\\pichgoal975"), 4);
    QString why;
    QVERIFY2(StandsBeside(RtfTextLines(target), SampleValue(13), "Position ->d [mm]:", "Mby [Nm]:", &why),
             qPrintable(why));
}

QTEST_MAIN(ReportRunTest)
#include "report_run_test.moc"
