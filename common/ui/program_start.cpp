// Program starts through the service layer.
#include "program_start.h"
#include "messages.h"
#include "services.h"

#include "common/core/app_folder.h"
#include "common/core/files.h"

#include <QFileInfo>

namespace kovalt {

QString AppFolderText() {
    return QString::fromStdString(AppFolder());
}

QString AppFilePath(const QString& name) {
    return QString::fromStdString(AppFile(name.toStdString()));
}

// ".exe" is cut in any case, so "pravel.EXE" becomes "pravel". An empty name, or a path that is
// not an executable file, returns false before the services are asked to start anything.
bool StartProgram(const QString& fileName) {
    QString name = fileName;
    if (name.toLower().endsWith(".exe")) name.chop(4);
    if (name.isEmpty()) return false;
    const QString path = AppFilePath(name);
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable()) return false;
    return services().startProgram(path, AppFolderText());
}

void ChangeToAppFolderIfNeeded(QWidget* owner) {
    if (!kovalt::ChangeToAppFolderIfNeeded()) MsgBox("Dateizugriffsfehler", "Error", kMsgCritical, owner);
}

void EndProgramAtOnce() {
    services().endProgram(0);
}

// With RealServices installed the process ends inside EndProgramAtOnce, so the true is returned
// only when other services are installed.
bool ReturnToLauncher(QWidget* owner) {
    if (StartProgram("KOVALT.exe")) {
        EndProgramAtOnce();
        return true;
    }
    MsgBox("KOVALT.EXE nicht gefunden ??", "Fehler", kMsgCritical, owner);
    return false;
}

void ReturnToLauncherOnClose(QWidget* owner) {
    if (!ReturnToLauncher(owner)) EndProgramAtOnce();
}

} // namespace kovalt
