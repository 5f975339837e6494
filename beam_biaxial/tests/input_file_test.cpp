// The input file ".BIAX" through the window: save, clear and load again; the extension and the
// remembered folder; a short file refused whole; the question before a file is replaced; a
// cancelled dialog.
#include "window_test_support.h"

#include "beam_biaxial/core/input_file.h"
#include "common/core/files.h"
#include "common/core/recent_folders.h"
#include "common/testing/unwritten_fifo.h"
#include "common/ui/services.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <random>

using namespace kovalt;
using namespace kovalt::zwilar;
using namespace kovalt::zwilar::testing;

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name.
class InputFileTest : public QObject {
    Q_OBJECT
  private slots:
    void saveClearLoadRoundTrip();
    void shortFileIsRefusedWhole();
    void fileThatIsNoInputIsRefusedAtOnce_data();
    void fileThatIsNoInputIsRefusedAtOnce();
    void replacingAsksFirst_data();
    void replacingAsksFirst();
    void cancelledDialogsChangeNothing();
    void inputThatFailsItsCheckIsNotSaved();
};

namespace {

/// Every one of the 60 fields filled with a value that passes the check (already in normal form).
InputFields fullInput() {
    InputFields f;
    f[kFieldLength] = " 1000";
    f[kFieldModulus] = " 210000";
    for (Axis a : {Axis::X, Axis::Y}) {
        // The y value has 15 significant digits, like the one FifteenDigitsSurvive keeps, so a
        // save and load must not round it.
        f[InertiaField(a)] = a == Axis::X ? " 18.9" : " 123456789.012345";
        for (int i = 0; i < kSupportSlots; ++i)
            f[SupportField(a, i)] = " " + std::to_string(1000 - 300 * i);
        for (int k = 0; k < kPointLoadRows; ++k) {
            // Odd rows get a minus sign and even rows a leading space, so both normal-form signs
            // go through the file.
            f[ForceField(a, k)] =
                k % 2 ? "-" + std::to_string(10 * (k + 1)) : " " + std::to_string(10 * (k + 1));
            f[PointDistField(a, k)] = " " + std::to_string(100 * k + 50);
        }
        for (int r = 0; r < kLineLoadRows; ++r) {
            f[LineLoadField(a, r, 0)] = " 1.5";
            f[LineLoadField(a, r, 1)] = " " + std::to_string(r);
            f[LineLoadField(a, r, 2)] = " 300";
            // Column 2 is 300 and column 3 is 300 * r, so their sums for rows 0, 1 and 2 are 300,
            // 600 and 900, all within the length 1000.
            f[LineLoadField(a, r, 3)] = " " + std::to_string(300 * r);
        }
    }
    return f;
}

// Fetches the remembered folder with index 2 through RecentFolders, which the save is expected to
// update.
std::string line3() {
    std::string folder;
    RecentFolders(2, folder);
    return folder;
}

} // namespace

void InputFileTest::saveClearLoadRoundTrip() {
    Program p;
    QVERIFY(QDir(p.folder.path()).mkdir("daten"));
    const InputFields input = fullInput();
    p.module.SetFields(input);

    // The chosen name ends in lower-case .biax, yet the save writes zwei.BIAX: the extension is
    // stored in upper case and no lower-case file appears.
    p.fake.chooseFile(p.folder.file("daten/zwei.biax"));
    p.main().Befehl9->click();
    QVERIFY(p.fake.messages.isEmpty());
    const QString saved = p.folder.file("daten/zwei.BIAX");
    QCOMPARE(QString::fromStdString(p.module.CurrentFile), saved);
    QVERIFY(!QFile::exists(p.folder.file("daten/zwei.biax")));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Expected bytes: each field unchanged, followed by CR LF, with nothing added, since fullInput
    // is already in normal form.
    QByteArray expected;
    for (const std::string& text : input)
        expected += QByteArray::fromStdString(text) + "\r\n";
    QCOMPARE(file.readAll(), expected);
    // The folder is remembered with its trailing slash.
    QCOMPARE(QString::fromStdString(line3()), p.folder.file("daten/"));
    QCOMPARE(p.fake.dialogs[0].title, QString("Speichern..."));
    QCOMPARE(p.fake.dialogs[0].filter, QString("Trägerdaten (BIAX) (*.BIAX *.biax)"));

    // Neu asks first, and the yes answer lets it clear all fields.
    p.fake.answerNext(kAnswerYes);
    p.main().Befehl8->click();
    QCOMPARE(p.module.Fields(), InputFields{});

    p.fake.chooseFile(saved);
    p.main().Befehl10->click();
    QCOMPARE(p.module.Fields(), input);
    QCOMPARE(p.fake.dialogs[1].title, QString("Öffnen..."));
    // The open dialog starts in the folder remembered by the save.
    QCOMPARE(p.fake.dialogs[1].folder, p.folder.file("daten/"));
    QCOMPARE(p.fake.messages.size(), 1); // only the question of "Neu"
}

// 30 lines is half a file. The load shows the file message and leaves every field as it was.
void InputFileTest::shortFileIsRefusedWhole() {
    Program p;
    p.module.SetFields(fullInput());
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QString::number(i + 1);
    QFile file(p.folder.file("kurz.BIAX"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((lines.join("\r\n") + "\r\n").toUtf8());
    file.close();
    p.fake.chooseFile(file.fileName());
    p.main().Befehl10->click();
    QCOMPARE(messages(p.fake), QStringList{"Laden|Datei-Zugriffsfehler|16"});
    QCOMPARE(p.module.Fields(), fullInput());
}

void InputFileTest::fileThatIsNoInputIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe without a writer") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("64 KiB of random bytes") << "random";
    QTest::newRow("text with a word among the numbers") << "word";
    QTest::newRow("numbers beyond the size of any input file") << "oversized";
}

// "Laden" of something that is no input file: the file message at once, the fields as they were.
void InputFileTest::fileThatIsNoInputIsRefusedAtOnce() {
    QFETCH(QString, kind);
    Program p;
    p.module.SetFields(fullInput());
    const std::string path = p.folder.file("x.BIAX").toStdString();
    // The pipe object lives to the end of the test, so the path stays a pipe while the load runs.
    // The last check requires that the load did not wait as its reader.
    std::unique_ptr<UnwrittenFifo> fifo;
    if (kind == "fifo") {
        fifo = std::make_unique<UnwrittenFifo>(path);
        QVERIFY(fifo->created());
    } else if (kind == "folder") {
        QVERIFY(QDir(p.folder.path()).mkdir("x.BIAX"));
    } else {
        const InputFields input = fullInput();
        std::vector<std::string> lines(input.begin(), input.end());
        lines[17] = "Trägerlänge";
        std::string bytes;
        std::mt19937 random(24);
        for (int i = 0; i < 64 * 1024; ++i)
            bytes += static_cast<char>(random() & 0xff);
        if (kind == "oversized") {
            // The input, then empty lines to one byte beyond the largest input file.
            bytes.clear();
            for (const std::string& line : input)
                bytes += line + "\r\n";
            // One byte beyond kMaxInputFileBytes, the size the core test shows is still accepted.
            bytes.resize(kMaxInputFileBytes + 1, '\n');
        }
        QVERIFY(kind == "word" ? WriteTextLinesAtomic(path, lines)
                               : WriteBytesAtomic(path, std::vector<uint8_t>(bytes.begin(), bytes.end())));
    }
    p.fake.chooseFile(QString::fromStdString(path));
    p.main().Befehl10->click();
    QCOMPARE(messages(p.fake), QStringList{"Laden|Datei-Zugriffsfehler|16"});
    QCOMPARE(p.module.Fields(), fullInput());
    if (fifo) QVERIFY(!fifo->readerWaited());
}

void InputFileTest::replacingAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes replaces the file") << int(kAnswerYes) << true;
    QTest::newRow("no keeps it") << int(kAnswerNo) << false;
}

void InputFileTest::replacingAsksFirst() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    Program p;
    QFile old(p.folder.file("alt.BIAX"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    p.module.SetFields(fullInput());
    // The name has no extension, yet the save finds alt.BIAX and asks first. The answer alone
    // decides whether the old bytes are replaced.
    p.fake.chooseFile(p.folder.file("alt"));
    p.fake.answerNext(answer);
    p.main().Befehl9->click();
    QCOMPARE(messages(p.fake), QStringList{"Die Datei existiert bereits. Überschreiben ?|Speichern...|292"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll() != "old\r\n", replaced);
}

void InputFileTest::cancelledDialogsChangeNothing() {
    Program p;
    p.module.SetFields(fullInput());
    p.main().Befehl10->click(); // no file chosen: cancelled
    p.main().Befehl9->click();
    // Both dialogs opened and were cancelled, so nothing else happens: no message, the same
    // fields, no current file and no file written.
    QCOMPARE(p.fake.dialogs.size(), 2);
    QVERIFY(p.fake.messages.isEmpty());
    QCOMPARE(p.module.Fields(), fullInput());
    QVERIFY(p.module.CurrentFile.empty());
    QVERIFY(QDir(p.folder.path()).entryList({"*.BIAX"}, QDir::Files).isEmpty());
}

void InputFileTest::inputThatFailsItsCheckIsNotSaved() {
    Program p;
    // Field 0 holds the length here, as the message shows. -1 fails the length check, so the save
    // stops before any dialog opens.
    p.set({{0, "-1"}});
    p.main().Befehl9->click();
    QCOMPARE(messages(p.fake), QStringList{"Trägerlänge L fehlt oder fehlerhaft !|Aktion abgebrochen|16"});
    QVERIFY(p.fake.dialogs.isEmpty());
}

QTEST_MAIN(InputFileTest)
#include "input_file_test.moc"
