// "Berechnen" through the window with the real librundal of the build: which axes are solved and
// what the wait panel shows meanwhile, every refusal of the road with its message, the tidying
// messages of one click in their order, and a solver that is missing, leaves no files or cannot
// be given its load file.
#include "window_test_support.h"

#include "beam_biaxial/ui/form1.h"
#include "beam_common/core/solver_refusal.h"

#include "common/testing/queued_input.h"
#include "common/ui/outside_library.h"
#include "common/ui/services.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zwilar;
using namespace kovalt::zwilar::testing;
using Texts = QMap<int, QString>;

class CalculationRoadTest : public QObject {
    Q_OBJECT
  private slots:
    void onlyTheYAxisIsSolved();
    void bothAxesAreSolvedInTurn();
    void refusals_data();
    void refusals();
    void lineLoadEndingAtTheEndInDoublesIsSolved();
    void beamTheSolverRefusesIsNoFileFault_data();
    void beamTheSolverRefusesIsNoFileFault();
    void tidyingMessagesOfOneClickInOrder();
    void missingLibrary();
    void solverThatLeavesNoFiles();
    void loadFileThatCannotBeWritten();
    void inputQueuedBeforeTheRoadWaitsForIt_data();
    void inputQueuedBeforeTheRoadWaitsForIt();
};

namespace {

// Watches the road: the texts the wait panel shows while it is painted, and the solver's files
// at the moment the road hides the main window to open the results.
class RoadWatcher : public QObject {
  public:
    explicit RoadWatcher(Program& p) : p_(p) {
        p.main().Label48->installEventFilter(this);
        p.main().installEventFilter(this);
    }
    QStringList panelTexts;
    bool resultsOpened = false;
    QStringList filesAtOpening;
    QString loadFileAxis;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == p_.main().Label48 && event->type() == QEvent::Paint) {
            const QString text = p_.main().Label48->text();
            if (panelTexts.isEmpty() || panelTexts.last() != text) panelTexts << text;
        }
        if (watched == &p_.main() && event->type() == QEvent::Hide && !resultsOpened) {
            resultsOpened = true;
            for (const char* name :
                 {"lager0.tmp", "mb0.tmp", "biege0.tmp", "lager1.tmp", "mb1.tmp", "biege1.tmp"})
                if (QFile::exists(p_.folder.file(name))) filesAtOpening << name;
            QFile load(p_.folder.file("r.tmp"));
            if (load.open(QIODevice::ReadOnly)) loadFileAxis = QString::fromUtf8(load.readLine()).trimmed();
        }
        return false;
    }

  private:
    Program& p_;
};

/// A beam of 1000 mm on supports at both ends of both axes, E = 210000, Ix = Iy = 10 cm^4.
void enterBeam(Program& p) {
    p.set(
        {{0, "1000"}, {1, "210000"}, {2, "10"}, {31, "10"}, {3, "1000"}, {4, "0"}, {32, "1000"}, {33, "0"}});
}

void expectStillOnInput(Program& p, const RoadWatcher& watch) {
    QVERIFY(!watch.resultsOpened);
    QVERIFY(p.main().isVisible());
    QVERIFY(p.main().Picture9->isHidden());
}

} // namespace

void CalculationRoadTest::onlyTheYAxisIsSolved() {
    Program p;
    p.folder.copyFromBuild({kRundal});
    enterBeam(p);
    p.set({{36, "100"}, {37, "500"}});
    RoadWatcher watch(p);
    p.main().Befehl11->click();
    QVERIFY(p.fake.messages.isEmpty());
    QVERIFY(watch.resultsOpened);
    QCOMPARE(watch.panelTexts, QStringList{"----> y-Achse <----"});
    QCOMPARE(watch.filesAtOpening, (QStringList{"lager1.tmp", "mb1.tmp", "biege1.tmp"}));
    QCOMPARE(watch.loadFileAxis, QString("1"));
    QCOMPARE(p.module.AxisLoadedX, int16_t(0));
    QCOMPARE(p.module.AxisLoadedY, int16_t(1));
    QVERIFY(p.main().Picture9->isHidden());
}

void CalculationRoadTest::bothAxesAreSolvedInTurn() {
    Program p;
    p.folder.copyFromBuild({kRundal});
    enterBeam(p);
    // A line load on the x axis, a point load on the y axis.
    p.set({{19, "2"}, {20, "2"}, {21, "1000"}, {22, "0"}, {36, "-100"}, {37, "250"}});
    RoadWatcher watch(p);
    p.main().Befehl11->click();
    QVERIFY(p.fake.messages.isEmpty());
    QVERIFY(watch.resultsOpened);
    QCOMPARE(watch.panelTexts, (QStringList{"----> x-Achse <----", "----> y-Achse <----"}));
    QCOMPARE(watch.filesAtOpening.size(), 6);
    QCOMPARE(watch.loadFileAxis, QString("1")); // the y axis wrote last
    QCOMPARE(p.module.AxisLoadedX, int16_t(1));
    QCOMPARE(p.module.AxisLoadedY, int16_t(1));
}

void CalculationRoadTest::refusals_data() {
    QTest::addColumn<Texts>("input");
    QTest::addColumn<QString>("message");
    const Texts noLoad;
    QTest::newRow("no load at all") << noLoad
                                    << "Keine Kraftwirkung auf Träger ! Berechnung nicht erforderlich.|"
                                       "Berechnung abgebrochen|16";
    QTest::newRow("loaded x axis on one support") << Texts{{4, ""}, {7, "10"}, {8, "500"}}
                                                  << "Es werden mindestens 2 Lagerungen pro Achse benötigt "
                                                     "->Last-Achse x !|Lagerabstände xa,xb,..??|64";
    QTest::newRow("loaded y axis on one support")
        << Texts{{33, ""}, {7, "10"}, {8, "500"}, {48, "1"}, {49, "1"}, {50, "100"}}
        << "Es werden mindestens 2 Lagerungen pro Achse benötigt ->Last-Achse y !|Lagerabstände "
           "xa,xb,..??|64";
    QTest::newRow("beam length missing")
        << Texts{{0, ""}, {7, "10"}} << "Trägerlänge L fehlt oder fehlerhaft !|Aktion abgebrochen|16";
    QTest::newRow("negative loaded length")
        << Texts{{19, "2"}, {21, "-100"}, {22, "500"}}
        << "(x-Achse):Streckenlast  1 außerhalb des Trägers !|Eingabefehler x-Achse|16";
}

void CalculationRoadTest::refusals() {
    QFETCH(Texts, input);
    QFETCH(QString, message);
    Program p;
    p.folder.copyFromBuild({kRundal});
    enterBeam(p);
    for (auto it = input.begin(); it != input.end(); ++it)
        p.field(it.key())->setText(it.value());
    RoadWatcher watch(p);
    p.main().Befehl11->click();
    QCOMPARE(messages(p.fake), QStringList{message});
    expectStillOnInput(p, watch);
    QVERIFY(!QFile::exists(p.folder.file("r.tmp")));
}

void CalculationRoadTest::lineLoadEndingAtTheEndInDoublesIsSolved() {
    Program p;
    p.folder.copyFromBuild({kRundal});
    // 29.2 + 972.2 is 1001.4000000000001 in doubles.
    p.set({{0, "1001.4"},
           {1, "210000"},
           {2, "10"},
           {31, "10"},
           {3, "1001.4"},
           {4, "0"},
           {32, "1001.4"},
           {33, "0"},
           {19, "2"},
           {20, "2"},
           {21, "972.2"},
           {22, "29.2"}});
    RoadWatcher watch(p);
    p.main().Befehl11->click();
    QCOMPARE(messages(p.fake), QStringList{});
    QVERIFY(watch.resultsOpened);
    QCOMPARE(watch.filesAtOpening, (QStringList{"lager0.tmp", "mb0.tmp", "biege0.tmp"}));
}

void CalculationRoadTest::beamTheSolverRefusesIsNoFileFault_data() {
    QTest::addColumn<Texts>("input");
    // The supports stay 1000 mm apart at the right end of a beam of 1E+10 mm.
    QTest::newRow("L = 1E+10 mm") << Texts{{0, "10000000000"}};
    QTest::newRow("E = 1E+308") << Texts{{1, "1E+308"}};
    QTest::newRow("Ix = 1E+308") << Texts{{2, "1E+308"}};
    QTest::newRow("Ix = 1E-320") << Texts{{2, "1E-320"}};
    QTest::newRow("F = 1E+308") << Texts{{7, "1E+308"}};
    // Its pieces overflow when the line load is cut: no load file can hold them.
    QTest::newRow("q = 1E+308 N/mm over 1000 mm")
        << Texts{{19, "1E+308"}, {20, "1E+308"}, {21, "1000"}, {22, "0"}};
}

// A beam that librundal refuses gets the solver's message, not the message of a file that failed.
void CalculationRoadTest::beamTheSolverRefusesIsNoFileFault() {
    QFETCH(Texts, input);
    Program p;
    p.folder.copyFromBuild({kRundal});
    enterBeam(p);
    p.set({{7, "10"}, {8, "500"}});
    for (auto it = input.begin(); it != input.end(); ++it)
        p.field(it.key())->setText(it.value());
    RoadWatcher watch(p);
    p.main().Befehl11->click();
    QCOMPARE(messages(p.fake), QStringList{QString(beam::kSolverRefusalMessage) + "|Error:|0"});
    QVERIFY(!watch.resultsOpened);
    QVERIFY(p.main().isVisible());
}

void CalculationRoadTest::tidyingMessagesOfOneClickInOrder() {
    Program p;
    p.folder.copyFromBuild({kRundal});
    // Supports typed in the wrong order, a distance without force, a load in row 3.
    p.set(
        {{0, "1000"}, {1, "210000"}, {2, "10"}, {3, "0"}, {4, "1000"}, {8, "300"}, {11, "50"}, {12, "400"}});
    RoadWatcher watch(p);
    p.main().Befehl11->click();
    QCOMPARE(messages(p.fake),
             (QStringList{"Lagerabstände umsortiert !|Lagerabstände zur x-Achse|64",
                          "Feld für Kraft und/oder Abstand gelöscht (->F=0) !|Eingabe von Einzelkräften|64",
                          "Eingabefelder umsortiert !|Eingabe von Einzelkräften|64"}));
    QVERIFY(watch.resultsOpened);
    QCOMPARE(p.field(3)->text(), QString(" 1000"));
    QCOMPARE(p.field(7)->text(), QString(" 50"));
    QCOMPARE(p.field(8)->text(), QString(" 400"));
    QCOMPARE(p.field(11)->text(), QString());
}

void CalculationRoadTest::missingLibrary() {
    Program p;
    enterBeam(p);
    p.set({{7, "10"}, {8, "500"}});
    RoadWatcher watch(p);
    p.main().Befehl11->click();
    QCOMPARE(p.fake.messages.size(), 1);
    QVERIFY(p.fake.messages[0].text.contains("librundal.so"));
    QCOMPARE(p.fake.messages[0].style, int(kMsgCritical));
    expectStillOnInput(p, watch);
    QVERIFY(!QFile::exists(p.folder.file("r.tmp")));
}

void CalculationRoadTest::solverThatLeavesNoFiles() {
    Program p;
    QVERIFY(QFile::copy(QStringLiteral(ZWILAR_NO_RESULT_SOLVER), p.folder.file(kRundal)));
    enterBeam(p);
    p.set({{7, "10"}, {8, "500"}});
    RoadWatcher watch(p);
    p.main().Befehl11->click();
    QCOMPARE(messages(p.fake), QStringList{"Datei-Zugriffsfehler ! Berechnung nicht möglich.|Error|16"});
    QCOMPARE(watch.panelTexts, QStringList{"----> x-Achse <----"});
    expectStillOnInput(p, watch);
}

void CalculationRoadTest::loadFileThatCannotBeWritten() {
    Program p;
    p.folder.copyFromBuild({kRundal});
    // A folder in the way of "r.tmp" that the clean-up cannot remove.
    QVERIFY(QDir(p.folder.path()).mkpath("r.tmp/inside"));
    enterBeam(p);
    p.set({{36, "10"}, {37, "500"}});
    RoadWatcher watch(p);
    p.main().Befehl11->click();
    QCOMPARE(messages(p.fake), QStringList{"Datei-Zugriffsfehler ! Berechnung nicht möglich.|Error|16"});
    QVERIFY(watch.panelTexts.isEmpty());
    expectStillOnInput(p, watch);
    QVERIFY(!QFile::exists(p.folder.file("lager1.tmp")));
}

/// The support forces and maxima that the results window shows once its activation has read them.
QStringList shownResults(Program& p) {
    auto* results = qobject_cast<Form1*>(p.module.Form1.data());
    if (!results) return {};
    if (!QTest::qWaitFor([results] { return results->cursorDrawn(); }, 5000)) return {};
    QStringList cells;
    for (QLineEdit* cell : results->Lagerkraft)
        cells << (cell ? cell->text() : QString());
    return cells;
}

void CalculationRoadTest::inputQueuedBeforeTheRoadWaitsForIt_data() {
    kovalt::testing::AddButtonPressRows("Neu");
}

void CalculationRoadTest::inputQueuedBeforeTheRoadWaitsForIt() {
    QFETCH(bool, key);
    const Texts beam{{7, "10"}, {8, "500"}, {36, "-100"}, {37, "250"}};
    Program calm;
    calm.folder.copyFromBuild({kRundal});
    enterBeam(calm);
    calm.set(beam.toStdMap());
    calm.main().Befehl11->click();
    const QStringList expected = shownResults(calm);
    QVERIFY(!expected.isEmpty());
    const InputFields tidied = calm.module.Fields(); // as the road leaves them

    Program p;
    p.folder.copyFromBuild({kRundal});
    enterBeam(p);
    p.set(beam.toStdMap());
    p.fake.answerNext(kAnswerYes); // "Alle Eingabefelder löschen ?", should the click be taken
    kovalt::testing::PostButtonPress(p.main().Befehl8, key);
    p.main().Befehl11->click();
    // The road ran to its end on the entered beam: nothing was emptied, no question, no message.
    QVERIFY(p.fake.messages.isEmpty());
    QCOMPARE(p.module.model.BeamLength, 1000.0);
    QVERIFY(p.module.Fields() == tidied);
    QVERIFY(p.module.Form1);
    // What waited for the road is for the input window, which the road has left.
    QCoreApplication::removePostedEvents(p.main().Befehl8);
    QCOMPARE(shownResults(p), expected);
    QVERIFY(p.fake.messages.isEmpty());
}

QTEST_MAIN(CalculationRoadTest)
#include "calculation_road_test.moc"
