// Fake services for window tests: they record every message box, dialog, program start, print,
// beep and end of the program, and answer from queues that the test fills. Constructing one
// installs it; destroying it returns to the real services.
#pragma once

#include "common/ui/services.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace kovalt {

struct RecordedMessage {
    QString text;
    QString title;
    int style = 0;
};

struct RecordedDialog {
    QString kind; // "save" or "open"
    QString title;
    QString folder;
    QString filter;
};

class FakeServices : public Services {
  public:
    FakeServices();
    ~FakeServices() override;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    // What the test answers.
    void answerNext(int answer) { answers_ << answer; }      ///< next message box (kAnswerYes, ...)
    void chooseFile(const QString& path) { files_ << path; } ///< next file dialog; none queued = cancel
    bool startSucceeds = true;                               ///< whether startProgram reports success
    bool printerAvailable = true; ///< without KOVALT_PRINT_TO: whether a printer is there
    /// Runs while a message box "is open" (before its answer is taken); may return an answer.
    std::function<int(const RecordedMessage&)> onMessage;

    // What happened.
    QList<RecordedMessage> messages;
    QList<RecordedDialog> dialogs;
    QStringList started; ///< full paths of started programs
    QStringList printed; ///< job names of printed pages
    int beeps = 0;
    int ended = 0;               ///< calls of endProgram
    int unansweredQuestions = 0; ///< yes/no boxes shown with no queued answer (answered No)

    void clear();

    int messageBox(QWidget* owner, const QString& text, const QString& title, int style) override;
    QString saveFileName(QWidget* owner, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString openFileName(QWidget* owner, const QString& title, const QString& folder,
                         const QString& filter) override;
    bool startProgram(const QString& path, const QString& workingFolder) override;
    bool printPage(const QString& jobName, const PagePainter& paint) override;
    void beep() override { ++beeps; }
    void endProgram(int) override { ++ended; }

  private:
    QList<int> answers_;
    QStringList files_;
};

/// A temporary program folder for one test: AppFolder points at it while the object lives, and
/// the current folder is moved into it.
class TempProgramFolder {
  public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return path_; } ///< with trailing "/"
    QString file(const QString& name) const { return path_ + name; }
    /// Copies files of the built program folder (libraries, templates, programs) into this one.
    void copyFromBuild(const QStringList& names) const;
    /// Writes a small executable stand-in with the given name.
    void addExecutable(const QString& name) const;

  private:
    QString path_;
    QString previousCurrent_;
};

} // namespace kovalt
