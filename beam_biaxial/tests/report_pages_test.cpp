// zwilar's three report pages after a real calculation: each job holds the window's values in the
// page's order and its pictures are saved; the real pravel prints each page into a PDF
// (KOVALT_PRINT_TO) and saves it as RTF, read back with pdftotext and unrtf; the RTF target gets its
// ".RTF" and its folder is remembered; a cancelled dialog writes nothing. Set KOVALT_SNAPSHOT_DIR to
// keep the PDF and RTF files.
#include "results_test_support.h"

#include "beam_biaxial/core/report_page_values.h"

#include "common/ui/report.h"

#include "common/testing/report_readback.h"
#include <QProcess>
#include <QScrollBar>

#include <QtTest>

using namespace kovalt;
using namespace kovalt::zwilar;
using namespace kovalt::zwilar::testing;

class ReportPagesTest : public QObject {
    Q_OBJECT
  private slots:
    void resultPageJobs_data();
    void resultPageJobs();
    void inputPageJob();
    void pravelPrintsAndSavesEachPage_data();
    void pravelPrintsAndSavesEachPage();
    void cancelledDialogWritesNothing();
};

namespace {

template <size_t N> QStringList cells(const Form1* f, const std::array<int, N>& order) {
    QStringList values;
    for (int c : order)
        values << cellOf(f, c);
    return values;
}

/// Runs the report program of the folder on the job, as the started program would.
bool runPravel(Program& p, const QString& pdf = {}) {
    return RunPravelIn(p.folder, {"seite5.rf", "seite6.rf", "seite7.rf"}, pdf);
}

/// The two-axis beam calculated, the results window in the view of the page (6 or 7), the slider
/// moved off the right end; nullptr when it did not open.
Form1* openResults(Program& p, int page) {
    enterWorkedBeam(p);
    enterSecondAxis(p);
    p.folder.addExecutable("pravel");
    Form1* f = calculate(p);
    if (!f) return nullptr;
    if (page == 7) f->Command6->click();
    f->HScroll1->setValue(620);
    return f;
}

} // namespace

void ReportPagesTest::resultPageJobs_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("page 6 in the moment view") << 6;
    QTest::newRow("page 7 in the deflection view") << 7;
}

void ReportPagesTest::resultPageJobs() {
    QFETCH(int, page);
    Program p;
    Form1* f = openResults(p, page);
    QVERIFY(f);
    clickPicture(f->Picture14); // answered No
    QVERIFY(!QFile::exists(p.folder.file("rtfdat.dt")));
    QCOMPARE(p.fake.messages.last().text, "Aktive Seite auf Drucker ausgeben ?");
    QCOMPARE(p.fake.messages.last().title, "Drucken");
    p.fake.answerNext(kAnswerYes);
    clickPicture(f->Picture14);
    const QStringList values = page == 6 ? cells(f, kPage6Cells) : cells(f, kPage7Cells);
    const std::vector<PictureBox*> pictures =
        page == 6 ? std::vector<PictureBox*>{f->Bild1, f->mby, f->bild2, f->mbx}
                  : std::vector<PictureBox*>{f->Bild1, f->fy, f->bild2, f->fx, f->fr};
    const QStringList job = JobLines(p.folder);
    QCOMPARE(job, QStringList({"1", QString("seite%1.rf").arg(page), "x"}) + values + QStringList{"end"});
    QCOMPARE(values.size(), page == 6 ? 15 : 8);
    for (size_t n = 0; n < pictures.size(); ++n)
        QCOMPARE(rgb(QImage(p.folder.file(QString("temp%1.bmp").arg(n + 1)))), rgb(pictures[n]->image()));
    QCOMPARE(QFile::exists(p.folder.file("temp5.bmp")), page == 7);
    QCOMPARE(p.fake.started, QStringList{p.folder.file("pravel")});
    QCOMPARE(p.module.CurrentFile, std::string("x"));
}

void ReportPagesTest::inputPageJob() {
    Program p;
    enterWorkedBeam(p);
    p.main().Command3->click(); // "Träger zeichnen"
    p.folder.addExecutable("pravel");
    QFile stale(p.folder.file("temp3.bmp"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    p.fake.answerNext(kAnswerYes);
    p.main().Command1->click(); // "Drucken"
    QStringList fields;
    for (NumericEdit* field : p.main().eingabe)
        fields << field->text();
    const QStringList job = JobLines(p.folder);
    QCOMPARE(job.size(), 64);
    QCOMPARE(job, QStringList({"1", "seite5.rf", "x"}) + fields + QStringList{"end"});
    QCOMPARE(rgb(QImage(p.folder.file("temp1.bmp"))), rgb(p.main().Bild1->image()));
    QCOMPARE(rgb(QImage(p.folder.file("temp2.bmp"))), rgb(p.main().bild2->image()));
    QVERIFY(QFile::exists(p.folder.file("temp3.bmp"))); // an earlier page's picture stays
}

void ReportPagesTest::pravelPrintsAndSavesEachPage_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("page 5, the input") << 5;
    QTest::newRow("page 6, support forces and moments") << 6;
    QTest::newRow("page 7, deflections") << 7;
}

void ReportPagesTest::pravelPrintsAndSavesEachPage() {
    QFETCH(int, page);
    Program p;
    Form1* f = openResults(p, page);
    QVERIFY(f);
    if (page == 5) clickPicture(f->Picture2); // back to the main window
    QWidget* window = page == 5 ? static_cast<QWidget*>(&p.main()) : f;
    const QString sample = page == 5 ? "210000" : page == 6 ? "1016.1405" : cellOf(f, 27).trimmed();

    p.fake.answerNext(kAnswerYes);
    if (page == 5)
        p.main().Command1->click();
    else
        clickPicture(f->Picture14);
    const QString pdf = p.folder.file(QString("seite%1.pdf").arg(page));
    QVERIFY(runPravel(p, pdf));
    KeepForLook(pdf, QString("zwilar_page%1.pdf").arg(page));
    QVERIFY2(ToolOutput("pdftotext", {pdf, "-"}).contains(sample), qPrintable(sample));

    QDir(p.folder.path()).mkdir("Bericht");
    p.fake.chooseFile(p.folder.file("Bericht/Biax.rtf"));
    clickPicture(page == 5 ? p.main().Picture7 : f->Picture1);
    const QString rtf = p.folder.file("Bericht/Biax.RTF");
    QCOMPARE(p.fake.dialogs.last().title, "Textseite speichern");
    QCOMPARE(p.fake.dialogs.last().filter, "RTF-Format (RTF) (*.RTF *.rtf)");
    QCOMPARE(JobLines(p.folder).mid(0, 3), (QStringList{"0", QString("seite%1.rf").arg(page), rtf}));
    QFile folders(p.folder.file("pfd.dt"));
    QVERIFY(folders.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(folders.readLine()).trimmed(), p.folder.file("Bericht/"));
    QVERIFY(runPravel(p));
    KeepForLook(rtf, QString("zwilar_page%1.RTF").arg(page));
    QVERIFY2(ToolOutput("unrtf", {"--text", rtf}).contains(sample), qPrintable(sample));
    QVERIFY(QTest::qWaitForWindowActive(window)); // the focus comes back to the page
}

void ReportPagesTest::cancelledDialogWritesNothing() {
    Program p;
    Form1* f = openResults(p, 6);
    QVERIFY(f);
    ReportMode() = 0;
    clickPicture(f->Picture1); // no file chosen: cancelled
    QCOMPARE(p.fake.dialogs.size(), 1);
    QVERIFY(!QFile::exists(p.folder.file("rtfdat.dt")));
    QVERIFY(!QFile::exists(p.folder.file("temp1.bmp")));
    QVERIFY(p.fake.started.isEmpty());
    QCOMPARE(ReportMode(), int16_t(0));
}

QTEST_MAIN(ReportPagesTest)
#include "report_pages_test.moc"
