// Text given to a box as the user gives it without typing, for the window tests: pasted from the
// clipboard with the keys or the box's context menu, or dropped onto the box.
#pragma once

#include "common/testing/fake_services.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <optional>

namespace kovalt {

/// Puts text on the clipboard and pastes it into the box with the keys (Ctrl+V unless told), as
/// the user does after copying a number elsewhere. The box keeps its cursor and selection.
inline void pasteWithKeys(QLineEdit* box, const QString& text,
                          const QKeySequence& keys = QKeySequence(Qt::ControlModifier | Qt::Key_V)) {
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keySequence(box, keys);
}

/// Puts text on the clipboard and chooses "Einfügen" in the box's context menu. False when the
/// menu or its paste entry did not show.
inline bool pasteWithMenu(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    const QPoint at = box->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &request);
    const QList<QMenu*> menus = box->findChildren<QMenu*>();
    if (menus.isEmpty()) return false;
    const QPointer<QMenu> menu = menus.last();
    // The entry whose text ends with the paste keys, as Qt writes every entry with keys.
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().endsWith(QLatin1Char('\t') + keys)) paste = action;
    if (paste && paste->isEnabled()) paste->trigger();
    if (menu) menu->close();
    return paste != nullptr;
}

/// Drops text onto the box at a point of it (the end of its text unless told), as a drag from
/// another program ends there. Whether the box took the drop.
inline bool dropOnto(QLineEdit* box, const QString& text, QPoint at = QPoint(-1, -1)) {
    if (at == QPoint(-1, -1)) at = QPoint(box->width() - 2, box->height() / 2);
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    return drop.isAccepted();
}

/// The ways a text reaches a box without typing.
enum class PasteWay { CtrlV, ShiftInsert, ContextMenu, Drop };

/// Gives text to the box the given way (a drop lands at the end of its text).
inline void giveText(QLineEdit* box, PasteWay way, const QString& text) {
    switch (way) {
    case PasteWay::CtrlV:
        pasteWithKeys(box, text);
        return;
    case PasteWay::ShiftInsert:
        pasteWithKeys(box, text, QKeySequence(Qt::ShiftModifier | Qt::Key_Insert));
        return;
    case PasteWay::ContextMenu:
        QVERIFY(pasteWithMenu(box, text));
        return;
    case PasteWay::Drop:
        dropOnto(box, text);
        return;
    }
}

/// Gives text to a box whose whole text is selected and checks that the box refuses it: its text,
/// selection and modified flag stay, and the only message is the program's overflow message when
/// one is expected (none otherwise).
inline void verifyPasteRefused(QLineEdit* box, PasteWay way, const QString& pasted, const FakeServices& fake,
                               const std::optional<Notice>& overflow) {
    const QString kept = box->text();
    box->setModified(false);
    box->selectAll();
    giveText(box, way, pasted);
    QCOMPARE(box->text(), kept);
    QCOMPARE(box->selectedText(), kept);
    QVERIFY(!box->isModified());
    QCOMPARE(fake.messages.size(), overflow ? 1 : 0);
    if (!overflow) return;
    QCOMPARE(fake.messages[0].text, QString::fromStdString(overflow->text));
    QCOMPARE(fake.messages[0].title, QString::fromStdString(overflow->title));
    QCOMPARE(fake.messages[0].style, overflow->style);
}

} // namespace kovalt

Q_DECLARE_METATYPE(kovalt::PasteWay)
