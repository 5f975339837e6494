// The profile page: the print job and the RTF job that the buttons write, and both pages through the
// real pravel into a PDF and an RTF document, read back. Set KOVALT_SNAPSHOT_DIR to keep the files.
#include "profile_window_fixture.h"

#include "common/testing/fake_services.h"
#include "common/testing/report_readback.h"
#include "common/testing/window_checks.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "sections/ui/form1.h"

#include <QFile>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::sektrum;

namespace {

// The first input followed by the ten rows of the I-section example; the print job lists all four
// inputs itself, so printWritesThePageJob appends only mid(1).
const QStringList kISectionPage = {"100",      " 2098.2667", " 166.9907", " 209.8267", " 33.3981", " 10.3515",
                                   " 10.3515", " 30.8",      " 8.2538",   " 2.3285",   " 1.3"};

} // namespace

class ProfileReportTest : public QObject {
    Q_OBJECT
  private slots:
    // Each test gets a fresh window and program folder, and cleanup destroys them.
    void init();
    void cleanup();
    void printWritesThePageJob();
    void printAnsweredNoWritesNothing();
    void savePageWritesTheRtfJob();
    void pravelPrintsAndSavesThePage();

  private:
    void enterISection();
    bool runPravel(const QString& pdf = {});

    std::unique_ptr<ProfileWindowFixture> p_;
};

void ProfileReportTest::init() {
    p_ = std::make_unique<ProfileWindowFixture>();
}

void ProfileReportTest::cleanup() {
    p_.reset();
}

// The I-section of the worked example, inputs typed as a user would (the second one with a blank).
void ProfileReportTest::enterISection() {
    // Pic(10) selects the I-section. The second input is set with setText, which bypasses key
    // handling, so the blank in "2 00" stays in the field and in the job.
    QTest::mouseClick(p_->window->Pic(10), Qt::LeftButton);
    QTest::keyClicks(p_->window->sinput(0), "100");
    p_->window->sinput(1)->setText("2 00");
    QTest::keyClicks(p_->window->sinput(2), "6");
    QTest::keyClicks(p_->window->sinput(3), "180");
    QTest::mouseClick(p_->window->Picture19, Qt::LeftButton);
}

bool ProfileReportTest::runPravel(const QString& pdf) {
    // Runs the real pravel on the job left in the folder, with the page template; an empty pdf is
    // used for the RTF job.
    return RunPravelIn(*p_->folder, {"pds10.rf"}, pdf);
}

void ProfileReportTest::printWritesThePageJob() {
    // Gives the folder a pravel to start; the fake services record the start instead of running
    // it.
    p_->folder->addExecutable("pravel");
    enterISection();
    p_->fake->answerNext(kAnswerYes);
    QTest::mouseClick(p_->window->Picture20, Qt::LeftButton);
    QCOMPARE(p_->fake->messages[0].title, QString("Drucken"));
    QCOMPARE(p_->fake->messages[0].text, QString("Seite ausdrucken ?"));
    // A print job holds "1", the template, "x", the inputs as typed, the shown rows and "end".
    QStringList expected = {"1", "pds10.rf", "x", "100", "2 00", "6", "180"};
    expected << kISectionPage.mid(1) << "end";
    QCOMPARE(FileLines(p_->folder->file("rtfdat.dt")), expected);
    QCOMPARE(p_->fake->started, QStringList{p_->folder->file("pravel")});
}

void ProfileReportTest::printAnsweredNoWritesNothing() {
    p_->folder->addExecutable("pravel");
    enterISection();
    p_->fake->answerNext(kAnswerNo);
    QTest::mouseClick(p_->window->Picture20, Qt::LeftButton);
    QVERIFY(!QFile::exists(p_->folder->file("rtfdat.dt")));
    QVERIFY(p_->fake->started.isEmpty());
}

void ProfileReportTest::savePageWritesTheRtfJob() {
    p_->folder->addExecutable("pravel");
    QTest::mouseClick(p_->window->Pic(5), Qt::LeftButton);
    QTest::keyClicks(p_->window->sinput(0), "30");
    QTest::keyClicks(p_->window->sinput(1), "60");
    QTest::keyClicks(p_->window->sinput(2), "40");
    QTest::mouseClick(p_->window->Picture19, Qt::LeftButton);
    p_->fake->chooseFile(p_->folder->file("Trapez.rtf"));
    QTest::mouseClick(p_->window->Picture21, Qt::LeftButton);
    QCOMPARE(p_->fake->dialogs.size(), 1);
    QCOMPARE(p_->fake->dialogs[0].title, QString("Textseite speichern"));
    const QStringList job = FileLines(p_->folder->file("rtfdat.dt"));
    // A save job starts with "0" and the template, then the chosen path with its extension in
    // capitals: "Trapez.rtf" becomes "Trapez.RTF".
    QCOMPARE(job.mid(0, 3), QStringList({"0", "pds5.rf", p_->folder->file("Trapez.RTF")}));
    QCOMPARE(job.mid(3, 3), QStringList({"30", "60", "40"}));
    // 3 header lines, 3 inputs, the trapezoid's 7 rows and "end" make 14 lines.
    QCOMPARE(job.size(), 3 + 3 + 7 + 1);
    // The rows start at index 6, so 5 + 3 is row 2 and 6 + 3 is row 3.
    QCOMPARE(job.at(5 + 3), QString(" 10.4"));  // Wx from the extreme fibre
    QCOMPARE(job.at(6 + 3), QString(" 11.25")); // Wy from the longer side
    QCOMPARE(job.last(), QString("end"));
}

// Here no pravel is added to the folder; the job written by the button is run through the real
// pravel afterwards.
void ProfileReportTest::pravelPrintsAndSavesThePage() {
    enterISection();
    p_->fake->answerNext(kAnswerYes);
    QTest::mouseClick(p_->window->Picture20, Qt::LeftButton);
    const QString pdf = p_->folder->file("pds10.pdf");
    QVERIFY(runPravel(pdf));
    KeepForLook(pdf, "sektrum_profile_page10.pdf");
    const QString printed = ToolOutput("pdftotext", {pdf, "-"});
    // Values are compared trimmed, so the leading blank of each row text does not matter in the
    // extracted text.
    for (const QString& value : kISectionPage)
        QVERIFY2(printed.contains(value.trimmed()), qPrintable(value));
    QVERIFY(printed.contains("Ausgaben:"));

    p_->fake->chooseFile(p_->folder->file("Profil.rtf"));
    QTest::mouseClick(p_->window->Picture21, Qt::LeftButton);
    const QString rtf = p_->folder->file("Profil.RTF");
    QVERIFY(runPravel());
    KeepForLook(rtf, "sektrum_profile_page10.RTF");
    const QString saved = ToolOutput("unrtf", {"--text", rtf});
    for (const QString& value : kISectionPage)
        QVERIFY2(saved.contains(value.trimmed()), qPrintable(value));
}

QTEST_MAIN(ProfileReportTest)
#include "profile_report_test.moc"
