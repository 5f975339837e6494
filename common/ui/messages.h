// Message boxes by style number and the yes/no question of the helper family.
#pragma once

#include "common/core/notice.h"

#include <QString>

class QWidget;

namespace kovalt {

/// A message box by style number (0 OK, 16 critical, 64 information, ...); returns the answer.
int MsgBox(const QString& text, const QString& title, int style, QWidget* owner = nullptr);

/// A message that calculation code handed over (UTF-8 texts); returns the answer.
int ShowNotice(const Notice& notice, QWidget* owner = nullptr);

/// The yes/no question (question icon, No as default): answer becomes "J" on Yes, else "N".
void AskYesNo(const QString& title, const QString& prompt, QString& answer, QWidget* owner = nullptr);

/// The same as a value: "J" or "N".
QString AskYesNo(const QString& title, const QString& prompt, QWidget* owner = nullptr);

/// The suite's message for a file that cannot be written or read: "Fehler: Datei-Zugriffsfehler !"
/// under "Error:", no icon.
void ShowFileAccessError(QWidget* owner = nullptr);

/// Before a file the user chose is replaced: true when it does not exist yet or the user agrees.
bool ConfirmOverwrite(const QString& path, const QString& dialogTitle, QWidget* owner = nullptr);

} // namespace kovalt
