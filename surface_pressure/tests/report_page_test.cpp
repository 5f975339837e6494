// The pressure page through the real report program: pravel prints the job of the window into a
// PDF (KOVALT_PRINT_TO) and writes it as an RTF document; both are read back as text.
#include "common/testing/fake_services.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "surface_pressure/ui/form1.h"

#include <QFile>
#include <QProcess>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::dorna;

namespace {

// Runs the report program of the folder on its job, as the started program would.
bool RunPravel(const TempProgramFolder& folder, const QString& pdf = {}) {
    QProcess pravel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!pdf.isEmpty()) env.insert("KOVALT_PRINT_TO", pdf);
    pravel.setProcessEnvironment(env);
    pravel.setWorkingDirectory(folder.path());
    pravel.start(folder.file("pravel"), {});
    return pravel.waitForFinished(30000) && pravel.exitStatus() == QProcess::NormalExit &&
           pravel.exitCode() == 0;
}

QString TextOf(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
}

} // namespace

class ReportPageTest : public QObject {
    Q_OBJECT
  private slots:
    void prismPageIntoPdfAndRtf();
};

void ReportPageTest::prismPageIntoPdfAndRtf() {
    TempProgramFolder folder;
    folder.copyFromBuild({"pravel", "fs7.rf"});
    QFile::setPermissions(folder.file("pravel"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    FakeServices fake;
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(w.b(PrismGuide), Qt::LeftButton);
    const QStringList values = {"1000", "10", "20", "50"};
    for (int i = 0; i < values.size(); ++i)
        QTest::keyClicks(w.feld(i), values[i]);
    QTest::keyClicks(w.feld(kPressureRow), "2");

    fake.answerNext(kAnswerYes);
    QTest::mouseClick(w.p4, Qt::LeftButton);
    const QString pdf = folder.file("fs7.pdf");
    QVERIFY(RunPravel(folder, pdf));
    const QString printed = TextOf("pdftotext", {"-layout", pdf, "-"});
    for (const char* text :
         {"Flächenpressung", "Prisma", "Länge b2: 20 [mm]", "Flächenpressung p: 2 [ N/mm^2]"})
        QVERIFY2(printed.contains(QString::fromUtf8(text)), qPrintable(printed));

    fake.chooseFile(folder.file("Prisma.rtf"));
    QTest::mouseClick(w.Picture18, Qt::LeftButton);
    const QString rtf = folder.file("Prisma.RTF");
    QVERIFY(RunPravel(folder));
    const QString saved = TextOf("unrtf", {"--text", rtf});
    // unrtf writes the umlauts in its own code page; the needles keep to ASCII.
    for (const char* text :
         {"Prisma", "Kraft F: 1000 [N]", "nge b1: 10 [mm]", "nge l: 50 [mm]", "p: 2 [ N/mm^2]"})
        QVERIFY2(saved.contains(QString::fromUtf8(text)), qPrintable(saved));
}

QTEST_MAIN(ReportPageTest)
#include "report_page_test.moc"
