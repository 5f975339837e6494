// The four report pages: the job of each page holds exactly the values of its window in order and
// its pictures are saved; the real pravel prints each page into a PDF (KOVALT_PRINT_TO) and saves it
// as RTF; a beam without E·I reports the notice in place of the deflection; a cancelled dialog and
// a picture that cannot be written. Set KOVALT_SNAPSHOT_DIR to keep the PDF and RTF files.
#include "results_test_support.h"

#include "beam_uniaxial/ui/number_field.h"

#include "common/ui/picture_box.h"
#include "common/ui/report.h"
#include "common/ui/services.h"

#include "common/testing/report_readback.h"
#include <QLabel>
#include <QProcess>

#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

// Each slot builds its own Program. Its folder receives the job file, the temp pictures and the
// pravel executable, and its fake records messages, file dialogs and started programs.
class ReportPagesTest : public QObject {
    Q_OBJECT
  private slots:
    void printJobs_data();
    void printJobs();
    void pravelPrintsAndSavesEachPage_data();
    void pravelPrintsAndSavesEachPage();
    void withoutStiffnessTheNoticeStandsForTheDeflection();
    void pageOneKeptFromAnEarlierBeamReportsTheNextOne();
    void cancelledDialogChangesNothing();
    void pictureThatCannotBeWritten();
};

namespace {

// Holds what one report page shows on screen: the window that must regain focus, the pictures in
// the order of temp1.bmp, temp2.bmp and onward, and the values the job must list. A null window
// means the beam did not calculate.
struct PageOnScreen {
    QWidget* window = nullptr;
    std::vector<PictureBox*> pictures; // temp1.bmp onwards
    QStringList values;                // as the window shows them
};

// Collects text() of each pointer in the range, in order. The abbreviated template accepts both
// label lists and the line edits of Text1.
QStringList captions(const auto& labels) {
    QStringList texts;
    for (const auto* label : labels)
        texts << label->text();
    return texts;
}

// The beam of the two spans, calculated, with the report page's window on the screen.
PageOnScreen openPage(Program& p, int page) {
    // Every page starts from the two-span beam and a filled overview, because page 1's values
    // include the overview texts.
    enterTwoSpanBeam(p);
    SetTexts(p.main().Text1, MakeOverview(p.module.InputTexts()));
    // The report program must exist in the folder so that the print and save actions can start it.
    p.folder.addExecutable("pravel");
    if (page == 1) {
        p.module.DrawBeamSketch(); // as accepting a table does
        Form4& f = p.main();
        return {&f,
                {f.Bild1},
                QStringList{f.fi[0]->text(), f.fi[4]->text(), f.fi[5]->text()} + captions(f.Text1)};
    }
    // Pages 2 to 4 all need the calculated result. calculate returns null when it fails, and the
    // empty page that follows fails the caller's QVERIFY.
    Form10* page1 = calculate(p);
    if (!page1) return {};
    if (page == 2)
        return {page1,
                {page1->Bild1, page1->quer, page1->biege},
                captions(page1->erg) + captions(page1->fe) + captions(page1->we)};
    // Page 3 opens from Picture1 and page 4 from Picture2 of the first result window. Both are
    // then fetched through the result module as form13 and form15.
    clickPicture(page == 3 ? page1->Picture1 : page1->Picture2);
    ResultModule& r = p.module.results();
    if (page == 3) {
        Form13* f = r.form13();
        return {f, {f->bild1, f->biege}, captions(f->fe) + captions(f->we) + captions(f->lg)};
    }
    Form15* f = r.form15();
    return {f, {f->Bild1, f->quer, f->biege, f->biege2}, captions(f->fq)};
}

// The print action of the page; page 2 of the windows prints itself, so its report page is written
// by its writer in print mode.
void printPage(Program& p, int page) {
    // Pages 1, 2 and 4 print through their print button, which asks a question before anything is
    // written.
    ResultModule& r = p.module.results();
    switch (page) {
    case 1:
        p.main().Command1->click();
        break;
    case 2:
        clickPicture(r.form10()->Picture5);
        break;
    case 3:
        // ReportMode() is shared state that the writer reads, so it is set before the direct call.
        // This path asks no question.
        ReportMode() = 0;
        r.WriteReportPageMoments();
        break;
    case 4:
        clickPicture(r.form15()->Picture2);
        break;
    }
}

// Each page's save picture opens a file dialog, which the fake answers with whatever chooseFile
// set beforehand.
void savePage(Program& p, int page) {
    ResultModule& r = p.module.results();
    switch (page) {
    case 1:
        clickPicture(p.main().Picture7);
        break;
    case 2:
        clickPicture(r.form10()->Picture6);
        break;
    case 3:
        clickPicture(r.form13()->Picture6);
        break;
    case 4:
        clickPicture(r.form15()->Picture6);
        break;
    }
}

// Runs the report program of the folder on the job, as the started program would; its output.
bool runPravel(Program& p, const QString& pdf = {}) {
    // The four page files are the layouts a job may name. pdf stays empty for an RTF save, where
    // the job itself names the target file.
    return RunPravelIn(p.folder, {"seite1.rf", "seite2.rf", "seite3.rf", "seite4.rf"}, pdf);
}

// Counts the values each page writes between the three header lines and the closing end line,
// indexed by page number with index 0 unused. Page 1's 77 values are 3 field values plus the
// overview lines.
const int kValueCounts[] = {0, 77, 40, 68, 6};

} // namespace

void ReportPagesTest::printJobs_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("input page") << 1;
    QTest::newRow("shear forces and deflections") << 2;
    QTest::newRow("moments and supports") << 3;
    QTest::newRow("maxima") << 4;
}

// Prints each page and checks its job: the header, exactly the on-screen values in order, the
// closing end line, and one saved picture per picture box.
void ReportPagesTest::printJobs() {
    QFETCH(int, page);
    Program p;
    const PageOnScreen shown = openPage(p, page);
    QVERIFY(shown.window);
    // Page 3 is written without a question, so only the other pages are first answered No, and
    // that answer must leave no job or picture behind.
    if (page != 3) {
        printPage(p, page); // answered No
        QVERIFY(!QFile::exists(p.folder.file("rtfdat.dt")));
        QVERIFY(!QFile::exists(p.folder.file("temp1.bmp")));
        QCOMPARE(p.fake.messages.last().text, "Aktive Seite auf Drucker ausgeben ?");
        QCOMPARE(p.fake.messages.last().title, "Drucken");
        p.fake.answerNext(kAnswerYes);
    }
    printPage(p, page);
    const QStringList job = JobLines(p.folder);
    // For page 2 the job has 4 + 40 = 44 lines: 1, the page file, the path, the 40 values and end.
    QCOMPARE(job.size(), 4 + kValueCounts[page]);
    QCOMPARE(job.mid(0, 3), (QStringList{"1", QString("seite%1.rf").arg(page), "x"}));
    QCOMPARE(job.mid(3, kValueCounts[page]), shown.values);
    QCOMPARE(job.last(), "end");
    // Guards against a job and a window that both show only blanks, which the comparison above
    // would accept.
    QVERIFY(!shown.values.join("").trimmed().isEmpty());
    // Printing puts x into CurrentFilePath, the same text the job carries as its path.
    QCOMPARE(p.module.CurrentFilePath, std::string("x"));
    for (size_t n = 0; n < shown.pictures.size(); ++n) {
        const QImage saved(p.folder.file(QString("temp%1.bmp").arg(n + 1)));
        QCOMPARE(rgb(saved), rgb(shown.pictures[n]->image()));
    }
    // No temp picture beyond the page's own may exist, so a page cannot leave an extra image
    // behind.
    QVERIFY(!QFile::exists(p.folder.file(QString("temp%1.bmp").arg(shown.pictures.size() + 1))));
    // pravel is started exactly once, from the folder the job was written into.
    QCOMPARE(p.fake.started, QStringList{p.folder.file("pravel")});
    if (page != 3) QVERIFY(waitActive(shown.window)); // the focus goes back to the page
}

void ReportPagesTest::pravelPrintsAndSavesEachPage_data() {
    printJobs_data();
}

// Runs the real pravel on each page's job, first printing to a PDF and then saving to RTF, and
// checks that a known value of the page reaches both documents.
void ReportPagesTest::pravelPrintsAndSavesEachPage() {
    QFETCH(int, page);
    Program p;
    const PageOnScreen shown = openPage(p, page);
    QVERIFY(shown.window);
    // One value per page that must survive into the rendered text, for example E = 210000 on page
    // 1.
    const QString sample = page == 1 ? "210000" : page == 2 ? "4589.5348" : page == 3 ? "5062.5" : "7218.75";

    p.fake.answerNext(kAnswerYes);
    printPage(p, page);
    const QString pdf = p.folder.file(QString("seite%1.pdf").arg(page));
    QVERIFY(runPravel(p, pdf));
    KeepForLook(pdf, QString("zazidid_report_page%1.pdf").arg(page));
    QVERIFY2(ToolOutput("pdftotext", {pdf, "-"}).contains(sample), qPrintable(sample));

    QDir(p.folder.path()).mkdir("Berichte");
    // The dialog returns Seite.rtf, but the job and CurrentFilePath carry Seite.RTF, with the
    // extension written in capitals.
    p.fake.chooseFile(p.folder.file("Berichte/Seite.rtf"));
    savePage(p, page);
    const QString rtf = p.folder.file("Berichte/Seite.RTF");
    QCOMPARE(p.fake.dialogs.last().title, "Textseite speichern");
    // A save job starts with 0 where a print job starts with 1, and it names the RTF file as its
    // path.
    QCOMPARE(JobLines(p.folder).mid(0, 3), (QStringList{"0", QString("seite%1.rf").arg(page), rtf}));
    QCOMPARE(QString::fromStdString(p.module.CurrentFilePath), rtf);
    QVERIFY(runPravel(p));
    KeepForLook(rtf, QString("zazidid_report_page%1.RTF").arg(page));
    QFile document(rtf);
    QVERIFY(document.open(QIODevice::ReadOnly));
    // Each picture of the page is embedded once as a PNG in the RTF, so the pngblip count equals
    // the picture count.
    QCOMPARE(int(document.readAll().count("\\pngblip")), int(shown.pictures.size()));
    QVERIFY2(ToolOutput("unrtf", {"--text", rtf}).contains(sample), qPrintable(sample));
}

// With I = 0 the deflection field shows a dash. The picture that stands in for the deflection is
// saved as temp3.bmp for page 2 and as temp4.bmp for the maxima page.
void ReportPagesTest::withoutStiffnessTheNoticeStandsForTheDeflection() {
    Program p;
    enterCantilever(p);
    p.main().fi[kFieldI]->setText("0");
    p.folder.addExecutable("pravel");
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    QCOMPARE(page1->fe[6]->text(), "         -");
    p.fake.answerNext(kAnswerYes);
    clickPicture(page1->Picture5);
    QCOMPARE(rgb(QImage(p.folder.file("temp3.bmp"))), rgb(page1->pic3->image()));
    SaveSnapshot(page1->pic3, "zazidid_report_no_deflection");

    clickPicture(page1->Picture2);
    Form15* page3 = p.module.results().form15();
    p.fake.answerNext(kAnswerYes);
    clickPicture(page3->Picture2);
    QCOMPARE(rgb(QImage(p.folder.file("temp4.bmp"))), rgb(page3->Pic4->image()));
    // In the maxima job's first values, the two deflection entries are dashes instead of numbers.
    QCOMPARE(JobLines(p.folder).mid(3, 6), (QStringList{"-3", " 0", "-4000", " 0", "     -", "     -"}));
}

// Page 1 stays open while the input is cleared and a cantilever without stiffness is calculated.
// The same window must then report the new beam, with 32 dashes and no deflection left over from
// the two-span beam.
void ReportPagesTest::pageOneKeptFromAnEarlierBeamReportsTheNextOne() {
    Program p;
    enterTwoSpanBeam(p);
    p.folder.addExecutable("pravel");
    Form10* page1 = calculate(p);
    QVERIFY(page1);
    clickPicture(page1->Picture4);
    p.fake.answerNext(kAnswerYes); // "Alle Eingabedaten löschen ?"
    p.main().Befehl8->click();
    enterCantilever(p);
    p.main().fi[kFieldI]->setText("0");
    // calculate reuses the kept window instead of opening a new one.
    QCOMPARE(calculate(p), page1);
    p.fake.answerNext(kAnswerYes);
    clickPicture(page1->Picture5);
    const QStringList values = captions(page1->erg) + captions(page1->fe) + captions(page1->we);
    QCOMPARE(JobLines(p.folder).mid(3, kValueCounts[2]), values);
    QCOMPARE(values.count("         -"), 32); // no deflection of the earlier beam
    QCOMPARE(rgb(QImage(p.folder.file("temp1.bmp"))), rgb(page1->Bild1->image()));
    QCOMPARE(rgb(QImage(p.folder.file("temp2.bmp"))), rgb(page1->quer->image()));
    QCOMPARE(rgb(QImage(p.folder.file("temp3.bmp"))), rgb(page1->pic3->image()));
    QVERIFY(waitActive(page1));
}

// No file is chosen before the save, so the dialog ends without one. Nothing may be written or
// started, and CurrentFilePath must stay as it was.
void ReportPagesTest::cancelledDialogChangesNothing() {
    Program p;
    QVERIFY(openPage(p, 2).window);
    p.module.CurrentFilePath = "unverändert";
    savePage(p, 2);
    QCOMPARE(p.fake.dialogs.size(), 1);
    // The single dialog offers RTF files with the extension in either case.
    QCOMPARE(p.fake.dialogs[0].filter, "RTF-Format (RTF) (*.RTF *.rtf)");
    QCOMPARE(p.module.CurrentFilePath, std::string("unverändert"));
    QVERIFY(!QFile::exists(p.folder.file("rtfdat.dt")));
    QVERIFY(!QFile::exists(p.folder.file("temp1.bmp")));
    QVERIFY(p.fake.started.isEmpty());
}

// A directory named temp2.bmp makes the second picture unwritable. The first picture remains, the
// third is never written, no job is made and pravel is not started.
void ReportPagesTest::pictureThatCannotBeWritten() {
    Program p;
    QVERIFY(openPage(p, 4).window);
    QVERIFY(QDir(p.folder.path()).mkdir("temp2.bmp"));
    p.fake.answerNext(kAnswerYes);
    printPage(p, 4);
    QCOMPARE(p.fake.messages.last().text, "Fehler: Datei-Zugriffsfehler !");
    QCOMPARE(p.fake.messages.last().title, "Error:");
    // The error is shown with the kMsgOk button style.
    QCOMPARE(p.fake.messages.last().style, int(kMsgOk));
    QVERIFY(QFile::exists(p.folder.file("temp1.bmp")));
    QVERIFY(!QFile::exists(p.folder.file("temp3.bmp")));
    QVERIFY(!QFile::exists(p.folder.file("rtfdat.dt")));
    QVERIFY(p.fake.started.isEmpty());
}

QTEST_MAIN(ReportPagesTest)
#include "report_pages_test.moc"
