// The table of pastes that the paste tests of both beam programs share: the modulus 210,000 N/mm^2
// given to a field every way a user gives text without typing, and texts that a field refuses whole.
#pragma once

#include "beam_common/core/number_overflow.h"

#include "common/testing/fake_services.h"
#include "common/testing/paste_actions.h"

#include <QLineEdit>
#include <QTest>
#include <optional>

namespace kovalt::beam::testing {

/// Rows "way", "pasted", "shown": 210,000 as a user may paste or drop it, and what the field then
/// shows.
inline void addModulusPasteRows() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("Ctrl+V: exponent form") << PasteWay::CtrlV << "2.1E+05" << "2.1E+05";
    QTest::newRow("context menu: exponent form") << PasteWay::ContextMenu << "2.1E+05" << "2.1E+05";
    QTest::newRow("Shift+Insert: plain digits") << PasteWay::ShiftInsert << "210000" << "210000";
    QTest::newRow("drop: comma and line end") << PasteWay::Drop << "2,1e5\r\n" << "2.1e5";
    QTest::newRow("drop: comma and blanks") << PasteWay::Drop << "  2,1e+5 " << "2.1e+5";
    // clang-format on
}

/// Gives the row's text to the emptied field the row's way: the field shows the row's text, and no
/// message came.
inline void pasteModulusRow(QLineEdit* field, const FakeServices& fake) {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    field->clear();
    giveText(field, way, pasted);
    QCOMPARE(field->text(), shown);
    QVERIFY(fake.messages.isEmpty());
}

/// Rows "way", "pasted", "overflow": texts that a field refuses whole, and whether the refusal comes
/// with the overflow message of the beam programs.
inline void addRefusedPasteRows() {
    QTest::addColumn<PasteWay>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("overflow");
    // clang-format off
    QTest::newRow("letters after the number") << PasteWay::CtrlV << "2.1E+05 N/mm2" << false;
    QTest::newRow("letters") << PasteWay::CtrlV << "12abc" << false;
    QTest::newRow("a second point") << PasteWay::ContextMenu << "1.2.3" << false;
    QTest::newRow("thousands separator") << PasteWay::Drop << "210,000.5" << false;
    QTest::newRow("beyond the range") << PasteWay::CtrlV << "1e999" << true;
    QTest::newRow("beyond the range from the menu") << PasteWay::ContextMenu << "-1E+400" << true;
    QTest::newRow("10,000 digits dropped") << PasteWay::Drop << QString(10000, '2') << true;
    // clang-format on
}

/// Gives the row's text to the field holding 210000: the field refuses it whole, with the overflow
/// message where the row expects it and no message otherwise.
inline void refuseRow(QLineEdit* field, const FakeServices& fake) {
    QFETCH(PasteWay, way);
    QFETCH(QString, pasted);
    QFETCH(bool, overflow);
    field->setText("210000");
    verifyPasteRefused(field, way, pasted, fake, overflow ? std::optional(kNumberOverflow) : std::nullopt);
}

} // namespace kovalt::beam::testing
