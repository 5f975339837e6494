// Start-up of a program: standard dialogs and menus speak German, and a window that has just
// appeared does not take the queued second click of the double click that opened it.
#include "common/testing/snapshot.h"
#include "common/ui/program_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class ProgramSetupTest : public QObject {
    Q_OBJECT
  private slots:
    void standardDialogsSpeakGerman();
    void aFreshWindowIgnoresQueuedClicks();
};

void ProgramSetupTest::standardDialogsSpeakGerman() {
    QVERIFY(kovalt::LoadGermanTranslations(*qApp));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Suchen in:"));
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Paste"), QString("Einf&ügen"));
    QFileDialog dialog(nullptr, "Textseite speichern");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    QVERIFY2(labels.contains("Suchen in:"), qPrintable(labels.join('|')));
    QVERIFY2(labels.contains("Datei&name:"), qPrintable(labels.join('|')));
    kovalt::SaveSnapshot(&dialog, "file_dialog");
}

void ProgramSetupTest::aFreshWindowIgnoresQueuedClicks() {
    kovalt::GuardFreshWindowsAgainstQueuedClicks(qApp);
    QPushButton button("Seite drucken");
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.show();
    QElapsedTimer sinceShown;
    sinceShown.start();
    QTest::mouseClick(&button, Qt::LeftButton); // the second click of the double click
    QCOMPARE(clicks, 0);
    // Once the window has been shown for longer than the double-click interval, clicks count.
    const int interval = QApplication::doubleClickInterval();
    QVERIFY(QTest::qWaitFor([&] { return sinceShown.hasExpired(interval); }, interval + 5000));
    QTest::mouseClick(&button, Qt::LeftButton); // a deliberate click
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(ProgramSetupTest)
#include "program_setup_test.moc"
