// Fake services and the temporary program folder of window tests.
#include "fake_services.h"

#include "common/core/app_folder.h"
#include "common/ui/real_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

namespace kovalt {

// While this object lives, service calls go to this fake. Destroying it installs nullptr.
FakeServices::FakeServices() {
    installServices(this);
}

FakeServices::~FakeServices() {
    installServices(nullptr);
}

// Only records and queued answers are reset; startSucceeds, printerAvailable and onMessage stay as
// the test set them.
void FakeServices::clear() {
    messages.clear();
    dialogs.clear();
    started.clear();
    printed.clear();
    answers_.clear();
    files_.clear();
    beeps = ended = unansweredQuestions = 0;
}

// The answer is chosen in a fixed order. A nonzero answer from onMessage wins and leaves the queue
// untouched. Next comes the queue, then a yes/no box counts as unanswered and gets No, and any
// other style gets Ok.
int FakeServices::messageBox(QWidget*, const QString& text, const QString& title, int style) {
    RecordedMessage message{text, title, style};
    messages << message;
    if (onMessage) {
        const int answer = onMessage(message);
        if (answer != 0) return answer;
    }
    if (!answers_.isEmpty()) return answers_.takeFirst();
    if ((style & 7) == kMsgYesNo) {
        ++unansweredQuestions;
        return kAnswerNo;
    }
    return kAnswerOk;
}

QString FakeServices::saveFileName(QWidget*, const QString& title, const QString& folder,
                                   const QString& filter) {
    dialogs << RecordedDialog{"save", title, folder, filter};
    // Save and open dialogs take from the same queue of files; an empty queue returns an empty
    // string, as on cancel.
    return files_.isEmpty() ? QString() : files_.takeFirst();
}

QString FakeServices::openFileName(QWidget*, const QString& title, const QString& folder,
                                   const QString& filter) {
    dialogs << RecordedDialog{"open", title, folder, filter};
    return files_.isEmpty() ? QString() : files_.takeFirst();
}

// Only the path is recorded; the working folder is ignored.
bool FakeServices::startProgram(const QString& path, const QString&) {
    started << path;
    return startSucceeds;
}

bool FakeServices::printPage(const QString& jobName, const PagePainter& paint) {
    printed << jobName;
    // With KOVALT_PRINT_TO set, the page is really printed and that result is returned, ignoring
    // printerAvailable.
    if (!qEnvironmentVariableIsEmpty("KOVALT_PRINT_TO")) return PrintPageToPrinterOrPdf(jobName, paint);
    return printerAvailable;
}

TempProgramFolder::TempProgramFolder() {
    // A fresh UUID gives each test its own folder.
    path_ = QDir::tempPath() + "/kovalt-test-" + QUuid::createUuid().toString(QUuid::Id128) + "/";
    QDir().mkpath(path_);
    previousCurrent_ = QDir::currentPath();
    OverrideAppFolder(path_.toStdString());
    QDir::setCurrent(path_);
}

TempProgramFolder::~TempProgramFolder() {
    // The current folder is restored before the folder is removed, so the process no longer stands
    // in the folder it deletes.
    QDir::setCurrent(previousCurrent_);
    OverrideAppFolder("");
    QDir(path_).removeRecursively();
}

void TempProgramFolder::copyFromBuild(const QStringList& names) const {
#ifdef KOVALT_PROGRAM_DIR
    for (const QString& name : names) {
        // The old file is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(path_ + name);
        QFile::copy(QStringLiteral(KOVALT_PROGRAM_DIR) + "/" + name, path_ + name);
    }
#else
    Q_UNUSED(names);
#endif
}

void TempProgramFolder::addExecutable(const QString& name) const {
    QFile file(path_ + name);
    // If the file cannot be opened, nothing is written and no error is reported.
    if (file.open(QIODevice::WriteOnly)) {
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }
}

} // namespace kovalt
