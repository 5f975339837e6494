// The converter window as a user drives it, in a temporary program folder with the real libwirbo:
// the start, the menu with all 13 entries visible, choosing quantities, the key filter, the
// conversions and their messages, "Löschen" and the ways out.
#include "common/testing/fake_services.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/outside_library.h"
#include "common/ui/picture_box.h"
#include "unit_converter/ui/form1.h"
#include "unit_converter/ui/quantity_menu_bar.h"
#include "unit_converter/ui/quantity_pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace kovalt;
using namespace kovalt::converter;

namespace {

// Counts the rows whose unit button (ein) and input box (inp) are both visible relative to the
// window, so it also works before show(). It returns -1 as soon as one row shows only one of the
// two, and that value fails every comparison with a row count.
int VisibleRows(const Form1& w) {
    int n = 0;
    for (int i = 0; i < kUnitRows; ++i) {
        const bool button = w.ein[i]->isVisibleTo(&w), box = w.inp[i]->isVisibleTo(&w);
        if (button != box) return -1; // a row is either whole or gone
        n += button ? 1 : 0;
    }
    return n;
}

// Collects the input texts of the visible rows only, in row order. A hidden row's leftover text
// never enters the list, so a five-entry list describes exactly the five rows that Länge shows.
QStringList Texts(const Form1& w) {
    QStringList texts;
    for (int i = 0; i < kUnitRows; ++i)
        if (w.inp[i]->isVisibleTo(&w)) texts << w.inp[i]->text();
    return texts;
}

} // namespace

// Qt Test runs init before each test function (and before each data row) and cleanup after it, so
// every test starts with a new folder, new fake services and a new window.
class ConverterWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void startShowsNoRowAndTheStartPicture();
    void allThirteenMenuEntriesVisibleAboveTheDesignedClientArea();
    void choosingAQuantity_data();
    void choosingAQuantity();
    void fewerRowsLeaveNoStaleRowAndSameQuantityEmptiesThem();
    void menuByKeyboard();
    void keyFilterOfTheRows();
    void conversionThroughTheWindow_data();
    void conversionThroughTheWindow();
    void clickWithoutValueChangesNothing_data();
    void clickWithoutValueChangesNothing();
    void overflowChangesNoRow();
    void missingLibraryChangesNoRow();
    void clickingAgainConvertsTheShownValue();
    void loeschenEmptiesTheRowsOnly();
    void beendenAndCloseBoxEndTheProgram();

  private:
    // A temporary program folder that holds a copy of kWirbo from the build.
    std::unique_ptr<TempProgramFolder> folder_;
    // The tests read the window's messages (text, title, style) and its end calls (ended) from
    // here.
    std::unique_ptr<FakeServices> fake_;
    // The window under test. It is created last in init, after the folder and fake_ exist.
    std::unique_ptr<Form1> w_;
};

void ConverterWindowTest::init() {
    folder_ = std::make_unique<TempProgramFolder>();
    folder_->copyFromBuild({kWirbo});
    fake_ = std::make_unique<FakeServices>();
    w_ = std::make_unique<Form1>();
}

// Objects are released in the reverse order of creation, so the window is gone before the services
// and the folder it was made with.
void ConverterWindowTest::cleanup() {
    w_.reset();
    fake_.reset();
    folder_.reset();
}

void ConverterWindowTest::startShowsNoRowAndTheStartPicture() {
    Form1& w = *w_;
    QCOMPARE(w.windowTitle(), QString("Vuduzezod, Größen"));
    QCOMPARE(VisibleRows(w), 0);
    QVERIFY(w.Label1->isVisibleTo(&w));
    QCOMPARE(w.Label1->text(), QString());
    QCOMPARE(w.Picture1->image(), PictureStore(kStartPicture));
    QCOMPARE(w.Picture1->size(), QSize(kPictureWidth, kPictureHeight));
    QCOMPARE(w.Command1->text(), QString("Info"));
    QCOMPARE(w.Command3->text(), QString("Löschen"));
    QCOMPARE(w.Command2->text(), QString("Beenden"));
    w.Command3->click(); // nothing to empty
    QCOMPARE(VisibleRows(w), 0);
    QVERIFY(fake_->messages.isEmpty());
    // The window may be resized by the program but offers no maximize button.
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
}

void ConverterWindowTest::allThirteenMenuEntriesVisibleAboveTheDesignedClientArea() {
    Form1& w = *w_;
    w.show();
    const QStringList captions{"Länge",          "Fläche", "Volumen",         "Dichte",
                               "Masse",          "Druck",  "Geschwindigkeit", "Leistung",
                               "Kraft",          "Moment", "Trägheitsmoment", "Widerstandsmoment",
                               "Mech.Spannungen"};
    // Entries are expected in the caption order above. This order is not the order of the quantity
    // codes: Dichte is fourth here but has code 13.
    const auto& entries = w.menuBar->entries();
    QCOMPARE(entries.size(), captions.size());
    QList<QRect> placed;
    for (int i = 0; i < entries.size(); ++i) {
        QToolButton* entry = entries[i];
        QCOMPARE(entry->text(), captions[i]);
        QVERIFY(entry->isVisibleTo(&w));
        const QRect r = entry->geometry();
        // The entry's name is passed so that a failure reports which entry is outside the bar.
        QVERIFY2(w.menuBar->rect().contains(r), qPrintable(captions[i]));
        // The button must be at least as wide as its caption's advance in its own font, so no
        // caption is cut.
        QVERIFY(entry->width() >= entry->fontMetrics().horizontalAdvance(captions[i]));
        // Each entry is checked against every earlier one. For 13 entries that makes 78 pairs, and
        // no two of them may overlap.
        for (const QRect& other : placed)
            QVERIFY2(!other.intersects(r), qPrintable(captions[i]));
        placed << r;
    }
    QVERIFY(w.menuBar->lineCount() > 1);                          // the bar wraps rather than hiding entries
    QCOMPARE(w.menuBar->findChildren<QToolButton*>().size(), 13); // no extension arrow
    // The designed client area of 7155 × 2700 twips below the menu lines, before and after a choice.
    const QSize client(477, 180);
    // At 15 twips per pixel (1440 twips per inch, 96 pixels per inch), 7155 × 2700 twips is 477 ×
    // 180. The height adds the bar's own height, because that height grows with the number of
    // lines the bar wraps into.
    QCOMPARE(w.size(), QSize(client.width(), w.menuBar->height() + client.height()));
    // A size set by hand is undone by the next choice of a quantity; the designed size is
    // restored.
    w.resize(700, 400);
    w.menuEntry("long")->click();
    QCOMPARE(w.size(), QSize(client.width(), w.menuBar->height() + client.height()));
    // The Beenden button's top is measured from the bottom of the bar, so it moves down together
    // with the bar when the bar wraps.
    QCOMPARE(w.Command2->mapTo(&w, QPoint(0, 0)).y(), w.menuBar->height() + 124);
}

// The picture column is the code minus 1 (Länge, code 1, gets picture 0). Dichte, code 13,
// therefore gets picture 12 even though it comes fourth in the menu.
void ConverterWindowTest::choosingAQuantity_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("picture");
    QTest::newRow("Länge: five rows and the ruler")
        << "long"
        << "Länge"
        << QStringList{"Mikrometer", "Millimeter [mm]", "Zentimeter [cm]", "Meter       [m]",
                       "Zoll     [inch]"}
        << 0;
    QTest::newRow("Fläche") << "AR"
                            << "Fläche"
                            << QStringList{"Quadratmillimeter [mm^2]", "Quadratzentimeter [cm^2]",
                                           "Quadratmeter      [m^2 ]"}
                            << 1;
    QTest::newRow("Volumen") << "vol"
                             << "Volumen"
                             << QStringList{"Kubikmillimeter [mm^3]", "Kubikzentimter  [cm^3]",
                                            "Kubikmeter      [m^3 ]", "Liter           [ l  ]"}
                             << 2;
    QTest::newRow("Dichte: two rows and the cube, code 13")
        << "dichte"
        << "Dichte" << QStringList{"kg/m^3", "g/cm^3"} << 12;
    QTest::newRow("Masse") << "mas"
                           << "Masse"
                           << QStringList{"Milligramm [mg]", "Gramm      [g ]", "Kilogramm  [kg]",
                                          "Tonnen     [t ]"}
                           << 3;
    QTest::newRow("Druck") << "druck"
                           << "Druck" << QStringList{"[N/m^2 = Pa]", "[N/mm^2]", "[Bar]"} << 4;
    QTest::newRow("Geschwindigkeit") << "ges"
                                     << "Geschwindigkeit"
                                     << QStringList{"Kilometer / Stunde [km/h]", "Meter pro Sekunde [m/s] "}
                                     << 5;
    QTest::newRow("Leistung") << "leist"
                              << "Leistung"
                              << QStringList{"Watt [W = Nm/s = J/s]", "Kilowatt        [kW]", "[PS]"} << 6;
    QTest::newRow("Kraft") << "kraft"
                           << "Kraft"
                           << QStringList{"Newton      [N]", "Kilo-Newton [kN]", "Kilopond    [kP]"} << 7;
    QTest::newRow("Moment") << "moment"
                            << "Moment" << QStringList{"[  Nmm]  ", "[Nm=kNmm]", "[  kNm  ]"} << 8;
    QTest::newRow("Trägheitsmoment") << "tr"
                                     << "Trägheitsmoment" << QStringList{"[mm^4]", "[cm^4]"} << 9;
    QTest::newRow("Widerstandsmoment") << "wid"
                                       << "Widerstandsmoment" << QStringList{"[mm^3]", "[cm^3]"} << 10;
    // The title has a blank after the point that the menu caption lacks.
    QTest::newRow("Mech.Spannungen: title with a blank")
        << "msp"
        << "Mech. Spannungen" << QStringList{"[N/mm^2] ", "[N/cm^2] ", "[N/m^2]  ", "[kN/cm^2]", "[kN/m^2] "}
        << 11;
}

void ConverterWindowTest::choosingAQuantity() {
    QFETCH(QString, control);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(int, picture);
    Form1& w = *w_;
    w.menuEntry(control)->click();
    QCOMPARE(VisibleRows(w), captions.size());
    for (int i = 0; i < kUnitRows; ++i) {
        // On a fresh window, the caption of each hidden row must be empty.
        QCOMPARE(w.ein[i]->text(), i < captions.size() ? captions[i] : QString());
        if (i < captions.size()) QCOMPARE(w.inp[i]->text(), QString());
    }
    QCOMPARE(w.Label1->text(), title);
    QVERIFY(w.Label1->width() >= w.Label1->fontMetrics().horizontalAdvance(title)); // never cut
    // The label must end inside the designed client width of 477 pixels.
    QVERIFY(w.Label1->geometry().right() < 477);
    QCOMPARE(w.Picture1->image(), PictureStore(picture));
}

void ConverterWindowTest::fewerRowsLeaveNoStaleRowAndSameQuantityEmptiesThem() {
    Form1& w = *w_;
    // Länge shows five rows, so row 4 is the last one it shows.
    w.long_Click();
    QTest::keyClicks(w.inp[4], "7");
    w.dichte_Click();
    QCOMPARE(VisibleRows(w), 2);
    QVERIFY(w.ein[4]->isHidden());
    // The window clears the caption of the hidden row, although ChooseQuantity leaves higher
    // captions in the state (see quantity_table_test).
    QCOMPARE(w.ein[4]->text(), QString());
    w.long_Click();
    // A value typed under one quantity is not carried over after a round trip through another
    // quantity.
    QCOMPARE(w.inp[4]->text(), QString());
    QTest::keyClicks(w.inp[1], "12");
    // Choosing the quantity that is already shown still empties its rows, here the "12" just
    // typed.
    w.menuEntry("long")->click(); // the same quantity again
    QCOMPARE(Texts(w), QStringList(5, QString()));
}

void ConverterWindowTest::menuByKeyboard() {
    Form1& w = *w_;
    // Focus and keyboard navigation need a shown, active window.
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.long_Click();
    w.inp[0]->setFocus();
    QTest::keyClick(w.inp[0], Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), w.menuEntry("long"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // The Right presses step Länge → Fläche → Volumen → Dichte.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), w.menuEntry("dichte"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Left goes back from Dichte to Volumen, and Return chooses it, so the code is 3.
    QCOMPARE(w.state().QuantityCode, int16_t(3));
    // Alt alone enters the bar; Escape goes back to the row.
    w.inp[1]->setFocus();
    // A press and release of Alt with no other key in between.
    QTest::keyPress(w.inp[1], Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w.inp[1], Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), w.menuEntry("long"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), w.inp[1]);
}

void ConverterWindowTest::keyFilterOfTheRows() {
    Form1& w = *w_;
    w.long_Click();
    QTest::keyClicks(w.inp[1], "1,5 abc");
    // The comma is turned into a point, and the blank and the letters are dropped.
    QCOMPARE(w.inp[1]->text(), QString("1.5"));
    QTest::keyClick(w.inp[1], Qt::Key_Return); // Enter is dropped and starts nothing
    QVERIFY(fake_->messages.isEmpty());
    // Row 0 stays empty, which shows that Return did not convert anything.
    QCOMPARE(w.inp[0]->text(), QString());
    w.inp[2]->setFocus();
    QTest::keyClicks(w.inp[2], "12345678901234567");
    // The 17 digits are cut at 14 characters.
    QCOMPARE(w.inp[2]->text(), QString("12345678901234"));
}

void ConverterWindowTest::conversionThroughTheWindow_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    // Example: 1 inch gives 25400 µm, 25.4 mm, 2.54 cm and .0254 m. Positive results start with a
    // blank, and a leading zero is left out.
    QTest::newRow("1 inch") << "long" << 4 << "1" << QStringList{" 25400", " 25.4", " 2.54", " .0254", " 1"};
    // 36 km/h ÷ 3.6 = 10 m/s.
    QTest::newRow("36 km/h is 10 m/s") << "ges" << 0 << "36" << QStringList{" 36", " 10"};
    // 1000 W ÷ 735.49875 W per PS = 1.3596216…, shown as 1.359622.
    QTest::newRow("1 kW") << "leist" << 1 << "1" << QStringList{" 1000", " 1", " 1.359622"};
    // 9.80665 N ÷ 1000 = .00980665 kN, shown rounded as .009807.
    QTest::newRow("1 kp by its definition")
        << "kraft" << 2 << "1" << QStringList{" 9.80665", " .009807", " 1"};
    // From -2.5 N/mm²: ×100 gives N/cm², ×10⁶ gives N/m², ×0.1 gives kN/cm², ×1000 gives kN/m².
    // Negative results replace the blank with the minus sign, and the typed row itself is
    // rewritten with a point.
    QTest::newRow("negative stress") << "msp" << 0 << "-2,5"
                                     << QStringList{"-2.5", "-250", "-2500000", "-.25", "-2500"};
    // 5 cm³ = 5000 mm³. The typed "+5" row is rewritten as " 5".
    QTest::newRow("+5 reads 5") << "wid" << 1 << "+5" << QStringList{" 5000", " 5"};
    // 123456789 m³ is 1.23456789 × 10¹⁷ mm³, shown in E form. The cm³ value has 15 digits, one
    // more than a user can type.
    QTest::newRow("result longer than the box's typed limit, not cut")
        << "vol" << 2 << "123456789"
        << QStringList{" 1.23456789E+17", " 123456789000000", " 123456789", " 123456789000"};
}

void ConverterWindowTest::conversionThroughTheWindow() {
    QFETCH(QString, control);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    Form1& w = *w_;
    w.menuEntry(control)->click();
    // Putting a 9 into every shown row first proves that the conversion rewrites each row and does
    // not simply leave it alone.
    for (int i = 0; i < shown.size(); ++i)
        QTest::keyClicks(w.inp[i], "9"); // other rows are overwritten
    // keyClicks appends to the text, so the 9 in the chosen row is removed before the value is
    // typed.
    w.inp[row]->clear();
    QTest::keyClicks(w.inp[row], typed);
    w.ein[row]->click();
    QVERIFY(fake_->messages.isEmpty());
    QCOMPARE(Texts(w), shown);
}

void ConverterWindowTest::clickWithoutValueChangesNothing_data() {
    QTest::addColumn<QString>("typed");
    // All four inputs count as no value, including zero, so typing 0 converts nothing.
    QTest::newRow("empty") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("lone point") << ".";
}

void ConverterWindowTest::clickWithoutValueChangesNothing() {
    QFETCH(QString, typed);
    Form1& w = *w_;
    w.druck_Click();
    // setText bypasses the key filter, which lets the leading blank and the lone characters in.
    w.inp[0]->setText(" 5");
    w.inp[2]->setText(typed);
    w.ein[2]->click();
    // Exactly one information message appears, and every row keeps its text, including row 0's "
    // 5".
    QCOMPARE(fake_->messages.size(), 1);
    QCOMPARE(fake_->messages[0].text, QString("Kein Zahlenwert zur Umrechnung vorhanden"));
    QCOMPARE(fake_->messages[0].title, QString("Berechnen"));
    QCOMPARE(fake_->messages[0].style, int(kMsgInformation));
    QCOMPARE(Texts(w), (QStringList{" 5", "", typed}));
}

void ConverterWindowTest::overflowChangesNoRow() {
    Form1& w = *w_;
    w.vol_Click();
    w.inp[0]->setText("1");
    w.inp[2]->setText("1E+308"); // only the program can put an "E" there: the key filter drops it
    // 1E+308 m³ × 10⁹ mm³ per m³ is 1e317, beyond the largest double (about 1.8e308).
    w.ein[2]->click();
    QCOMPARE(fake_->messages.size(), 1);
    QCOMPARE(fake_->messages[0].text, QString("Fehler: Zahlenüberlauf ?"));
    QCOMPARE(fake_->messages[0].title, QString("Error"));
    QCOMPARE(fake_->messages[0].style, int(kMsgCritical));
    // Not even row 0's "1" changes; the whole conversion is dropped.
    QCOMPARE(Texts(w), (QStringList{"1", "", "1E+308", ""}));
}

void ConverterWindowTest::missingLibraryChangesNoRow() {
    // The library is deleted from the fixture's folder, so this window cannot load it.
    QVERIFY(QFile::remove(folder_->file(kWirbo)));
    TempProgramFolder empty; // a folder that never held the library, so nothing is loaded already
    // A window of its own is used, built only after the library is gone; w_ from init is not used
    // here.
    Form1 w;
    w.mas_Click();
    w.inp[1]->setText("3");
    w.ein[1]->click();
    QCOMPARE(fake_->messages.size(), 1);
    // Failing to reach the library gives the same text as an overflow, and no row changes.
    QCOMPARE(fake_->messages[0].text, QString("Fehler: Zahlenüberlauf ?"));
    QCOMPARE(Texts(w), (QStringList{"", "3", "", ""}));
}

void ConverterWindowTest::clickingAgainConvertsTheShownValue() {
    Form1& w = *w_;
    w.long_Click();
    QTest::keyClicks(w.inp[1], "1");
    w.ein[1]->click();
    // 1 mm ÷ 25.4 = .0393700…, shown as .03937.
    QCOMPARE(w.inp[4]->text(), QString(" .03937"));
    w.ein[4]->click(); // the rounded inch value now shown
    // .03937 × 25.4 = .999998 mm, so the rounded inch value does not return exactly 1 mm. The cm
    // and m rows then show .0999998 and .000999998 rounded to .1 and .001.
    QCOMPARE(Texts(w), (QStringList{" 999.998", " .999998", " .1", " .001", " .03937"}));
}

void ConverterWindowTest::loeschenEmptiesTheRowsOnly() {
    Form1& w = *w_;
    w.moment_Click();
    QTest::keyClicks(w.inp[1], "2");
    // 2 Nm is converted first, so there are filled rows for Löschen to empty.
    w.ein[1]->click();
    w.Command3->click();
    QCOMPARE(Texts(w), QStringList(3, QString()));
    // The caption, the title and the picture (Moment is code 9, picture 8) survive Löschen.
    QCOMPARE(w.ein[2]->text(), QString("[  kNm  ]"));
    QCOMPARE(w.Label1->text(), QString("Moment"));
    QCOMPARE(w.Picture1->image(), PictureStore(8));
}

void ConverterWindowTest::beendenAndCloseBoxEndTheProgram() {
    Form1& w = *w_;
    w.show();
    // Beenden ends the program once, and closing the window counts as a second end. Neither end
    // asks anything through a message.
    w.Command2->click();
    QCOMPARE(fake_->ended, 1);
    w.close();
    QCOMPARE(fake_->ended, 2);
    QVERIFY(fake_->messages.isEmpty());
}

QTEST_MAIN(ConverterWindowTest)
#include "converter_window_test.moc"
