// Inside a test the real services refuse a program start and a print on a real printer, as they
// refuse dialogs; printing into the PDF of KOVALT_PRINT_TO stays allowed.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Each call runs in a separate probe process, because a refusal ends that process, and this test
// has to survive to inspect it.
class ServicesRefusalTest : public QObject {
    Q_OBJECT
  private slots:
    void refusesWhatWouldActOutsideTheTest_data();
    void refusesWhatWouldActOutsideTheTest();
};

void ServicesRefusalTest::refusesWhatWouldActOutsideTheTest_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("intoPdf");
    QTest::addColumn<bool>("refused");
    QTest::newRow("program start") << "start" << false << true;
    QTest::newRow("print on a printer") << "print" << false << true;
    QTest::newRow("print into KOVALT_PRINT_TO") << "print" << true << false;
}

// Any KOVALT_PRINT_TO from the calling environment is removed, so only the PDF row sets it. A
// refusal must show up as a crash exit together with the message on standard error. The allowed
// print must leave a non-empty PDF.
void ServicesRefusalTest::refusesWhatWouldActOutsideTheTest() {
    QFETCH(QString, call);
    QFETCH(bool, intoPdf);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KOVALT_FORBID_DIALOGS", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("KOVALT_PRINT_TO");
    if (intoPdf) env.insert("KOVALT_PRINT_TO", dir.filePath("probe.pdf"));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationDirPath() + "/services_refusal_probe", {call});
    // Up to 30 seconds for the probe to start and finish.
    QVERIFY(probe.waitForFinished(30000));
    const bool crashed = probe.exitStatus() == QProcess::CrashExit;
    QCOMPARE(crashed, refused);
    if (refused)
        QVERIFY(probe.readAllStandardError().contains("is not allowed inside a test"));
    else
        QVERIFY(QFileInfo(dir.filePath("probe.pdf")).size() > 0);
}

QTEST_GUILESS_MAIN(ServicesRefusalTest)
#include "services_refusal_test.moc"
