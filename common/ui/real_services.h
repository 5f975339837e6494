// The real services: Qt's message boxes and file dialogs, detached processes, the printer.
#pragma once

#include "services.h"

namespace kovalt {

class RealServices : public Services {
  public:
    int messageBox(QWidget* owner, const QString& text, const QString& title, int style) override;
    QString saveFileName(QWidget* owner, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString openFileName(QWidget* owner, const QString& title, const QString& folder,
                         const QString& filter) override;
    bool startProgram(const QString& path, const QString& workingFolder) override;
    bool printPage(const QString& jobName, const PagePainter& paint) override;
    void beep() override;
    void endProgram(int exitCode) override;
};

/// Prints one page as RealServices does; the fakes of the tests use it for KOVALT_PRINT_TO.
bool PrintPageToPrinterOrPdf(const QString& jobName, const PagePainter& paint);

} // namespace kovalt
