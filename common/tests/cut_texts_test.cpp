// The cut-text finder names exactly the boxes and labels whose text does not fit.
#include "common/testing/cut_texts.h"
#include "common/ui/look.h"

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
};

namespace {
enum class Kind { Edit, Label, WrappedLabel };
}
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
    QTest::newRow("box lower than its font") << Kind::Edit << QRect(0, 0, 71, 8) << " 1" << true;
    QTest::newRow("label wide enough")
        << Kind::Label << QRect(0, 0, 200, 14) << "Position ->d [mm]:" << false;
    QTest::newRow("label too narrow") << Kind::Label << QRect(0, 0, 80, 14) << "Position ->d [mm]:" << true;
    QTest::newRow("label too low") << Kind::Label << QRect(0, 0, 40, 6) << "b1" << true;
    QTest::newRow("two lines in one line's height")
        << Kind::Label << QRect(0, 0, 100, 14) << "eins\nzwei" << true;
    QTest::newRow("wrapped text with room")
        << Kind::WrappedLabel << QRect(0, 0, 80, 60) << "eins zwei drei vier" << false;
    QTest::newRow("wrapped text too long")
        << Kind::WrappedLabel << QRect(0, 0, 80, 14) << "eins zwei drei vier" << true;
    QTest::newRow("word wider than the wrapped label")
        << Kind::WrappedLabel << QRect(0, 0, 30, 200) << "Schwerpunktabstand" << true;
}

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
    box->setGeometry(label->geometry().right() - 8, 0, 60, 21);
    QCOMPARE(CutTexts(&window).size(), 1);
    box->move(label->geometry().right() + 4, 0);
    QCOMPARE(CutTexts(&window), QStringList());
}

void CutTextsTest::expectNoCutTextsFailsTheTest() {
    QWidget window;
    window.setFont(DefaultFont());
    auto* edit = new QLineEdit(QStringLiteral("-1.23456789012345E+19"), &window);
    edit->setGeometry(0, 0, 60, 19);
    QEXPECT_FAIL("", "the box is narrower than its text", Abort);
    kovalt::testing::ExpectNoCutTexts(&window);
}

QTEST_MAIN(CutTextsTest)
#include "cut_texts_test.moc"
