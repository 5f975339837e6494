// The pressure page through the real report program: pravel prints the job of the window into a
// PDF (KOVALT_PRINT_TO) and writes it as an RTF document; both are read back as text.
#include "common/testing/fake_services.h"
#include "common/testing/report_readback.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"
#include "surface_pressure/ui/form1.h"

#include <QFile>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::dorna;

class ReportPageTest : public QObject {
    Q_OBJECT
  private slots:
    void prismPageIntoPdfAndRtf();
};

void ReportPageTest::prismPageIntoPdfAndRtf() {
    TempProgramFolder folder;
    // The window starts the report program of the folder: it must be there before the clicks.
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
    QVERIFY(RunPravelIn(folder, {"fs7.rf"}, pdf));
    const QString printed = ToolOutput("pdftotext", {"-layout", pdf, "-"});
    for (const char* text :
         {"Flächenpressung", "Prisma", "Länge b2: 20 [mm]", "Flächenpressung p: 2 [ N/mm^2]"})
        QVERIFY2(printed.contains(QString::fromUtf8(text)), qPrintable(printed));

    fake.chooseFile(folder.file("Prisma.rtf"));
    QTest::mouseClick(w.Picture18, Qt::LeftButton);
    const QString rtf = folder.file("Prisma.RTF");
    QVERIFY(RunPravelIn(folder, {"fs7.rf"}));
    const QString saved = ToolOutput("unrtf", {"--text", rtf});
    // unrtf writes the umlauts in its own code page; the needles keep to ASCII.
    for (const char* text :
         {"Prisma", "Kraft F: 1000 [N]", "nge b1: 10 [mm]", "nge l: 50 [mm]", "p: 2 [ N/mm^2]"})
        QVERIFY2(saved.contains(QString::fromUtf8(text)), qPrintable(saved));
}

QTEST_MAIN(ReportPageTest)
#include "report_page_test.moc"
