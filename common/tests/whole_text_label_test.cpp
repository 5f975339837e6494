// A computed value in a narrow label or line edit is shown whole, its tail (the exponent, the last
// digits) in view, in a narrower or smaller face of the same font that is the widget's own font; a
// box the user types in keeps its normal font and scrolls.
#include "common/testing/cut_texts.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/whole_text.h"
#include "common/ui/whole_text_label.h"

#include <QtTest>

using namespace kovalt;

class WholeTextLabelTest : public QObject {
    Q_OBJECT
  private slots:
    void theTailOfALongNumberStaysInView_data();
    void theTailOfALongNumberStaysInView();
    void aLabelTakesTheFittedFont_data();
    void aLabelTakesTheFittedFont();
    void aLineEditShowsTheWholeValueFromItsStart();
    void typingUsesTheNormalFontAndFocusOutFitsAgain();
    void aLabelSetThroughItsBaseClassIsFittedBeforeItIsDrawn();
    void keysTypedIntoANarrowBoxStayInOrder();
};

namespace {
QImage shown(const QString& text) {
    WholeTextLabel label;
    label.setFont(DefaultFont());
    label.setGeometry(0, 0, 80, 14); // 1200 twips: room for about 13 characters
    label.setText(text);
    return label.grab().toImage();
}
} // namespace

void WholeTextLabelTest::theTailOfALongNumberStaysInView_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("otherTail");
    QTest::newRow("exponent +38") << " 1.25E+38"
                                  << " 1.25E+39";
    QTest::newRow("21 characters") << "-3.76543210987654E+24"
                                   << "-3.76543210987654E+25";
    QTest::newRow("15 digits") << " 123456789012345"
                               << " 123456789012346";
}

void WholeTextLabelTest::theTailOfALongNumberStaysInView() {
    QFETCH(QString, text);
    QFETCH(QString, otherTail);
    // Two texts that differ only in their last character must look different.
    QVERIFY(shown(text) != shown(otherTail));
}

void WholeTextLabelTest::aLabelTakesTheFittedFont_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("short value keeps the normal font") << " 12.5" << false;
    QTest::newRow("15 digits") << " 123456789012345" << true;
    QTest::newRow("exponent form") << "-1.23456789012345E+19" << true;
}

void WholeTextLabelTest::aLabelTakesTheFittedFont() {
    QFETCH(QString, text);
    QFETCH(bool, fitted);
    QWidget window;
    window.setFont(DefaultFont());
    auto* label = new WholeTextLabel(&window);
    label->setGeometry(0, 0, 80, 14);
    label->setText(text);
    QCOMPARE(label->font() == DefaultFont(), !fitted);
    QCOMPARE(label->font().family(), DefaultFont().family());
    QVERIFY2(kovalt::testing::CutTexts(&window).isEmpty(),
             qPrintable(kovalt::testing::CutTexts(&window).join('\n')));
    label->setText(QStringLiteral(" 1"));
    QCOMPARE(label->font(), DefaultFont());
}

void WholeTextLabelTest::aLineEditShowsTheWholeValueFromItsStart() {
    // A sektrum box of 900 twips with a moment of inertia that, scrolled to its end in the normal
    // font, would show "'998.9869".
    QWidget window;
    auto* edit = new NumericEdit(&window);
    edit->setGeometry(0, 0, 60, 21);
    edit->setText(QStringLiteral(" 7998.9869"));
    QVERIFY(edit->font() != DefaultFont());
    QCOMPARE(edit->font().family(), DefaultFont().family());
    QCOMPARE(edit->cursorPosition(), 0);
    QVERIFY2(kovalt::testing::CutTexts(&window).isEmpty(),
             qPrintable(kovalt::testing::CutTexts(&window).join('\n')));
    QCOMPARE(edit->text(), QStringLiteral(" 7998.9869")); // the value itself is never changed
}

void WholeTextLabelTest::typingUsesTheNormalFontAndFocusOutFitsAgain() {
    QWidget window;
    auto* edit = new NumericEdit(&window);
    auto* other = new NumericEdit(&window);
    edit->setGeometry(0, 0, 100, 21);
    other->setGeometry(0, 30, 100, 21);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    edit->setText(QStringLiteral("-1.23456789012345E+19"));
    QVERIFY(edit->font() != DefaultFont());
    edit->setFocus();
    QCOMPARE(edit->font(), DefaultFont());
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("1"));
    QCOMPARE(edit->font(), DefaultFont());
    other->setFocus();
    QVERIFY(edit->font() != DefaultFont());
    QVERIFY2(kovalt::testing::CutTexts(&window).isEmpty(),
             qPrintable(kovalt::testing::CutTexts(&window).join('\n')));
}

void WholeTextLabelTest::aLabelSetThroughItsBaseClassIsFittedBeforeItIsDrawn() {
    QWidget window;
    window.setFont(DefaultFont());
    auto* label = new WholeTextLabel(&window);
    label->setGeometry(0, 0, 80, 14);
    static_cast<QLabel*>(label)->setText(QStringLiteral("-3.76543210987654E+24"));
    label->grab();
    QVERIFY(kovalt::testing::CutTexts(&window).isEmpty());
}

void WholeTextLabelTest::keysTypedIntoANarrowBoxStayInOrder() {
    QWidget window;
    auto* edit = new NumericEdit(&window);
    edit->setGeometry(0, 0, 60, 21);
    QTest::keyClicks(edit, QStringLiteral("1234567890123456"));
    QCOMPARE(edit->text(), QStringLiteral("1234567890123456"));
}

QTEST_MAIN(WholeTextLabelTest)
#include "whole_text_label_test.moc"
