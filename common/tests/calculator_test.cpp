// The shared calculator-window pieces: value rows relabelled from a case table, their accessible
// names and report values, key forwarding, picture buttons, centring, and the help, print and
// save-page buttons.
#include "common/testing/fake_services.h"
#include "common/ui/calculator/calculator_actions.h"
#include "common/ui/calculator/picture_buttons.h"
#include "common/ui/calculator/value_rows.h"
#include "common/ui/look.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/picture_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <array>

using namespace kovalt;

class CalculatorTest : public QObject {
    Q_OBJECT
  private slots:
    void caseLabelsShowTheCaseRowsAndKeepHiddenTexts();
    void accessibleCaption_data();
    void accessibleCaption();
    void shownValuesAndResultRows();
    void keysAreForwardedWithTheirRow();
    void pictureButtonCarriesItsCaption();
    void centringUsesTheFixedSize();
    void helpButton();
    void printAndSavePageButtons();
};

void CalculatorTest::caseLabelsShowTheCaseRowsAndKeepHiddenTexts() {
    QWidget window;
    ValueRows rows(&window, 5, ValueRows::Geometry{});
    const std::array<std::string_view, 4> captions = {
        "Kraft         F:", "Radius       r1:", "Länge         l:", ""};
    const std::array<std::string_view, 4> units = {"[N]", "[mm]", "[mm]", ""};
    rows.setCaption(3, "alt:");
    rows.applyCaseLabels(captions, units, 1, 4);
    QCOMPARE(rows.caption(1)->text(), QString("Radius       r1:"));
    QCOMPARE(rows.unit(0)->text(), QString("[N]"));
    QVERIFY(rows.isShown(0) && rows.isShown(1) && !rows.isShown(2) && !rows.isShown(3));
    QVERIFY(rows.box(2)->isHidden() && rows.unit(2)->isHidden());
    QCOMPARE(rows.caption(3)->text(), QString("alt:")); // hidden rows keep their caption
    QVERIFY(rows.isShown(4));                           // beyond the covered rows: untouched
    rows.applyCaseLabels(captions, units, 2, 4);
    QCOMPARE(rows.caption(2)->text(), QString::fromUtf8("Länge         l:"));
    QCOMPARE(rows.box(2)->accessibleName(), QString::fromUtf8("Länge l"));
}

void CalculatorTest::accessibleCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks collapsed, colon dropped") << "Leistung      P:"
                                                     << "Leistung P";
    QTest::newRow("result row") << QString::fromUtf8("Trägheitsmoment It:")
                                << QString::fromUtf8("Trägheitsmoment It");
    QTest::newRow("no colon") << "Einheit"
                              << "Einheit";
    QTest::newRow("empty") << ""
                           << "";
}

void CalculatorTest::accessibleCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(ValueRows::AccessibleCaption(caption), name);
}

void CalculatorTest::shownValuesAndResultRows() {
    QWidget window;
    ValueRows rows(&window, 4, ValueRows::Geometry{});
    for (int i = 0; i < 4; ++i)
        rows.box(i)->setText(QString::number(i));
    rows.box(1)->clear();
    rows.setShown(2, false);
    QCOMPARE(rows.shownValues(), QStringList({"0", "", "3"}));
    rows.setResultRow(3, QBColor(2));
    QVERIFY(!rows.box(3)->isEnabled());
    QCOMPARE(rows.caption(3)->palette().color(QPalette::WindowText), QBColor(2));
    QCOMPARE(rows.box(3)->palette().color(QPalette::Disabled, QPalette::Text), QBColor(2));
    rows.clearValues();
    QCOMPARE(rows.shownValues(), QStringList({"", "", ""}));
    QTest::keyClicks(rows.box(0), "123456789012345678");
    QCOMPARE(rows.box(0)->text().size(), ValueRows::kTypedLength);
}

void CalculatorTest::keysAreForwardedWithTheirRow() {
    QWidget window;
    ValueRows rows(&window, 3, ValueRows::Geometry{});
    QList<std::pair<int, int>> seen;
    rows.forwardKeys([&](int row, int key) { seen << std::pair{row, key}; });
    QTest::keyClick(rows.box(1), Qt::Key_Return);
    QTest::keyClick(rows.box(2), Qt::Key_5);
    QCOMPARE(seen, (QList<std::pair<int, int>>{{1, Qt::Key_Return}, {2, Qt::Key_5}}));
    QCOMPARE(rows.box(2)->text(), QString("5"));
}

void CalculatorTest::pictureButtonCarriesItsCaption() {
    QWidget window;
    PictureBox* button =
        MakePictureButton(&window, "Seite speichern", ButtonSymbol::Save, 150, 300, 1500, 510);
    QCOMPARE(button->accessibleName(), QString("Seite speichern"));
    QCOMPARE(button->geometry(), TwRect(150, 300, 1500, 510));
    QCOMPARE(button->image(), DrawButtonFace(button->size(), "Seite speichern", ButtonSymbol::Save));
    window.show();
    QSignalSpy clicked(button, &PictureBox::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void CalculatorTest::centringUsesTheFixedSize() {
    QWidget window;
    window.resize(100, 50); // its own size plays no part
    CentreCalculatorWindow(&window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(window.pos(), QPoint(screen.left() + (screen.width() - Tw(11310)) / 2,
                                  screen.top() + (screen.height() - Tw(6630)) / 2));
}

void CalculatorTest::helpButton() {
    TempProgramFolder folder;
    FakeServices fake;
    QVERIFY(!StartHelpViewer(nullptr));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages[0].text, QString("MANOVI.EXE nicht gefunden !"));
    QCOMPARE(fake.messages[0].title, QString("Error"));
    QCOMPARE(fake.messages[0].style, int(kMsgCritical));
    folder.addExecutable("Manovi");
    QVERIFY(StartHelpViewer(nullptr));
    QCOMPARE(fake.started, QStringList{folder.file("Manovi")});
}

void CalculatorTest::printAndSavePageButtons() {
    TempProgramFolder folder;
    FakeServices fake;
    QStringList targets;
    const PageWriter writer = [&](QString& target) { targets << target; };
    ReportMode() = 1;
    PrintPageButton(nullptr, writer); // "N": nothing
    QVERIFY(targets.isEmpty());
    QCOMPARE(ReportMode(), 1);
    fake.answerNext(kAnswerYes);
    PrintPageButton(nullptr, writer);
    QCOMPARE(targets, QStringList{""});
    QCOMPARE(ReportMode(), 0);
    QCOMPARE(fake.messages[0].text, QString("Seite ausdrucken ?"));

    SavePageButton(nullptr, writer); // dialog cancelled: the mode is set, nothing written
    QCOMPARE(ReportMode(), 1);
    QCOMPARE(targets.size(), 1);
    fake.chooseFile(folder.file("seite.rtf"));
    SavePageButton(nullptr, writer);
    QCOMPARE(targets.last(), folder.file("seite.RTF"));
}

QTEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
