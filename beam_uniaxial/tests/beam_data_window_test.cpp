// Saving and loading a beam through the main window: the file written, the remembered folder,
// the question before a file is replaced, old versions, and refused files that change nothing.
#include "window_test_support.h"

#include "outside/zelkon/contract/beam_data_file.h"

#include "common/core/binary.h"
#include "common/core/files.h"
#include "common/ui/picture_box.h"
#include "common/ui/services.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

// Each slot builds its own Program; its fake records the dialogs and messages and supplies the
// file choices and answers queued before a click.
class BeamDataWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void savingWritesTheCalFile();
    void loadingRestoresEveryField();
    void savingOverAFileAsksFirst();
    void savingBesideANameInOtherCaseReplacesThatFile();
    void anOldVersionScalesTheMomentOfInertia();
    void aRefusedFileChangesNothing_data();
    void aRefusedFileChangesNothing();
    void cancelledDialogsChangeNothing();
    void aFailedWriteIsReported();
};

namespace {

// A beam with both clamps, supports, point loads and line loads.
void enterBeam(Program& p) {
    // The modulus is typed with a blank; loading gives it back as " 210000".
    const QStringList beam = {"6000", "1500", "", "0", "836", "210 000"};
    for (int i = 0; i < 6; ++i)
        p.main().fi[i]->setText(beam[i]);
    p.supports().fi[0]->setText("4500");
    p.supports().fi[1]->setText("0");
    // Point loads are force and position pairs: -500 at 2000, and 700 at 0.
    p.pointLoads().f[0]->setText("-500");
    p.pointLoads().f[1]->setText("2000");
    p.pointLoads().f[2]->setText("700");
    p.pointLoads().f[3]->setText("0");
    p.lineLoads().q[0]->setText("2");
    p.lineLoads().q[1]->setText("4");
    p.lineLoads().q[2]->setText("1000");
    p.lineLoads().q[3]->setText("100");
    // The clamps are set on the module directly, not through a field.
    p.module.beam.LeftEndClamped = 1;
    p.module.beam.RightEndClamped = 1;
}

// Covers every input field and the main window's Text1 overview, so comparing before and after
// shows any change a load made.
QStringList allTexts(Program& p) {
    QStringList texts;
    for (auto* f : p.main().fi)
        texts << f->text();
    for (auto* f : p.supports().fi)
        texts << f->text();
    for (auto* f : p.pointLoads().f)
        texts << f->text();
    for (auto* f : p.lineLoads().q)
        texts << f->text();
    for (auto* f : p.main().Text1)
        texts << f->text();
    return texts;
}

void writeRecord(const QString& path, const zelkon::BeamDataRecord& record) {
    QVERIFY(WriteBytesAtomic(path.toStdString(), zelkon::EncodeBeamData(record)));
}

} // namespace

// Saves the sample beam through "Speichern" as ".../Daten/träger1.cal"; the path of the file written.
static QString saveThroughTheWindow(Program& p) {
    enterBeam(p);
    QDir().mkpath(p.folder.file("Daten"));
    // The chosen name ends in ".cal"; the window saves it under the upper-case extension, as the
    // next test checks.
    p.fake.chooseFile(p.folder.file("Daten/träger1.cal"));
    p.main().Befehl9->click();
    return p.folder.file("Daten/träger1.CAL");
}

void BeamDataWindowTest::savingWritesTheCalFile() {
    Program p;
    const QString saved = saveThroughTheWindow(p);
    QCOMPARE(p.fake.dialogs.size(), 1);
    QCOMPARE(p.fake.dialogs[0].kind, QString("save"));
    QCOMPARE(p.fake.dialogs[0].title, QString("Speichern..."));
    QVERIFY(p.fake.dialogs[0].filter.contains("*.CAL"));
    QVERIFY(p.fake.messages.isEmpty());
    QVERIFY(QFile::exists(saved));
    QVERIFY(!QFile::exists(p.folder.file("Daten/träger1.cal")));
    std::vector<uint8_t> bytes;
    QVERIFY(ReadBytes(saved.toStdString(), bytes));
    // 944 bytes are 118 doubles of 8 bytes each; the offsets below count in doubles.
    QCOMPARE(bytes.size(), size_t(944));
    QCOMPARE(GetDouble(bytes.data()), 23.22);
    QCOMPARE(GetDouble(bytes.data() + 8 * 10), 1.0);  // left end clamped
    QCOMPARE(GetDouble(bytes.data() + 8 * 13), 0.0);  // support B at the right end
    // Support B, entered as "0", is saved as 0 and so stays distinct from the -1 of an empty slot.
    QCOMPARE(GetDouble(bytes.data() + 8 * 14), -1.0); // no support C
    std::vector<std::string> remembered;
    // The remembered folder is the second line of "pfd.dt", with its trailing slash; the next
    // "Öffnen..." starts there.
    QVERIFY(ReadTextLines(p.folder.file("pfd.dt").toStdString(), remembered));
    QCOMPARE(QString::fromStdString(remembered.at(1)), p.folder.file("Daten/"));
}

void BeamDataWindowTest::loadingRestoresEveryField() {
    Program p;
    const QString saved = saveThroughTheWindow(p);
    // "Neu" asks first; the queued yes lets it clear the fields, so the load has to restore them.
    p.fake.answerNext(kAnswerYes);
    p.main().Befehl8->click(); // "Neu"
    p.fake.chooseFile(saved);
    p.main().Befehl10->click();
    QCOMPARE(p.fake.dialogs.last().kind, QString("open"));
    QCOMPARE(p.fake.dialogs.last().title, QString("Öffnen..."));
    QCOMPARE(p.fake.dialogs.last().folder, p.folder.file("Daten/"));
    // Opening the file adds no message of its own.
    QCOMPARE(p.fake.messages.size(), 1); // only the question of "Neu"
    Form4& f = p.main();
    const QStringList beam = {" 6000", " 1500", "", " 0", " 836", " 210000"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(f.fi[i]->text(), beam[i]);
    QCOMPARE(p.supports().fi[0]->text(), QString(" 4500"));
    QCOMPARE(p.supports().fi[1]->text(), QString(" 0"));
    QCOMPARE(p.supports().fi[2]->text(), QString());
    QCOMPARE(p.pointLoads().f[0]->text(), QString("-500"));
    // The row with force 700 keeps its position " 0", because only a row whose force is 0 comes
    // back empty.
    QCOMPARE(p.pointLoads().f[3]->text(), QString(" 0"));
    QCOMPARE(p.lineLoads().q[3]->text(), QString(" 100"));
    QCOMPARE(p.lineLoads().q[4]->text(), QString());
    // Text1 mirrors the tables: index 0 is support A, index 10 the first point load and index 38
    // the first line load.
    QCOMPARE(f.Text1[0]->text(), QString(" 4500"));
    QCOMPARE(f.Text1[10]->text(), QString("-500"));
    QCOMPARE(f.Text1[38]->text(), QString(" 2"));
    QCOMPARE(p.module.beam.LeftEndClamped, 1.0);
    QCOMPARE(p.module.beam.RightEndClamped, 1.0);
    QCOMPARE(p.module.CurrentFilePath, saved.toStdString());
    const QPointF wall = f.Bild1->toPixel(587, 100); // the sketch was redrawn with the right wall
    QCOMPARE(f.Bild1->image().pixelColor(wall.toPoint()), QColor(0, 0, 0));
}

// "träger1.cal" exists and the user saves "träger1": the one file is asked about and replaced, no
// second "träger1.CAL" appears beside it.
void BeamDataWindowTest::savingBesideANameInOtherCaseReplacesThatFile() {
    Program p;
    QDir().mkpath(p.folder.file("Daten"));
    const QString existing = p.folder.file("Daten/träger1.cal");
    writeRecord(existing, zelkon::BeamDataRecord{});
    enterBeam(p);
    // The typed name has no extension; the existing lower-case file is found and asked about,
    // instead of a new ".CAL" appearing beside it.
    p.fake.chooseFile(p.folder.file("Daten/träger1"));
    p.fake.answerNext(kAnswerNo);
    p.main().Befehl9->click();
    QCOMPARE(p.fake.messages.size(), 1);
    QCOMPARE(p.fake.messages[0].text, QString("Die Datei existiert bereits. Überschreiben ?"));
    // Answering no leaves the folder holding only the one file.
    QCOMPARE(QDir(p.folder.file("Daten")).entryList(QDir::Files), QStringList{"träger1.cal"});
    p.fake.chooseFile(p.folder.file("Daten/träger1"));
    p.fake.answerNext(kAnswerYes);
    p.main().Befehl9->click();
    QCOMPARE(QDir(p.folder.file("Daten")).entryList(QDir::Files), QStringList{"träger1.cal"});
    std::vector<uint8_t> bytes;
    QVERIFY(ReadBytes(existing.toStdString(), bytes));
    QCOMPARE(GetDouble(bytes.data() + 8 * 14), -1.0); // the entered beam, not the old record
}

void BeamDataWindowTest::savingOverAFileAsksFirst() {
    Program p;
    enterBeam(p);
    const QString path = p.folder.file("balken.CAL");
    // A three-byte file stands in as existing content; its size shows whether it was overwritten.
    QVERIFY(WriteBytesAtomic(path.toStdString(), {1, 2, 3}));
    p.fake.chooseFile(p.folder.file("balken"));
    p.main().Befehl9->click(); // answered "N": nothing written, nothing remembered
    QCOMPARE(messageTexts(p.fake), QStringList{"Die Datei existiert bereits. Überschreiben ?"});
    QCOMPARE(p.fake.messages[0].title, QString("Speichern..."));
    QCOMPARE(QFileInfo(path).size(), 3);
    // The mixed-case extension names the same file as "balken.CAL", so the question comes again
    // and yes replaces it with a full 944-byte record.
    p.fake.chooseFile(p.folder.file("balken.Cal"));
    p.fake.answerNext(kAnswerYes);
    p.main().Befehl9->click();
    QCOMPARE(QFileInfo(path).size(), 944);
}

void BeamDataWindowTest::anOldVersionScalesTheMomentOfInertia() {
    Program p;
    zelkon::BeamDataRecord old;
    // 22.5 lies below 22.9, so the stored 8360000 is divided by 10000 on load, both in the field
    // and in the module.
    old.version = 22.5;
    old.length = 3000;
    old.momentOfInertia = 8360000;
    writeRecord(p.folder.file("alt.CAL"), old);
    p.fake.chooseFile(p.folder.file("alt.CAL"));
    p.main().Befehl10->click();
    QVERIFY(p.fake.messages.isEmpty());
    QCOMPARE(p.main().fi[4]->text(), QString(" 836"));
    QVERIFY(qFuzzyCompare(p.module.beam.MomentOfInertia, 836.0));
}

void BeamDataWindowTest::aRefusedFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    zelkon::BeamDataRecord tooNew;
    tooNew.version = 23.31;
    tooNew.length = 1;
    const std::vector<uint8_t> bytes = zelkon::EncodeBeamData(tooNew);
    const QByteArray newer(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // A version that is too new and an all-zero file, whose version reads 0, both give the format
    // message; a file cut to 900 bytes gives the plain access error.
    QTest::newRow("version 23.31") << newer << "Fehler: Datei-Zugriffsfehler, Dateiformat !";
    QTest::newRow("a file of another kind")
        << QByteArray(944, '\0') << "Fehler: Datei-Zugriffsfehler, Dateiformat !";
    QTest::newRow("too short") << newer.left(900) << "Fehler: Datei-Zugriffsfehler !";
}

void BeamDataWindowTest::aRefusedFileChangesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    Program p;
    enterBeam(p);
    // Text1 is filled by hand so the overview holds a text that a refused load could overwrite.
    p.main().Text1[0]->setText("4500");
    const QStringList before = allTexts(p);
    QFile file(p.folder.file("fremd.CAL"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    p.fake.chooseFile(file.fileName());
    p.main().Befehl10->click();
    QCOMPARE(messageTexts(p.fake), QStringList{message});
    QCOMPARE(p.fake.messages[0].title, QString("Error:"));
    // Every refusal uses the title "Error:" and style 0.
    QCOMPARE(p.fake.messages[0].style, 0);
    QCOMPARE(allTexts(p), before);
    // The clamp flags are not among the texts, so they are checked separately.
    QCOMPARE(p.module.beam.LeftEndClamped, 1.0);
}

void BeamDataWindowTest::cancelledDialogsChangeNothing() {
    Program p;
    enterBeam(p);
    const QStringList before = allTexts(p);
    // No file was chosen through the fake, so both dialogs end cancelled.
    p.main().Befehl9->click();
    p.main().Befehl10->click();
    QCOMPARE(p.fake.dialogs.size(), 2);
    QVERIFY(p.fake.messages.isEmpty());
    QCOMPARE(allTexts(p), before);
    QVERIFY(p.module.CurrentFilePath.empty());
    // No file was written in the program folder and no file path was taken.
    QCOMPARE(QDir(p.folder.path()).entryList({"*.CAL"}, QDir::Files), QStringList{});
}

void BeamDataWindowTest::aFailedWriteIsReported() {
    Program p;
    enterBeam(p);
    // The folder "fehlt" does not exist, so the write fails and reports the access error.
    p.module.CurrentFilePath = p.folder.file("fehlt/WORKSTA.CAL").toStdString();
    QVERIFY(!p.module.WriteBeamDataFile());
    QCOMPARE(messageTexts(p.fake), QStringList{"Fehler: Datei-Zugriffsfehler !"});
    QCOMPARE(p.fake.messages[0].title, QString("Error:"));
    // The same call with a path in an existing folder succeeds, so the earlier failure came from
    // the path alone.
    p.module.CurrentFilePath = p.folder.file("WORKSTA.CAL").toStdString();
    QVERIFY(p.module.WriteBeamDataFile());
}

QTEST_MAIN(BeamDataWindowTest)
#include "beam_data_window_test.moc"
