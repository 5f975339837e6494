// Report pages in tests.
#include "report_readback.h"
#include "fake_services.h"
#include "snapshot.h"

#include <QFile>
#include <QProcess>

namespace kovalt {

QStringList JobLines(const TempProgramFolder& folder) {
    QFile job(folder.file("rtfdat.dt"));
    if (!job.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(job.readAll()).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool RunPravelIn(const TempProgramFolder& folder, const QStringList& templates, const QString& pdf) {
    folder.copyFromBuild(QStringList{"pravel"} + templates);
    QFile::setPermissions(folder.file("pravel"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess pravel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!pdf.isEmpty()) env.insert("KOVALT_PRINT_TO", pdf);
    pravel.setProcessEnvironment(env);
    pravel.setWorkingDirectory(folder.path());
    pravel.start(folder.file("pravel"), {});
    const bool done = pravel.waitForFinished(60000) && pravel.exitStatus() == QProcess::NormalExit &&
                      pravel.exitCode() == 0;
    // A failed run says why (a sanitizer report of pravel included) beside the failing test.
    if (!done) qWarning("pravel failed: %s", pravel.readAllStandardError().constData());
    return done;
}

QString ToolOutput(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
}

void KeepForLook(const QString& path, const QString& name) {
    const QString dir = SnapshotFolder();
    if (dir.isEmpty()) return;
    QFile::remove(dir + name);
    QFile::copy(path, dir + name);
}

} // namespace kovalt
