// Message boxes through the service layer.
#include "messages.h"
#include "services.h"

#include <QFileInfo>

namespace kovalt {

int MsgBox(const QString& text, const QString& title, int style, QWidget* owner) {
    return services().messageBox(owner, text, title, style);
}

int ShowNotice(const Notice& notice, QWidget* owner) {
    return MsgBox(QString::fromStdString(notice.text), QString::fromStdString(notice.title), notice.style,
                  owner);
}

void AskYesNo(const QString& title, const QString& prompt, QString& answer, QWidget* owner) {
    answer = MsgBox(prompt, title, kMsgAskYesNo, owner) == kAnswerYes ? "J" : "N";
}

QString AskYesNo(const QString& title, const QString& prompt, QWidget* owner) {
    QString answer;
    AskYesNo(title, prompt, answer, owner);
    return answer;
}

void ShowFileAccessError(QWidget* owner) {
    MsgBox("Fehler: Datei-Zugriffsfehler !", "Error:", kMsgOk, owner);
}

bool ConfirmOverwrite(const QString& path, const QString& dialogTitle, QWidget* owner) {
    if (!QFileInfo::exists(path)) return true;
    return AskYesNo(dialogTitle, QStringLiteral("Die Datei existiert bereits. Überschreiben ?"), owner) ==
           "J";
}

} // namespace kovalt
