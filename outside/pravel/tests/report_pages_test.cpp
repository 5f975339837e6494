// Every page of the suite through pravel: each value stands beside its caption and unit in the RTF
// document, the pictures are embedded, the printed page (a PDF by KOVALT_PRINT_TO) shows the same,
// and no caption runs into the next column.
#include "page_expectations.h"
#include "report_files.h"

#include "common/testing/fake_services.h"
#include "outside/pravel/core/page_geometry.h"
#include "outside/pravel/core/page_layout.h"
#include "outside/pravel/core/rtf_writer.h"
#include "outside/pravel/core/text_decoding.h"
#include "outside/pravel/ui/page_painter.h"
#include "outside/pravel/ui/report_run.h"

#include <QFile>
#include <QFontMetricsF>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::pravel;
using namespace kovalt::pravel::check;

// Registers PageExpectation so it can be a QTest data column read back by QFETCH.
Q_DECLARE_METATYPE(kovalt::pravel::check::PageExpectation)

class ReportPagesTest : public QObject {
    Q_OBJECT
  private slots:
    // All three _data slots add the same rows, so each check runs once per page template.
    void rtfShowsEveryValueBesideItsCaption_data() { pages(); }
    void rtfShowsEveryValueBesideItsCaption();
    void printedPageShowsEveryValue_data() { pages(); }
    void printedPageShowsEveryValue();
    void captionsAndValuesFitTheirColumns_data() { pages(); }
    void captionsAndValuesFitTheirColumns();

  private:
    static void pages();
    static QStringList samples(const PageExpectation& page);
    static void preparePage(const TempProgramFolder& folder, const PageExpectation& page, const QString& mode,
                            const QString& target);
};

// Rows are named after the template file, so a failure names the page.
void ReportPagesTest::pages() {
    QTest::addColumn<PageExpectation>("page");
    for (const PageExpectation& page : AllPageExpectations())
        QTest::newRow(page.templateName.c_str()) << page;
}

// valueCount 3 gives " 7001.5", " 7002.5" and " 7003.5", the values the expectations refer to as
// @1 to @3.
QStringList ReportPagesTest::samples(const PageExpectation& page) {
    QStringList values;
    for (int n = 1; n <= page.valueCount; ++n)
        values << SampleValue(n);
    return values;
}

// Copies the template from the build, draws one default-size picture per number the page lists,
// and writes the job with all sample values. Mode "0" writes the target as RTF; mode "1" prints.
void ReportPagesTest::preparePage(const TempProgramFolder& folder, const PageExpectation& page,
                                  const QString& mode, const QString& target) {
    folder.copyFromBuild({QString::fromStdString(page.templateName)});
    for (int n : page.pictures)
        WriteBmp(folder.path(), n);
    WriteJob(folder.path(), mode, QString::fromStdString(page.templateName), target, samples(page));
}

// "@N" in an expectation stands for value N.
static QString resolved(const std::string& text) {
    // "@12" becomes " 7012.5"; a lone "@" or any other text is used as written. A non-number after
    // "@" makes std::stoi throw.
    if (text.size() > 1 && text[0] == '@') return SampleValue(std::stoi(text.substr(1)));
    return QString::fromStdString(text);
}

// Escapes the text as the writer does, so the raw document can be searched for its exact bytes,
// e.g. a run of blanks as " \~\~".
static QString rtfOf(const QString& text) {
    return QString::fromStdString(RtfText(DecodeText(text.toStdString())));
}

void ReportPagesTest::rtfShowsEveryValueBesideItsCaption() {
    QFETCH(PageExpectation, page);
    FakeServices fake;
    TempProgramFolder folder;
    const QString target = folder.file("Bericht.RTF");
    preparePage(folder, page, "0", target);

    QVERIFY(RunReportJob());
    QVERIFY(fake.messages.isEmpty());
    // The unrtf lines check neighbours with blanks collapsed; the raw file below checks the exact
    // blanks those lines lose.
    const QStringList lines = RtfTextLines(target);
    const QString raw = FileText(target);
    QVERIFY2(raw.startsWith("{\\rtf1"), qPrintable(raw.left(40)));
    for (const ValueExpectation& expected : page.values) {
        const QString value = SampleValue(expected.value), before = resolved(expected.before);
        QString why;
        QVERIFY2(StandsBeside(lines, value, before, resolved(expected.after), &why),
                 qPrintable(QStringLiteral("value %1: %2").arg(expected.value).arg(why)));
        // The document itself holds the caption's and the value's blanks exactly.
        QVERIFY2(
            raw.contains(" " + rtfOf(before) + "\\tab " + rtfOf(value)),
            qPrintable(QStringLiteral("value %1 not right after \"%2\"").arg(expected.value).arg(before)));
    }
    for (const std::string& line : page.lines)
        QVERIFY2(lines.contains(QString::fromStdString(line).simplified()), line.c_str());
    // Each picture of the page must be embedded exactly once as PNG.
    QCOMPARE(raw.count("\\pngblip"), page.pictures.size());
}

void ReportPagesTest::printedPageShowsEveryValue() {
    QFETCH(PageExpectation, page);
    FakeServices fake;
    TempProgramFolder folder;
    const QString pdf = folder.file("Seite.pdf");
    qputenv("KOVALT_PRINT_TO", pdf.toUtf8());
    preparePage(folder, page, "1", "x");
    const bool printed = RunReportJob();
    // The variable is removed before any QVERIFY, because a failing QVERIFY returns at once and
    // would leave it set for the next rows.
    qunsetenv("KOVALT_PRINT_TO");

    QVERIFY(printed);
    QVERIFY(fake.messages.isEmpty());
    // Exactly one print job must be recorded by the fake services.
    QCOMPARE(fake.printed.size(), 1);
    const QString text = PdfText(pdf);
    // The PDF text is collapsed and trimmed, so values are searched without their leading blank.
    for (const ValueExpectation& expected : page.values)
        QVERIFY2(text.contains(SampleValue(expected.value).trimmed()),
                 qPrintable(SampleValue(expected.value)));
    QCOMPARE(PdfImageCount(pdf), static_cast<int>(page.pictures.size()));
    // Searchable as written: no "fi"/"fl" ligatures.
    QVERIFY(!text.contains(QChar(0xFB01)) && !text.contains(QChar(0xFB02)));
    // The enlarged screen pictures at 300 dpi or more, not as compressed photographs.
    for (const QStringList& row : PdfImageRows(pdf)) {
        // Fields follow the header's order: 8 is the encoding, and 12 and 13 are the x and y
        // resolution. The size check keeps those indices valid.
        QVERIFY2(row.size() > 13, qPrintable(row.join(' ')));
        QVERIFY2(row[8] != "jpeg", qPrintable(row.join(' ')));
        QVERIFY2(row[12].toDouble() >= 300 && row[13].toDouble() >= 300, qPrintable(row.join(' ')));
    }
}

void ReportPagesTest::captionsAndValuesFitTheirColumns() {
    QFETCH(PageExpectation, page);
    // No job is run here; the template is read from the program folder and laid out directly.
    QFile file(QStringLiteral(KOVALT_PROGRAM_DIR "/") + QString::fromStdString(page.templateName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const TemplateReading reading = ParsePageTemplate(file.readAll().toStdString());
    QCOMPARE(reading.errorLine, 0);
    // The widest value a text box of the suite holds: 14 characters.
    const std::vector<std::string> widest(static_cast<std::size_t>(page.valueCount), "-8888888.88888");
    const Page laidOut = LayOutPage(reading.page, widest);
    constexpr double kGap = 60; // [twips] at least between a text and the next column
    QStringList overruns;
    for (const PageBlock& block : laidOut.blocks) {
        // PageFont sets the pixel size to 20 times the points, one pixel per twip, so advances
        // come out in twips like cell.x.
        const QFontMetricsF metrics(PageFont(block.style));
        for (std::size_t i = 0; i < block.cells.size(); ++i) {
            const PlacedCell& cell = block.cells[i];
            const QString text = QString::fromStdString(EncodeUtf8(cell.text));
            const double end = cell.x + metrics.horizontalAdvance(text);
            // A cell may reach up to 60 twips before the next cell's x, and the last cell up to
            // kContentWidth. A next cell at 4000 gives a limit of 3940.
            const double limit = i + 1 < block.cells.size() ? block.cells[i + 1].x - kGap : kContentWidth;
            if (!text.isEmpty() && end > limit)
                overruns << QStringLiteral("\"%1\" at %2 ends at %3, limit %4")
                                .arg(text)
                                .arg(cell.x)
                                .arg(end)
                                .arg(limit);
        }
    }
    // All overruns are gathered first, so one failure lists every text that runs too far.
    QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join("; ")));
}

QTEST_MAIN(ReportPagesTest)
#include "report_pages_test.moc"
