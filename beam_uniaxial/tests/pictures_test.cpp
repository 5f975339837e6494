// The pictures of zazidid's input side: the beam sketch at its described places, and each window
// rendered (set KOVALT_SNAPSHOT_DIR to keep the PNGs for a look).
#include "window_test_support.h"

#include "beam_common/ui/elastic_moduli_list.h"
#include "beam_uniaxial/ui/beam_sketch_picture.h"
#include "beam_uniaxial/ui/number_field.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zazidid;
using namespace kovalt::zazidid::testing;

// Each slot builds its own Program, so the windows, fields and fake services start fresh in every
// test and nothing carries over between slots.
class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void sketchShowsTheBeamAsEntered();
    void sketchWithoutLength();
    void mainWindowControlsAtTheirPlaces_data();
    void mainWindowControlsAtTheirPlaces();
    void mainWindowCaptions();
    void tableWindows();
    void tableCaptions();
    void elasticModuliList();
};

namespace {

// A beam with both ends clamped, four supports, three point loads of both signs, two trapezoids.
void enterSampleBeam(Program& p) {
    // The main-window fields are filled in the order their captions and units run: L 8000, dx1
    // 2000, dx2 5000, dx3 left empty, I 836 and E 210000.
    const QStringList beam = {"8000", "2000", "5000", "", "836", "210000"};
    for (int i = 0; i < 6; ++i)
        p.main().fi[i]->setText(beam[i]);
    // These are the distances of supports A to D from the right end of the beam, in mm, so support
    // C stands 3000 mm from that end.
    const QStringList supports = {"7000", "5500", "3000", "1000"};
    for (int i = 0; i < 4; ++i)
        p.supports().fi[i]->setText(supports[i]);
    // The fields hold force and distance in pairs: F1 = 5000 N at 6000 mm, F2 = -2500 N at 4000 mm
    // and F3 = 3000 N at 2000 mm. The sketch test finds the positive force drawn above the beam
    // and the negative one below it.
    const QStringList points = {"5000", "6000", "-2500", "4000", "3000", "2000"};
    for (int i = 0; i < 6; ++i)
        p.pointLoads().f[i]->setText(points[i]);
    // Each line load takes four fields, q1, q2, ql and d, as in the Streckenlasten columns. Load 1
    // runs from 2 to 4 N/mm over 2000 mm with its right side 4500 mm from the right end. Load 2 is
    // 3 N/mm over 1500 mm and ends 500 mm from that end.
    const QStringList lines = {"2", "4", "2000", "4500", "3", "3", "1500", "500"};
    for (int i = 0; i < 8; ++i)
        p.lineLoads().q[i]->setText(lines[i]);
    // Both clamps are set directly on the module's beam instead of through the wall pictures, so
    // the sketch draws a wall at each end.
    p.module.beam.LeftEndClamped = 1;
    p.module.beam.RightEndClamped = 1;
}

} // namespace

// Pixels are probed where the sketch's scale puts each part. The right end sits at x = 570 and 500
// pixels span the 8000 mm length, so a distance d from the right end lands at 570 - d*500/8000.
void PicturesTest::sketchShowsTheBeamAsEntered() {
    Program p;
    enterSampleBeam(p);
    p.module.DrawBeamSketch();
    PictureBox* sketch = p.main().Bild1;
    // SketchPicture must find Bild1, the same box that the snapshots and pixel probes below read.
    QCOMPARE(SketchPicture(&p.main()), sketch);
    SaveSnapshot(sketch, "zazidid_sketch");
    SaveSnapshot(p.main().Picture6, "zazidid_picture6");
    SaveSnapshot(p.main().Frame2, "zazidid_buttons");
    // The beam line at y = 105 is checked near both ends and twice in between, which shows that it
    // spans the drawn length.
    for (double x : {72.0, 200.0, 400.0, 568.0})
        QCOMPARE(pixelAt(sketch, x, 105), QBColor(0));
    // Support C at 3000 mm gives 570 - 187.5, so its base is probed at x = 382.5, 10 pixels under
    // the beam.
    QCOMPARE(pixelAt(sketch, 570 - 3000 * 500.0 / 8000, 115), QBColor(12)); // base of support C
    // F1 at 6000 mm lands at x = 195. Being positive, it is drawn above the beam with its head
    // just over it at y = 95.
    QCOMPARE(pixelAt(sketch, 570 - 6000 * 500.0 / 8000, 95), QBColor(1));   // head of F 1, downward
    QCOMPARE(pixelAt(sketch, 570 - 6000 * 500.0 / 8000, 80), QBColor(1));   // its shaft above the beam
    // F2 at 4000 mm lands at x = 320, and because its value is negative its arrow stands below the
    // beam.
    QCOMPARE(pixelAt(sketch, 570 - 4000 * 500.0 / 8000, 130), QBColor(1));  // shaft of F 2, upward
    QCOMPARE(pixelAt(sketch, 53, 100), QBColor(0));                         // left wall
    // Load 2 ends 500 mm from the right end, so its right edge lies at 570 - 31.25 = 538.75.
    QCOMPARE(pixelAt(sketch, 570 - 500 * 500.0 / 8000, 80), QBColor(1));    // right edge of Q 2
    // The dx coordinates are also measured from the right end: dx1 = 2000 puts its mark at x =
    // 445, below the beam.
    QCOMPARE(pixelAt(sketch, 570 - 2000 * 500.0 / 8000, 120), QBColor(5));  // dx1 mark
    // A point away from every drawn part keeps QBColor(15), the same colour sketchWithoutLength
    // expects for empty areas.
    QCOMPARE(pixelAt(sketch, 300, 150), QBColor(15));
}

// Without a length the beam and the left wall are still drawn. The 100 mm support, however, has no
// length to be scaled against, so nothing may appear below the beam.
void PicturesTest::sketchWithoutLength() {
    Program p;
    p.supports().fi[0]->setText("100");
    p.module.beam.LeftEndClamped = 1;
    p.module.DrawBeamSketch();
    PictureBox* sketch = p.main().Bild1;
    QCOMPARE(pixelAt(sketch, 300, 105), QBColor(0));
    QCOMPARE(pixelAt(sketch, 53, 100), QBColor(0));   // the left wall
    QCOMPARE(pixelAt(sketch, 587, 100), QBColor(15)); // no right wall
    for (double x = 85; x < 565; x += 1)              // nothing below the beam: no support without a length
        for (double y = 110; y < 150; y += 1)
            QCOMPARE(pixelAt(sketch, x, y), QBColor(15));
}

// Each row holds a control's object name, its designed place passed through TwRect, its caption
// and its tool tip. An empty caption or tip means the control must show none.
void PicturesTest::mainWindowControlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    // The control's name serves both as the row tag and as the key the slot looks up.
    auto row = [](const char* name, QRect place, const char* caption, const char* tip) {
        QTest::newRow(name) << QString(name) << place << QString(caption) << QString(tip);
    };
    // Captions are compared exactly, including the trailing space in Laden, Speichern and Info.
    row("Befehl8", TwRect(3990, 60, 645, 300), "Neu", "Eingabefelder löschen");
    row("Command1", TwRect(4680, 60, 735, 300), "Drucken", "Seite ausdrucken");
    row("Befehl10", TwRect(5460, 60, 735, 300), "Laden ", "Bestehende Eingabewerte laden");
    row("Befehl9", TwRect(6240, 60, 900, 300), "Speichern ", "Eingabewerte speichern");
    row("Befehl11", TwRect(8430, 60, 990, 300), "Berechnen",
        "Reaktionskräfte, Momente und Biegungen ermitteln");
    row("Befehl14", TwRect(9480, 60, 735, 300), "Info ", "Info anzeigen");
    row("Befehl12", TwRect(10260, 60, 900, 300), "Beenden", "Zurück zum Hauptmenü");
    // A picture box carries its caption as its accessible name, and the slot checks that name only
    // when the row gives a caption.
    row("Picture7", TwRect(7200, 30, 1125, 360), "Seite speichern", "");
    row("Bild1", TwRect(4020, 390, 7125, 1695), "", "");
    row("Frame1", TwRect(60, 60, 3885, 2085), "Trägerdaten:", "");
    row("Frame2", TwRect(60, 2190, 11145, 855), "Definition - Eingaben:", "");
    row("Frame3", TwRect(360, 3120, 10455, 4905), "Eingabewerte", "");
    row("Picture6", TwRect(90, 3300, 1935, 1170), "", "");
}

void PicturesTest::mainWindowControlsAtTheirPlaces() {
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    Program p;
    Form4& f = p.main();
    // Maps each row's name to the matching widget of Form4.
    const QHash<QString, QWidget*> controls{{"Befehl8", f.Befehl8},
                                            {"Command1", f.Command1},
                                            {"Befehl10", f.Befehl10},
                                            {"Befehl9", f.Befehl9},
                                            {"Befehl11", f.Befehl11},
                                            {"Befehl14", f.Befehl14},
                                            {"Befehl12", f.Befehl12},
                                            {"Picture7", f.Picture7},
                                            {"Bild1", f.Bild1},
                                            {"Frame1", f.Frame1},
                                            {"Frame2", f.Frame2},
                                            {"Frame3", f.Frame3},
                                            {"Picture6", static_cast<QWidget*>(f.Picture6)}};
    // value() returns null for a name that is not in the hash, and QVERIFY then reports that
    // instead of crashing on the geometry call.
    QWidget* w = controls.value(control);
    QVERIFY(w);
    QCOMPARE(w->geometry(), place);
    // The caption is read from whichever kind the control is: a button's text, a group box's title
    // or a picture box's accessible name. Pictures without a caption are checked only for place
    // and tip.
    if (auto* b = qobject_cast<QPushButton*>(w)) QCOMPARE(b->text(), caption);
    if (auto* g = qobject_cast<QGroupBox*>(w)) QCOMPARE(g->title(), caption);
    if (auto* pic = qobject_cast<PictureBox*>(w); pic && !caption.isEmpty())
        QCOMPARE(pic->accessibleName(), caption);
    // The tip is checked for every row, so an empty expected tip also proves that frames and
    // pictures carry no tip.
    QCOMPARE(w->toolTip(), tip);
}

// Checks the fixed texts, sizes and order of the main window with a beam entered, then keeps a
// snapshot with the overview filled.
void PicturesTest::mainWindowCaptions() {
    Program p;
    Form4& f = p.main();
    enterSampleBeam(p);
    p.module.DrawBeamSketch();
    QCOMPARE(f.windowTitle(),
             QString("Durchlaufträger mit gleichbleibendem Querschnitt - Einachsige Belastung"));
    QCOMPARE(f.size(), QSize(Tw(11220), Tw(8160)));
    // The E row is captioned by the button Befehl6, so only five caption labels are compared
    // below, while there are six units and six fields.
    QCOMPARE(f.Befehl6->text(), QString("E-Modul E:"));
    QCOMPARE(f.Befehl6->toolTip(), QString("E-Modul aus Tabelle laden"));
    const QStringList captions = {
        "Trägerlänge  L:", "Koordinate dx1:", "Koordinate dx2:", "Koordinate dx3:", "Trägheitsm.     I:"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.captions[i]->text(), captions[i]);
    const QStringList units = {"[mm]", "[mm]", "[mm]", "[mm]", "[cm^4]", "[N/mm^2]"};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(f.units[i]->text(), units[i]);
        // Every field, E included, starts at the same x.
        QCOMPARE(f.fi[i]->x(), Tw(1425)); // right of the captions in the window's face
    }
    QCOMPARE(f.fi[0]->accessibleName(), QString("Trägerlänge L"));
    // The five picture buttons are listed left to right, as the x comparison of each one with the
    // one before it proves.
    const QList<PictureBox*> buttons = {f.Picture5, f.Picture2, f.Picture1, f.Picture3, f.Picture4};
    const QStringList names = {"Trägerstützen", "Linke Einspannung", "Rechte Einspannung", "Einzelkräfte",
                               "Streckenlasten"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(buttons[i]->accessibleName(), names[i]);
        QCOMPARE(buttons[i]->size(), QSize(Tw(2145), Tw(555)));
        if (i > 0) QVERIFY(buttons[i]->x() > buttons[i - 1]->x());
    }
    // Counting pixels of one colour shows that each picture button has its symbol painted, without
    // pinning down where the symbol is.
    QVERIFY(countPixels(f.Picture5, QBColor(12)) > 0); // the support symbols
    QVERIFY(countPixels(f.Picture2, QBColor(4)) > 0);  // the hatched wall
    QVERIFY(countPixels(f.Picture3, QBColor(1)) > 0);  // the load arrows
    // The overview boxes only display text and must stay disabled.
    for (QLineEdit* box : f.Text1)
        QVERIFY(!box->isEnabled());
    QStringList labels;
    // findChildren searches all descendants, so labels nested inside Frame3's inner containers are
    // collected too.
    for (QLabel* l : f.Frame3->findChildren<QLabel*>())
        labels << l->text();
    for (const char* text :
         {"Stützabstände [mm] <---", "dA:", "dJ:", "F1:", "d14:",
          "F: Einzelkräfte [N]  ; d: Abstand einer Einzelkraft zur rechten Trägerseite  [mm]",
          "Nr.              q1 [N/mm]   ", " q2  [N/mm]  ", " ql [mm]", " d [mm]", "9"})
        QVERIFY2(labels.contains(text), text);
    // The overview is filled before the snapshot, so the saved PNG shows the beam's input texts.
    SetTexts(f.Text1, MakeOverview(p.module.InputTexts()));
    SaveSnapshot(&f, "zazidid_form4");
}

// Opens each table window in turn and checks its title, its size, the disabled main window and the
// absence of a close button.
void PicturesTest::tableWindows() {
    Program p;
    enterSampleBeam(p);
    struct Table {
        InputTableWindow* window;
        const char* title;
        QRect client;
        const char* name;
    };
    // Only the size of each designed rectangle is compared with the window. Its position is not
    // checked.
    const Table tables[] = {{&p.supports(), "Trägerstützen", TwRect(1305, 1485, 5415, 4230), "form5"},
                            {&p.pointLoads(), "Einzelkräfte", TwRect(570, 1425, 8340, 4425), "form1"},
                            {&p.lineLoads(), "Streckenlasten", TwRect(285, 1035, 9045, 5670), "form2"}};
    for (const Table& t : tables) {
        // showModal is what disables the main window, which the check after the title relies on.
        t.window->showModal();
        QVERIFY(QTest::qWaitForWindowExposed(t.window));
        QCOMPARE(t.window->windowTitle(), QString(t.title));
        QCOMPARE(t.window->size(), t.client.size());
        QVERIFY(!p.main().isEnabled());
        QVERIFY(!t.window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        SaveSnapshot(t.window, QString("zazidid_") + t.name);
        // The test hides the window itself and re-enables the main window, so every table starts
        // from the same state as the first one.
        t.window->hide();
        p.main().setEnabled(true);
    }
}

// Reads every label of the three table windows without showing them and compares the texts
// exactly, odd spacing included.
void PicturesTest::tableCaptions() {
    Program p;
    QStringList texts;
    for (QLabel* l : p.pointLoads().findChildren<QLabel*>())
        texts << l->text();
    for (const char* text : {"d : Abstand der Einzelkraft  F           zur rechten Trägerseite",
                             " Nr.          Einzelkraft F [N] ", " Nr.           Einzelkraft F [N]",
                             "Abstand d [mm]       ", "14"})
        QVERIFY2(texts.contains(text), text);
    texts.clear();
    for (QLabel* l : p.lineLoads().findChildren<QLabel*>())
        texts << l->text();
    for (const char* text : {"ql: Länge der Streckenlast   : :    q1, q2: Streckenlast - Größen",
                             " d:  Abstand der rechten Lastseite (q1)  zur rechten Trägerseite", "Nr.",
                             "q1 [N/mm]", "q2 [N/mm]", "ql [mm]   ", " d [mm]  ", "9"})
        QVERIFY2(texts.contains(text), text);
    texts.clear();
    for (QLabel* l : p.supports().findChildren<QLabel*>())
        texts << l->text();
    for (const char* text :
         {"dA, dB..: Abstand des Auflagers A, B... zur rechten Trägerseite.", "dJ:", "[mm]"})
        QVERIFY2(texts.contains(text), text);
    QCOMPARE(p.supports().Frame1->title(), QString("Stützabstände:"));
    QCOMPARE(p.supports().Befehl2->text(), QString("Auflager links"));
    QCOMPARE(p.supports().Befehl3->toolTip(), QString("Für rechte Trägerseite Stütze eintragen"));
    QCOMPARE(p.pointLoads().zerleg->toolTip(),
             QString("Einzelkraft in horizontale und vertikale Komponente zerlegen"));
    QCOMPARE(p.lineLoads().okb->toolTip(), QString("Werte übernehmen"));
    // The left block holds the odd loads, the right block the even ones, on the same line.
    QCOMPARE(p.pointLoads().f[2]->y(), p.pointLoads().f[0]->y());
    // Pairs of force and distance fill f, with f[0] and f[1] for load 1. So f[2] starts load 2 to
    // the right of load 1's distance field, and f[4] starts load 3 under load 1.
    QVERIFY(p.pointLoads().f[2]->x() > p.pointLoads().f[1]->x());
    QCOMPARE(p.pointLoads().f[4]->x(), p.pointLoads().f[0]->x());
}

// Clicking the E caption button opens the list of elastic moduli as Form6. QTRY_COMPARE waits
// until that list has become the active window.
void PicturesTest::elasticModuliList() {
    Program p;
    p.main().Befehl6->click();
    Form6* list = p.main().elasticModuliList();
    QVERIFY(list);
    QTRY_COMPARE(QApplication::activeWindow(), list);
    QCOMPARE(list->windowTitle(), QString("Elastizitätsmodule  "));
    QCOMPARE(list->Liste1->count(), 46);
    QCOMPARE(list->Befehl2->text(), QString("Schließen"));
    // The designed place, as high as the whole rows that fit it.
    const QRect designed = TwRect(210, 270, 6225, 1860);
    // Left, top and width keep their designed values; only the height may shrink.
    QCOMPARE(list->Liste1->geometry().topLeft(), designed.topLeft());
    QCOMPARE(list->Liste1->width(), designed.width());
    // The list may fall short of the designed height by less than one row, and its viewport must
    // hold whole rows. For example, with rows 16 pixels high and a designed height of 130, the
    // list may end between 115 and 130 pixels high, with a viewport such as 112 or 128.
    QVERIFY(list->Liste1->height() <= designed.height());
    QVERIFY(designed.height() - list->Liste1->height() < list->Liste1->sizeHintForRow(0));
    QCOMPARE(list->Liste1->viewport()->height() % list->Liste1->sizeHintForRow(0), 0);
    SaveSnapshot(list, "zazidid_form6");
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
