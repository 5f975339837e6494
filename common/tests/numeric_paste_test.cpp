// The numeric text box takes pasted and dropped text only as one whole number: every way of
// pasting, the selection and cursor, a result that no longer reads as one number, the overflow
// message, the typed length limit, and boxes that take any text.
#include "common/testing/fake_services.h"
#include "common/testing/paste_actions.h"
#include "common/ui/numeric_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

using namespace kovalt;

namespace {

const Notice kOverflow{"Zahl zu groß", "Überlauf", kMsgCritical};

} // namespace

class NumericPasteTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls init before each test function and cleanup after it, so every test starts with
    // kOverflow as the box's overflow notice. Clearing it afterwards keeps this static setting
    // from carrying into later tests.
    void init() { NumericEdit::setOverflowNotice(kOverflow); }
    void cleanup() { NumericEdit::setOverflowNotice(std::nullopt); }
    void pasteTakesOneWholeNumber_data();
    void pasteTakesOneWholeNumber();
    void everyWayOfPasting_data();
    void everyWayOfPasting();
    void refusedDropKeepsCursorAndSelection();
    void selectionPasteOfX11();
    void overflowWithoutANoticeBeeps();
    void boxForAnyTextPastesWhole();
};

// Each row gives the box text, a selection start (or -1 with a cursor position), the pasted text,
// the expected text and whether the overflow message must appear. For example, "over the
// selection" selects "23" in "1234" (start 1, length 2), and pasting "0" gives "1" + "0" + "4" =
// "104".
void NumericPasteTest::pasteTakesOneWholeNumber_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectFrom"); // -1: no selection
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after"); // empty: the box keeps what it had
    QTest::addColumn<bool>("overflow");
    // An empty expected text marks a refused paste, after which the box must still hold its old
    // text.
    const QString kept;
    // clang-format off
    QTest::newRow("exponent form as it stands") << "" << -1 << 0 << 0 << "2.1E+05" << "2.1E+05" << false;
    // The blanks and the line end are dropped and the comma becomes a point, so "  -3,5e-2\r\n" is
    // taken as "-3.5e-2".
    QTest::newRow("comma, blanks and line end") << "" << -1 << 0 << 0 << "  -3,5e-2\r\n" << "-3.5e-2" << false;
    QTest::newRow("over the selection") << "1234" << 1 << 2 << 0 << "0" << "104" << false;
    QTest::newRow("over the whole text") << "987" << 0 << 3 << 0 << "+.5" << "+.5" << false;
    // With the cursor at 1 in "12", the pasted "5" goes between the digits: "1" + "5" + "2" =
    // "152".
    QTest::newRow("at the cursor") << "12" << -1 << 0 << 1 << "5" << "152" << false;
    QTest::newRow("after the blank Str puts in front") << " 5" << -1 << 0 << 2 << "0" << " 50" << false;
    // "1e3" with "00" added at the end becomes "1e300", which is still within range and so is
    // taken.
    QTest::newRow("digits into an exponent") << "1e3" << -1 << 0 << 3 << "00" << "1e300" << false;
    // The row expects the text to be taken as it stands, even though the value underflows.
    QTest::newRow("too small reads as 0") << "" << -1 << 0 << 0 << "1e-400" << "1e-400" << false;
    // As PDF viewers and web pages copy a number.
    QTest::newRow("typographic minus") << "" << -1 << 0 << 0 << "\u22125" << "-5" << false;
    QTest::newRow("no-break spaces around") << "12" << 0 << 2 << 0 << "\u00a05\u00a0" << "5" << false;
    QTest::newRow("narrow no-break spaces around") << "" << -1 << 0 << 0 << "\u202f\u2212" "2,5\u202f" << "-2.5"
                                                   << false;
    // A no-break space between digits is not trimmed, so the paste is refused and "12" keeps its
    // selection.
    QTest::newRow("no-break space inside") << "12" << 0 << 2 << 0 << "1\u00a0" "234" << kept << false;
    QTest::newRow("narrow no-break space inside") << "12" << 0 << 2 << 0 << "1\u202f" "234" << kept << false;
    // These 13 characters are more than the typed limit of 4 set in the test, yet the paste is
    // taken whole.
    QTest::newRow("longer than the typed limit") << "" << -1 << 0 << 0 << "123456789.125" << "123456789.125"
                                                 << false;
    QTest::newRow("letters after the number") << "12" << -1 << 0 << 2 << "12abc" << kept << false;
    QTest::newRow("two points") << "12" << 0 << 2 << 0 << "1.2.3" << kept << false;
    QTest::newRow("thousands separator") << "12" << 0 << 2 << 0 << "1,000.5" << kept << false;
    QTest::newRow("exponent without digits") << "12" << 0 << 2 << 0 << "1e" << kept << false;
    QTest::newRow("a lone tab") << "12" << 0 << 2 << 0 << "\t" << kept << false;
    QTest::newRow("empty clipboard") << "12" << 0 << 2 << 0 << "" << kept << false;
    // The pasted ".5" is a number on its own, but "1.2" + ".5" gives "1.2.5". The check therefore
    // judges the text the paste would leave, not only the pasted text.
    QTest::newRow("a second point in the box") << "1.2" << -1 << 0 << 3 << ".5" << kept << false;
    QTest::newRow("a sign inside the box") << "3" << -1 << 0 << 1 << "-1" << kept << false;
    // The cursor at 13 is the end of the padded text, so pasting there gives " 1234.568    5",
    // which does not read as one number.
    QTest::newRow("after the padding of a field") << " 1234.568    " << -1 << 0 << 13 << "5" << kept << false;
    QTest::newRow("beyond the range") << "12" << 0 << 2 << 0 << "1e999" << kept << true;
    // The pasted text overflows on its own, and the message is expected even though inserting it
    // at cursor 1 would give "1-1E+4002", which is not one number.
    QTest::newRow("negative beyond the range") << "12" << -1 << 0 << 1 << "-1E+400" << kept << true;
    QTest::newRow("10,000 digits") << "12" << 0 << 2 << 0 << QString(10000, '9') << kept << true;
    // "1e30" with "00" added becomes "1e3000". The combined text is what overflows.
    QTest::newRow("an exponent in the box made too large") << "1e30" << -1 << 0 << 4 << "00" << kept << true;
    // clang-format on
}

// The box is shown and focused before the selection or cursor is set, and then keys paste the
// text. A taken paste must replace the text, set the modified flag and leave no selection. A
// refused paste must leave the text, the flag, the cursor and the selection just as they were.
void NumericPasteTest::pasteTakesOneWholeNumber() {
    QFETCH(QString, before);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(bool, overflow);
    FakeServices fake;
    NumericEdit box;
    // The limit is shorter than several taken pastes, so these rows show that pasting is not bound
    // by it.
    box.setTypedLengthLimit(4);
    box.show();
    box.setText(before);
    box.setFocus();
    if (selectFrom >= 0)
        box.setSelection(selectFrom, selectLength);
    else
        box.setCursorPosition(cursor);
    // The cursor is read after setSelection, which also moves the cursor.
    const int cursorBefore = box.cursorPosition();
    pasteWithKeys(&box, pasted);
    // The FakeServices object collects each message the box shows. Each row expects either none or
    // exactly one.
    QCOMPARE(fake.messages.size(), overflow ? 1 : 0);
    if (overflow) {
        QCOMPARE(fake.messages[0].text, QString::fromStdString(kOverflow.text));
        QCOMPARE(fake.messages[0].title, QString::fromStdString(kOverflow.title));
        QCOMPARE(fake.messages[0].style, kOverflow.style);
    }
    if (!after.isEmpty()) {
        QCOMPARE(box.text(), after);
        QVERIFY(box.isModified());
        QVERIFY(!box.hasSelectedText());
        return;
    }
    QCOMPARE(box.text(), before);
    QVERIFY(!box.isModified());
    QCOMPARE(box.cursorPosition(), cursorBefore);
    // Rows with no selection have selectFrom -1, which matches QLineEdit::selectionStart when
    // nothing is selected.
    QCOMPARE(box.selectionStart(), selectFrom);
    QCOMPARE(int(box.selectedText().size()), selectFrom >= 0 ? selectLength : 0);
}

// Each of the four ways is crossed with five texts. An empty expected text means refused, and the
// last column is the number of messages expected.
void NumericPasteTest::everyWayOfPasting_data() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("messages");
    const QList<std::pair<const char*, PasteWay>> ways = {{"Ctrl+V", PasteWay::CtrlV},
                                                          {"Shift+Insert", PasteWay::ShiftInsert},
                                                          {"context menu", PasteWay::ContextMenu},
                                                          {"drop", PasteWay::Drop}};
    for (const auto& [name, way] : ways) {
        // clang-format off
        QTest::addRow("%s: exponent form", name) << way << "2.1E+05" << "2.1E+05" << 0;
        QTest::addRow("%s: letters refused", name) << way << "12abc" << "" << 0;
        QTest::addRow("%s: beyond the range", name) << way << "1e999" << "" << 1;
        QTest::addRow("%s: typographic minus, no-break spaces", name) << way << "\u00a0\u22125\u202f" << "-5" << 0;
        QTest::addRow("%s: no-break space inside", name) << way << "1\u00a0" "234" << "" << 0;
        // clang-format on
    }
}

void NumericPasteTest::everyWayOfPasting() {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, messages);
    FakeServices fake;
    NumericEdit box;
    box.show();
    box.setFocus();
    giveText(&box, way, pasted);
    QCOMPARE(box.text(), after);
    // The box starts empty, so it counts as modified exactly when a paste was taken.
    QCOMPARE(box.isModified(), !after.isEmpty());
    QCOMPARE(fake.messages.size(), messages);
}

void NumericPasteTest::refusedDropKeepsCursorAndSelection() {
    FakeServices fake;
    NumericEdit box;
    box.show();
    box.setText("123.5");
    box.setSelection(1, 2);
    // dropOnto reports whether the drop was accepted. The refused drop must return false and leave
    // "23" selected at 1.
    QVERIFY(!dropOnto(&box, "4x"));
    QCOMPARE(box.text(), QString("123.5"));
    QCOMPARE(box.selectionStart(), 1);
    QCOMPARE(box.selectedText(), QString("23"));
    // A number dropped at the end of the text goes there, whatever was selected.
    QVERIFY(dropOnto(&box, "7"));
    QCOMPARE(box.text(), QString("123.57"));
}

void NumericPasteTest::selectionPasteOfX11() {
    if (!QApplication::clipboard()->supportsSelection()) QSKIP("the platform has no selection clipboard");
    FakeServices fake;
    NumericEdit box;
    box.show();
    // The refused paste comes first, while the box is still empty. The taken paste then has to
    // replace nothing.
    for (const auto& [pasted, after] : {std::pair<QString, QString>{"12abc", ""}, {"2.1E+05", "2.1E+05"}}) {
        QApplication::clipboard()->setText(pasted, QClipboard::Selection);
        // On an X11 selection clipboard, a middle click pastes the selection into the box.
        QTest::mouseClick(&box, Qt::MiddleButton);
        QCOMPARE(box.text(), after);
    }
}

void NumericPasteTest::overflowWithoutANoticeBeeps() {
    // Without a notice, an overflowing paste must give exactly one beep and no message, and the
    // text stays "3".
    NumericEdit::setOverflowNotice(std::nullopt);
    FakeServices fake;
    NumericEdit box;
    box.show();
    box.setText("3");
    box.selectAll();
    pasteWithKeys(&box, "1e999");
    QCOMPARE(box.text(), QString("3"));
    QCOMPARE(fake.beeps, 1);
    QVERIFY(fake.messages.isEmpty());
}

// With the numeric filter off, the box takes "Träger 1e999" whole. That is 12 characters, past the
// limit of 3, and it shows no overflow message for "1e999". The typed "xyz" is then refused
// because the text is already longer than the limit.
void NumericPasteTest::boxForAnyTextPastesWhole() {
    FakeServices fake;
    NumericEdit box;
    box.setNumericFilter(false);
    box.setTypedLengthLimit(3);
    box.show();
    pasteWithKeys(&box, "Träger 1e999");
    QCOMPARE(box.text(), QString("Träger 1e999"));
    QVERIFY(fake.messages.isEmpty());
    QTest::keyClicks(&box, "xyz");
    QCOMPARE(box.text(), QString("Träger 1e999")); // typing stays bound by the limit
}

QTEST_MAIN(NumericPasteTest)
#include "numeric_paste_test.moc"
