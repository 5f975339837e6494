// The help pages: every designed text present exactly, the value places of the mock-ups, the
// Indizes text broken into its lines, and the inert mock-ups.
#include "help_viewer/ui/help_navigation.h"
#include "help_viewer/ui/help_page.h"
#include "help_viewer/ui/help_page_factory.h"

#include "common/testing/cut_texts.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::manovi;

namespace {

// Pages built alone record what their links ask of the frame.
struct RecordingNavigation : HelpNavigation {
    // Each call the page makes is appended in order, so an empty list means the page asked nothing
    // of the frame.
    QStringList calls;
    void showPage(std::int16_t n) override { calls << QString("show %1").arg(n); }
    void hidePage(std::int16_t n) override { calls << QString("hide %1").arg(n); }
    void unloadPage(std::int16_t n) override { calls << QString("unload %1").arg(n); }
    void CloseAllHelpPages() override { calls << "close all"; }
};

// Everything a reader of the page reads: label texts, button texts, the words of the pictures.
QStringList readableTexts(const QWidget& page) {
    // findChildren searches every level, so labels and buttons nested in inner widgets are
    // collected too.
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : page.findChildren<QAbstractButton*>())
        texts << button->text();
    // Pictures contribute their accessible name, which is how the words inside a picture are
    // compared.
    for (const PictureBox* picture : page.findChildren<PictureBox*>())
        texts << picture->accessibleName();
    return texts;
}

// One row describes a designed text and the page it belongs to.
struct DesignedText {
    int page;
    bool whole; ///< the whole text of one control; otherwise part of running text or a picture
    const char* text;
};

// The texts as designed, page by page; blanks count.
const DesignedText kDesignedTexts[] = {
    {1, true, "Inhalt:"},
    {1, true, "Enthaltene Berechnungen und  Menüpunkte"},
    {1, true, "Profile - Spannungen"},
    {1, true, "Flächenpressung - Torsion"},
    {1, true, "Träger: Berechnung auf Biegung "},
    {1, true, "-> Belastung einachsig"},
    {1, true, "-> Belastung zweiachsig "},
    {1, true, "Hinweis zur Version 2.5:"},
    {1, false, "KOVALT"},
    {1, false, "2.5"},
    {1, false, "96 DPI"},
    {1, false, "120 DPI"},
    {6, true, "Profile - Spannungen"},
    {6, true, "Verdrehung - Torsion"},
    {6, true, "Flächenpressung"},
    {6, true, "Trägerberechnungen"},
    {6, false, "4 Nachkommastellen"},
    {6, false, "\"Zug\""},
    {6, false, "\"Druck\""},
    {6, false, "\"Biegung\""},
    {6, false, "\"Torsion\""},
    {6, true, "KOVALT enthält 2 verschiedene Module zur Berechnung von Trägern:"},
    {6, true, "1.Berechnung von Trägern unter einachsiger Belastung."},
    {6, true, "2.Berechnung von Trägern unter zweiachsiger Belastung - Doppelbiegung."},
    {6, false, ">Träger: Berechnung auf Biegung<"},
    {6, false, ">Belastung einachsig - zweiachsig<"},
    {6, true, "Allgemeine Menüpunkte"},
    {6, true, "Berechnen---------------> Berechnung ausführen."},
    {6, true, "Info,Hilfe---> KOVALT-Hilfe aufrufen."},
    {6, true, "Neu oder Löschen--->Alle Eingabewerte löschen."},
    {6, true,
     "Drucken------------------>Aktiv sichtbare Seite drucken. Für den Ausdruck benötigt das Programm "},
    {6, true, "die Anwendung WORDPAD - diese ist normal auf jedem Windows-Rechner vorhanden."},
    {6, true, "Laden/Speichern--->Eingabewerte aus Datei laden oder in Datei speichern."},
    {6, true, "Seite speichern------>Aktuelle Seite im RTF-Format (für Textverabeitung) speichern."},
    {2, true, "Profile - Spannungen"},
    {2, false, "W1=I/e1 ; W2=I/e2"},
    {2, false, "Zug"},
    {2, false, "Druck"},
    {2, false, "Biegung"},
    {2, false, "Torsion"},
    {2, false, "/Zug/"},
    {2, false, "/Druck/"},
    {2, false, "/Biegung/"},
    {2, false, "/Torsion/"},
    {2, false, "/Profilwerte entnehmen/"},
    {3, true, "Flächenpressung"},
    {3, true, "Verdrehung - Torsion"},
    {3, true, "Drehmoment und Leistung"},
    {3, true, "Querschnitte"},
    {3, true, "Verdrehwinkel"},
    {3, false, "Hertz"},
    {7, true, "1/2"},
    {7, true, "Kurzanleitung: Berechnung auf Biegung"},
    {7, true, "1. - Einachsige Belastung"},
    {7, true, "2. - Zweiachsige Belastung - Doppelbiegung"},
    {7, true, "Unterschiede:"},
    {7, true, "Definition eines Lastfalls:"},
    {7, true,
     "Alle Abstandsangaben (d)  beziehen sich jeweils auf die rechte Stirnseite des zu berechnenden Trägers "
     "!"},
    {7, true, "        weiter --->"},
    {7, false, "Streckenlasten"},
    {7, false, "Lagerungen"},
    {7, false, "Einzelkräfte"},
    {7, false, "10000"},
    {8, true, "2/2"},
    {8, true, "Allgemein: Abkürzungen und Größen"},
    {8, true, "Eingaben:"},
    {8, true, "L:  Länge des Trägers- oder der Welle"},
    {8, true, "F:       Einzelkraft"},
    {8, true, "E:  Elastizitätsmodul"},
    {8, true, "q1,2:  Größe der Streckenlast"},
    {8, true, "I:"},
    {8, true, "Trägheitsmoment"},
    {8, true, "ql:       Länge der Streckenlast"},
    {8, true, "Ix:"},
    {8, true, "Trägheitsmoment in Bezug zur x-Achse"},
    {8, true, "Iy:"},
    {8, true, "Trägheitsmoment in Bezug zur y-Achse"},
    {8, true, "d oder dx1,dx2 .. oder dA, dB ... : Abstände zur rechten Seite eines Trägers"},
    {8, true, "Ausgaben:"},
    {8, true, "F (A,..): Lagerkraft"},
    {8, true, "f:    Durchbiegung"},
    {8, true, "Fq:        Querkraft"},
    {8, true, "Mb: Biegemomente"},
    {8, true, "Indizes:"},
    {8, true,
     "y->    Wert bezogen auf x-Achse x->    Wert bezogen auf y-Achse   r->     Resultierend                 "
     "  max->Maximalwert               "},
    {8, true, "Lasteingaben - Vorzeichen:"},
    {9, true, "1/3"},
    {9, true, "Details: Berechnung einachsig belasteter Träger"},
    {9, true,
     "Bei Untersuchung von Trägern mit gleichbleibendem Querschnitt berechnet das Programm iterativ: "},
    {9, true, "->Querkräfte"},
    {9, true, "->Auflagekräfte"},
    {9, true, "->Biegemomente"},
    {9, true, "->Durchbiegungen"},
    {9, true, "Besondere Menüpunkte - Eingaben:"},
    {9, true, "dx1,2,3:"},
    {9, true, ">Einspannung rechts/links<"},
    {9, true, "Einspannung des Trägers bestimmen oder löschen."},
    {9, true, ">Träger - Stützen<"},
    {9, true, "Definition von Trägerstützen (Auflagern)."},
    {9, true, ">Einzelkräfte<"},
    {9, true, "Einzelkräfte als Trägerbelastung angeben."},
    {9, true, ">Streckenlasten<"},
    {9, true, "Streckenlasten als Trägerbelastung angeben."},
    {9, true, "Streckenlasten:"},
    {9, true, "        weiter --->"},
    {9, false, "2 Einspannungen"},
    {9, false, "10 Stützen"},
    {9, false, "9 Streckenlasten"},
    {9, false, "14 Einzelkräfte"},
    {9, false, "d=0"},
    {9, false, "d=1230"},
    {14, true, "2/3"},
    {14, true, "Errechnete Werte:"},
    {14, true, "Die Ausgabe erfolgt auf insgesamt 3 Seiten."},
    {14, true, "Die Positionsangaben (x) beziehen sich immer auf die Entfernung zur rechten Trägerseite."},
    {14, false, "Querkräfte"},
    {14, false, "Durchbiegung"},
    {14, true, "Fqx1,2,3: Querkraft an den vorgegebenen Koordinaten dx1, dx2, dx3."},
    {14, true, "Fqmax   : Maximale Querkraft und dessen Position."},
    {14, true, "fx1,2,3   : Durchbiegung an den vorgegebenen Koordinaten dx1, dx2, dx3."},
    {14, true, "fmax      : Größte vorhandene Durchbiegung."},
    {14, true, "Maximalwerte - Wendepunkte"},
    {14, true, "Durchbiegung -Maximalwerte"},
    {14, true, "Punkt       Durchbiegung f [mm]          Koordinate d [mm]"},
    {14, true, "1"},
    {14, false, "Vorzeichenwechsel"},
    {14, false, "-Fq"},
    {14, false, "+Fq"},
    {14, true, "Hinweis zur Querkraft:"},
    {14, false, "Lagerkräfte"},
    {14, false, "Momente"},
    {14, true, "Mb1,2,3: Biegemoment an den vorgegebenen Koordinaten  d1,d2,d3."},
    {14, true, "Mbmax : Maximales Biegemoment und dessen Position."},
    {14, true, "Biegemomente Mb - Maximalwerte"},
    {14, true, "Pkt.         Mb [Nm] "},
    {14, true, "Position d [mm]"},
    {14, true, "<- Biegemomente-Maximalwerte ; Wendepunkte"},
    {14, true, "Biegemomente und vertikale Lagerkräfte an den Stützen oder/und Einspannungen"},
    {14, true, "Auflagekräfte F und Biegemomente Mb in den Lagern"},
    {14, true, "Lager   Lagermoment Mb [Nm]       Auflagekraft F [kN] "},
    {14, true, "Koordinate d [mm]"},
    {14, true, "A"},
    {14, false, "Übersicht"},
    {14, false, "Maximalwerte"},
    {14, true, "Übersicht mit Grafik: Maximal auftretende Werte."},
    {14, true, "        weiter --->"},
    {16, true, "3/3"},
    {16, true, "Genauigkeit"},
    {16, true, "Beispiel: Frei aufliegender Träger mit Dreieckslast"},
    {16, true, "Daten:"},
    {16, true, "Trägheitsmoment I = 18.9 [cm^4]"},
    {16, true, "E-Modul E = 210 000 [N/mm^2]"},
    {16, true, "Streckenlast       q = 11    [N/mm]"},
    {16, true, "Trägerlänge L = 1200 [mm]"},
    {16, true, "Rechnerisch ermittelte Werte:"},
    {16, false, "F(A) = 2.2 kN"},
    {16, false, "F(B) = 4.4 kN"},
    {16, true, "Mbmax = 1016.1365 Nm     bei  d = 507.1797 mm"},
    {16, true, "fmax     =      3.7483 mm      bei  d = 576.8044 mm"},
    {16, true, "Vom Programm ermittelte Werte:"},
    {16, true, "Mbmax = 1016.1365 Nm     bei  d = 507.1798 mm"},
    {16, true, "fmax     =      3.7483 mm      bei  d = 576.8043 mm"},
    {11, true, "Details: Berechnung zweiachsig belasteter Träger"},
    {11, true, "Bei Berechnung werden folgende Größen iterativ erfasst:"},
    {11, true, "->Auflagekräfte"},
    {11, true, "->Biegemomente"},
    {11, true, "->Durchbiegungen"},
    {11, false, ">Eingabedaten anzeigen<"},
    {11, false, ">Berechnung starten<"},
    {11, false, "->Mb oder f"},
    {11, true, "d:"},
    {11, true, "Mb [Nm]"},
    {11, true, "f [mm]"},
    {11, true, "Die Ausgabe der absoluten Maximalwerte erfolgt automatisch."},
    {11, true, "Ergebnisse:"},
    {11, false, "fr"},
    {11, false, "FAx"},
    {11, false, "FAy"},
    {11, false, "Ax"},
    {11, false, "Ay"},
    {4, true, "Systemvoraussetzungen:"},
    {4, true, "- Rechner empfohlen ab 500 MHz"},
    {4, true, "- Windows ab Windows98"},
    {4, true, "- VGA-Grafik mit mindestens 800 x 600 Pixel"},
    {4, true, "- Maus"},
    {4, true, "-mind. 12MB freier Festplattenspeicher"},
};

// The pages are listed in the toolbar's forward order starting from the contents, so every page is
// covered once.
const int kPages[] = {1, 6, 2, 3, 7, 8, 9, 14, 16, 11, 4};

} // namespace

// Each check builds pages on their own with CreateHelpPage and navigation_, without any frame, and
// owns each page through a unique_ptr.
class HelpPagesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyDesignedTextIsOnItsPage_data();
    void everyDesignedTextIsOnItsPage();
    void valuePlacesOfTheResultMockupsHoldOnlyDots();
    void indicesTextBreaksIntoItsFourLines();
    void mockupsDoNothingWhenClicked();
    void everyPagePictureIsDrawn();
    void everyTextIsShownWhole();
    void linesDesignedAsOneStayOneLine_data();
    void linesDesignedAsOneStayOneLine();
    void exampleDataHasOneColonPerRow();

  private:
    // The same recorder serves every check, so its calls accumulate; mockupsDoNothingWhenClicked
    // clears it before each page.
    RecordingNavigation navigation_;
};

void HelpPagesTest::everyDesignedTextIsOnItsPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("text");
    for (const DesignedText& designed : kDesignedTexts)
        QTest::addRow("page %d: %s", designed.page, designed.text)
            << designed.page << designed.whole << QString::fromUtf8(designed.text);
}

void HelpPagesTest::everyDesignedTextIsOnItsPage() {
    QFETCH(int, page);
    QFETCH(bool, whole);
    QFETCH(QString, text);
    std::unique_ptr<HelpPage> help(CreateHelpPage(static_cast<std::int16_t>(page), navigation_));
    const QStringList texts = readableTexts(*help);
    // With whole set, some control's text must equal the designed text exactly, blanks included.
    // Otherwise filter is case-sensitive and needs only one text that contains it.
    if (whole)
        QVERIFY2(texts.contains(text), qPrintable("missing: [" + text + "]"));
    else
        QVERIFY2(!texts.filter(text).isEmpty(), qPrintable("missing within: [" + text + "]"));
}

void HelpPagesTest::valuePlacesOfTheResultMockupsHoldOnlyDots() {
    std::unique_ptr<HelpPage> page(CreateHelpPage(14, navigation_));
    // These places are found by object name; each must hold exactly 26 dots at the same size.
    for (const char* name : {"we(0)", "we(1)", "we(4)", "we(12)", "lg(0)", "lg(1)", "lg(2)"}) {
        auto* place = page->findChild<QLabel*>(name);
        QVERIFY2(place, name);
        QCOMPARE(place->text(), QString(26, '.'));
        QCOMPARE(place->size(), QSize(Tw(1200), Tw(195)));
    }
}

void HelpPagesTest::indicesTextBreaksIntoItsFourLines() {
    std::unique_ptr<HelpPage> page(CreateHelpPage(8, navigation_));
    QLabel* indices = nullptr;
    // If several labels start with "y->", the last one found is the one checked.
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text().startsWith("y->")) indices = label;
    QVERIFY(indices);
    QVERIFY(indices->width() >= Tw(2385));
    // The label's wrapping is reproduced by laying out its text with its font at its contents
    // width.
    QTextLayout layout(indices->text(), indices->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(indices->contentsRect().width());
        // Each line is trimmed, so the blanks that separate the parts of the designed text do not
        // count as content.
        lines << indices->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    QCOMPARE(lines, (QStringList{"y->    Wert bezogen auf x-Achse", "x->    Wert bezogen auf y-Achse",
                                 "r->     Resultierend", "max->Maximalwert"}));
    // The label must be tall enough for four lines at its font's line spacing.
    QVERIFY(indices->height() >= 4 * QFontMetrics(indices->font()).lineSpacing());
}

void HelpPagesTest::mockupsDoNothingWhenClicked() {
    for (int number : {14, 11}) {
        navigation_.calls.clear();
        std::unique_ptr<HelpPage> page(CreateHelpPage(static_cast<std::int16_t>(number), navigation_));
        // The page is shown so the mouse clicks are delivered.
        page->show();
        for (PictureBox* picture : page->findChildren<PictureBox*>())
            QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(3, 3));
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            // Every button on a mock-up must be disabled, and clicking it must have no effect.
            QVERIFY(!button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        for (QScrollBar* bar : page->findChildren<QScrollBar*>()) {
            QVERIFY(!bar->isEnabled());
            // The click lands three pixels from the bar's right end; the value must stay at 0.
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, 3));
            QCOMPARE(bar->value(), 0);
        }
        // No click on a picture, button or bar may reach the frame.
        QVERIFY2(navigation_.calls.isEmpty(), qPrintable(navigation_.calls.join(", ")));
    }
}

// A picture that was drawn holds more than one colour.
void HelpPagesTest::everyPagePictureIsDrawn() {
    for (int number : kPages) {
        std::unique_ptr<HelpPage> page(CreateHelpPage(static_cast<std::int16_t>(number), navigation_));
        for (const PictureBox* picture : page->findChildren<PictureBox*>()) {
            const QImage image = picture->image();
            // A null image means the picture holds nothing and fails at once.
            QVERIFY(!image.isNull());
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = image.pixel(x, y) != image.pixel(0, 0);
            QVERIFY2(drawn, qPrintable(QString("page %1: %2").arg(number).arg(picture->accessibleName())));
        }
    }
}

namespace {
// The lines of a label's text as the label lays it out in its contents.
int linesOf(const QLabel& label) {
    // Without word wrap the line count is the number of newlines plus one; for example "a\nb"
    // gives 2.
    if (!label.wordWrap()) return static_cast<int>(label.text().count('\n')) + 1;
    QTextLayout layout(label.text(), label.font());
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines)
        line.setLineWidth(label.contentsRect().width() - 2 * label.margin());
    layout.endLayout();
    return lines;
}
} // namespace

// No label of a page loses part of its text: a line no wider, the lines no taller than the label.
void HelpPagesTest::everyTextIsShownWhole() {
    QStringList cut;
    for (int number : kPages) {
        std::unique_ptr<HelpPage> page(CreateHelpPage(static_cast<std::int16_t>(number), navigation_));
        // Every page is collected before the check, so one failure lists all the cut texts at
        // once, each prefixed with its page.
        for (const QString& text : testing::CutTexts(page.get()))
            cut << QString("page %1: %2").arg(number).arg(text);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
}

void HelpPagesTest::linesDesignedAsOneStayOneLine_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("start");
    QTest::addRow("page 6: print menu") << 6 << "Drucken---";
    QTest::addRow("page 14: deflections at dx1, dx2, dx3") << 14 << "fx1,2,3";
}

// Running texts designed as one line: no word of them ends up alone on a line of its own.
void HelpPagesTest::linesDesignedAsOneStayOneLine() {
    QFETCH(int, page);
    QFETCH(QString, start);
    std::unique_ptr<HelpPage> help(CreateHelpPage(static_cast<std::int16_t>(page), navigation_));
    const QLabel* found = nullptr;
    for (const QLabel* label : help->findChildren<QLabel*>())
        if (label->text().startsWith(start)) found = label;
    QVERIFY(found);
    // A count of 1 means the whole text fits on a single line at the label's width.
    QCOMPARE(linesOf(*found), 1);
}

// The worked example's data: two items on each row with one colon between them.
void HelpPagesTest::exampleDataHasOneColonPerRow() {
    std::unique_ptr<HelpPage> page(CreateHelpPage(16, navigation_));
    QList<QPoint> colons;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->text() == ":") colons << label->pos();
    // Exactly two labels hold a lone colon, one for each row.
    QCOMPARE(colons.size(), 2);
    // The two colons must be at different positions, not drawn on top of each other.
    QVERIFY2(colons[0] != colons[1], "two colons at the same place");
}

// QTEST_MAIN creates the application and runs every private slot of HelpPagesTest.
QTEST_MAIN(HelpPagesTest)
#include "help_pages_ui_test.moc"
