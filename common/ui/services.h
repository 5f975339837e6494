// The service layer: every message box, file dialog, program start, print, beep and immediate end
// of the program goes through here, so that tests can answer them (see common/testing).
#pragma once

#include "common/core/notice.h"

#include <QString>
#include <functional>

class QWidget;
class QPainter;
class QPagedPaintDevice;

namespace kovalt {

/// Answers of a message box.
enum MessageAnswer : int { kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

/// Paints one page; the device is the printer or the PDF file.
using PagePainter = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

class Services {
  public:
    virtual ~Services() = default;

    /// Shows a modal message box and returns the answer (kAnswerOk, kAnswerYes, ...).
    virtual int messageBox(QWidget* owner, const QString& text, const QString& title, int style) = 0;

    /// Save dialog; the chosen path, or empty when cancelled. filter is in Qt form ("Text (*.RTF)").
    virtual QString saveFileName(QWidget* owner, const QString& title, const QString& folder,
                                 const QString& filter) = 0;

    /// Open dialog for an existing file; the chosen path, or empty when cancelled.
    virtual QString openFileName(QWidget* owner, const QString& title, const QString& folder,
                                 const QString& filter) = 0;

    /// Starts an executable by its full path, without arguments and without waiting.
    virtual bool startProgram(const QString& path, const QString& workingFolder) = 0;

    /// Prints one page on the default printer, or into the PDF file named by KOVALT_PRINT_TO.
    /// False when there is neither a printer nor such a file.
    virtual bool printPage(const QString& jobName, const PagePainter& paint) = 0;

    virtual void beep() = 0;

    /// Ends the program at once, without any close handler.
    virtual void endProgram(int exitCode) = 0;
};

/// The services in use: the real ones unless a test has installed its own.
Services& services();

/// Installs replacement services (nullptr returns to the real ones). Tests use ServicesScope.
void installServices(Services* replacement);

} // namespace kovalt
