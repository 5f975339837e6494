// The cut-text finder names exactly the boxes and labels whose text does not fit, is drawn below
// 8 px, is a caption shrunk to fit, touches another caption, or is drawn shortened without its
// whole text at hand.
#include "common/testing/cut_texts.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/whole_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace kovalt;
using kovalt::testing::CutTexts;

class CutTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void findsWhatDoesNotFit_data();
    void findsWhatDoesNotFit();
    void hiddenAndRichTextsAreNotChecked();
    void aLabelCoveredByABoxIsCut();
    void expectNoCutTextsFailsTheTest();
    void findsTextsBelowTheFloor_data();
    void findsTextsBelowTheFloor();
    void findsShrunkenCaptions_data();
    void findsShrunkenCaptions();
    void findsTouchingCaptions_data();
    void findsTouchingCaptions();
    void findsShortenedValuesWithoutTheirWholeText();
    void aTypedValueShownFromItsStartIsNotCut();
};

namespace {
// Which kind of probe widget a data row builds: a line edit, a one-line label or a word-wrapped
// label.
enum class Kind { Edit, Label, WrappedLabel };
}
// Registers Kind so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Kind)

void CutTextsTest::findsWhatDoesNotFit_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    // The sektrum box of 900 twips that scrolled " 7998.9869" to "'998.9869".
    QTest::newRow("four integer digits in a 60 px box")
        << Kind::Edit << QRect(0, 0, 60, 21) << " 7998.9869" << true;
    QTest::newRow("two integer digits in a 60 px box")
        << Kind::Edit << QRect(0, 0, 60, 21) << " 98.9869" << false;
    // A box 8 px high is lower than its font, so even " 1" counts as cut.
    QTest::newRow("box lower than its font") << Kind::Edit << QRect(0, 0, 71, 8) << " 1" << true;
    QTest::newRow("label wide enough")
        << Kind::Label << QRect(0, 0, 200, 14) << "Position ->d [mm]:" << false;
    QTest::newRow("label too narrow") << Kind::Label << QRect(0, 0, 80, 14) << "Position ->d [mm]:" << true;
    QTest::newRow("label too low") << Kind::Label << QRect(0, 0, 40, 6) << "b1" << true;
    // 14 px holds one line only, so a second line does not fit.
    QTest::newRow("two lines in one line's height")
        << Kind::Label << QRect(0, 0, 100, 14) << "eins\nzwei" << true;
    QTest::newRow("wrapped text with room")
        << Kind::WrappedLabel << QRect(0, 0, 80, 60) << "eins zwei drei vier" << false;
    QTest::newRow("wrapped text too long")
        << Kind::WrappedLabel << QRect(0, 0, 80, 14) << "eins zwei drei vier" << true;
    QTest::newRow("word wider than the wrapped label")
        << Kind::WrappedLabel << QRect(0, 0, 30, 200) << "Schwerpunktabstand" << true;
}

// Each case places one widget named "probe" alone in a 400x300 window with the default font. A
// reported entry starts with the object name followed by the quoted text.
void CutTextsTest::findsWhatDoesNotFit() {
    QFETCH(Kind, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QWidget window;
    window.setFont(DefaultFont());
    window.resize(400, 300);
    QWidget* widget = nullptr;
    if (kind == Kind::Edit) {
        auto* edit = new QLineEdit(text, &window);
        widget = edit;
    } else {
        auto* label = new QLabel(text, &window);
        label->setWordWrap(kind == Kind::WrappedLabel);
        widget = label;
    }
    widget->setObjectName(QStringLiteral("probe"));
    widget->setGeometry(geometry);
    const QStringList found = CutTexts(&window);
    QCOMPARE(found.size(), cut ? 1 : 0);
    if (cut) QVERIFY2(found.first().startsWith(QStringLiteral("probe \"") + text), qPrintable(found.first()));
}

// Hidden widgets, rich-text labels and empty boxes are skipped, although each is far too small for
// its text.
void CutTextsTest::hiddenAndRichTextsAreNotChecked() {
    QWidget window;
    window.setFont(DefaultFont());
    auto* hidden = new QLineEdit(QStringLiteral("-1.23456789012345E+19"), &window);
    hidden->setGeometry(0, 0, 20, 19);
    hidden->hide();
    auto* rich = new QLabel(QStringLiteral("<b>sehr langer fetter Text</b>"), &window);
    rich->setGeometry(0, 30, 20, 14);
    auto* empty = new QLineEdit(&window);
    empty->setGeometry(0, 60, 10, 19);
    QCOMPARE(CutTexts(&window), QStringList());
}

void CutTextsTest::aLabelCoveredByABoxIsCut() {
    // zwilar's "Position ->d [mm]:" whose end lay under the value box beside it.
    QWidget window;
    window.setFont(DefaultFont());
    auto* label = new QLabel(QStringLiteral("Position ->d [mm]:"), &window);
    label->move(18, 0);
    label->adjustSize();
    auto* box = new QLineEdit(QStringLiteral(" 1"), &window);
    // The box starts 8 px before the label's right edge and covers the end of the label, giving
    // one finding. Moved 4 px past that edge, it gives none.
    box->setGeometry(label->geometry().right() - 8, 0, 60, 21);
    QCOMPARE(CutTexts(&window).size(), 1);
    box->move(label->geometry().right() + 4, 0);
    QCOMPARE(CutTexts(&window), QStringList());
}

// QEXPECT_FAIL with Abort turns the failure raised inside ExpectNoCutTexts into an expected one
// and stops the test. This shows that ExpectNoCutTexts fails the test when a text is cut.
void CutTextsTest::expectNoCutTextsFailsTheTest() {
    QWidget window;
    window.setFont(DefaultFont());
    auto* edit = new QLineEdit(QStringLiteral("-1.23456789012345E+19"), &window);
    edit->setGeometry(0, 0, 60, 19);
    QEXPECT_FAIL("", "the box is narrower than its text", Abort);
    kovalt::testing::ExpectNoCutTexts(&window);
}

// true puts " 1" into a line edit; false puts "b1" into a label. In a 200x21 geometry only the
// pixel size can trigger a finding: 7 px is reported as below 8 px, while 8 px and 11 px are not.
void CutTextsTest::findsTextsBelowTheFloor_data() {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("found");
    // The widest result as the fitter without a floor drew it in a 60 px box.
    QTest::newRow("value at 5 px") << true << 5 << true;
    QTest::newRow("value at 7 px") << true << 7 << true;
    QTest::newRow("value at 8 px") << true << 8 << false;
    QTest::newRow("caption at 7 px") << false << 7 << true;
    QTest::newRow("caption at 11 px") << false << 11 << false;
}

void CutTextsTest::findsTextsBelowTheFloor() {
    QFETCH(bool, edit);
    QFETCH(int, pixels);
    QFETCH(bool, found);
    QWidget window;
    window.setFont(DefaultFont());
    // The cast gives both branches of the conditional the common type QWidget*.
    QWidget* widget = edit ? static_cast<QWidget*>(new QLineEdit(QStringLiteral(" 1"), &window))
                           : new QLabel(QStringLiteral("b1"), &window);
    QFont font = DefaultFont();
    font.setPixelSize(pixels);
    widget->setFont(font);
    widget->setGeometry(0, 0, 200, 21);
    const QStringList faults = CutTexts(&window);
    QCOMPARE(faults.size(), found ? 1 : 0);
    if (found) QVERIFY2(faults.first().contains(QStringLiteral("below 8 px")), qPrintable(faults.first()));
}

// The window's face is the default font at SemiCondensed stretch (87). A caption set smaller or
// narrower in the same family counts as shrunk. It does not count when the label is widened to 300
// px, which ends at 740, inside the 748 px window. A face of another family is not reported.
void CutTextsTest::findsShrunkenCaptions_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("stretch");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("width"); // of the label; 0: as wide as its text
    QTest::addColumn<bool>("found");
    // zazidid's result page: the caption set smaller until it ended before the window's edge.
    QTest::newRow("smaller to fit") << 9 << 87 << "DejaVu Sans" << 0 << true;
    QTest::newRow("narrower to fit") << 11 << 80 << "DejaVu Sans" << 0 << true;
    QTest::newRow("window's face with room") << 11 << 87 << "DejaVu Sans" << 0 << false;
    QTest::newRow("smaller but with room for the window's face") << 9 << 87 << "DejaVu Sans" << 300 << false;
    QTest::newRow("a designed face of another family") << 9 << 100 << "DejaVu Sans Mono" << 0 << false;
}

void CutTextsTest::findsShrunkenCaptions() {
    QFETCH(int, pixels);
    QFETCH(int, stretch);
    QFETCH(QString, family);
    QFETCH(int, width);
    QFETCH(bool, found);
    QWidget window;
    QFont face = DefaultFont();
    face.setStretch(QFont::SemiCondensed);
    window.setFont(face);
    window.resize(748, 100);
    auto* label =
        new QLabel(QStringLiteral("Durchbiegungen an den Trägerpositionen dx1, dx2 und dx3:"), &window);
    QFont font = face;
    font.setFamily(family);
    font.setPixelSize(pixels);
    font.setStretch(stretch);
    label->setFont(font);
    // At x 440 in the 748 px window, the label has 308 px before the window's edge.
    label->move(440, 0);
    label->adjustSize();
    if (width > 0) label->resize(width, 16);
    const QStringList faults = CutTexts(&window);
    QVERIFY2(faults.size() == (found ? 1 : 0), qPrintable(faults.join('\n')));
    if (found) QVERIFY2(faults.first().contains(QStringLiteral("shrunk")), qPrintable(faults.first()));
}

void CutTextsTest::findsTouchingCaptions_data() {
    QTest::addColumn<int>("gap");  // [px] between the end of the first text and the second label
    QTest::addColumn<int>("down"); // [px] the second label stands lower
    QTest::addColumn<bool>("found");
    // zazidid's bearing table, whose heads ran into "Auflagekraft F [kN]Koordinate d [mm]".
    QTest::newRow("heads run into each other") << 0 << 0 << true;
    QTest::newRow("heads one pixel apart") << 1 << 0 << true;
    QTest::newRow("heads overlap") << -6 << 0 << true;
    QTest::newRow("heads a blank apart") << 4 << 0 << false;
    QTest::newRow("second head on the next line") << -6 << 13 << false;
}

// textEnd is the pixel where the first text ends without its trailing blanks: 10 plus the advance
// of the trimmed text. A gap of 0 or 1 px, or an overlap, is reported as touching, while 4 px is
// not. A label 13 px lower stands on another line.
void CutTextsTest::findsTouchingCaptions() {
    QFETCH(int, gap);
    QFETCH(int, down);
    QFETCH(bool, found);
    QWidget window;
    window.setFont(DefaultFont());
    window.resize(700, 100);
    auto* first =
        new QLabel(QStringLiteral("Lager   Lagermoment Mb [Nm]       Auflagekraft F [kN] "), &window);
    first->move(10, 10);
    first->adjustSize();
    const QFontMetrics metrics(first->font());
    const int textEnd = 10 + metrics.horizontalAdvance(first->text().trimmed());
    auto* second = new QLabel(QStringLiteral("Koordinate d [mm]"), &window);
    second->move(textEnd + gap, 10 + down);
    second->adjustSize();
    const QStringList faults = CutTexts(&window);
    QVERIFY2(faults.size() == (found ? 1 : 0), qPrintable(faults.join('\n')));
    if (found) QVERIFY2(faults.first().contains(QStringLiteral("touches")), qPrintable(faults.first()));
}

// A too-long value in a 60 px NumericEdit is shown rounded and, just after setText, is not
// reported. Clearing the tooltip produces a tooltip finding. Restoring the tooltip but setting the
// accessible description to the shortened form produces a description finding.
void CutTextsTest::findsShortenedValuesWithoutTheirWholeText() {
    QWidget window;
    window.setFont(DefaultFont());
    auto* box = new NumericEdit(&window);
    box->setGeometry(0, 0, 60, 21);
    box->setText(QStringLiteral("-1.23456789012345E+19"));
    QCOMPARE(FitterOf(box)->shownForm(), ShownForm::Rounded);
    QCOMPARE(CutTexts(&window), QStringList());
    box->setToolTip(QString());
    QCOMPARE(CutTexts(&window).size(), 1);
    QVERIFY(CutTexts(&window).first().contains(QStringLiteral("tooltip")));
    box->setToolTip(box->text());
    box->setAccessibleDescription(QStringLiteral("-1.2346E+19"));
    QCOMPARE(CutTexts(&window).size(), 1);
    QVERIFY(CutTexts(&window).first().contains(QStringLiteral("description")));
}

// Twenty typed digits shown from their start are not reported. A plain QLineEdit with the same
// text and size is reported.
void CutTextsTest::aTypedValueShownFromItsStartIsNotCut() {
    QWidget window;
    window.setFont(DefaultFont());
    auto* box = new NumericEdit(&window);
    box->setGeometry(0, 0, 60, 21);
    QTest::keyClicks(box, QStringLiteral("12345678901234567890"));
    QCOMPARE(FitterOf(box)->shownForm(), ShownForm::Start);
    QCOMPARE(CutTexts(&window), QStringList());
    // The same text in a box without the fitter is cut, and scrolled to its end.
    auto* plain = new QLineEdit(QStringLiteral("12345678901234567890"), &window);
    plain->setGeometry(0, 30, 60, 21);
    QCOMPARE(CutTexts(&window).size(), 1);
}

QTEST_MAIN(CutTextsTest)
#include "cut_texts_test.moc"
