// The real services.
#include "real_services.h"
#include "single_copy.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace kovalt {
namespace {

// Tests set KOVALT_FORBID_DIALOGS: a real modal dialog there would hang the run, and a real
// program start or print would act outside the test, so each is a fault.
void refuseInTests(const char* what, const QString& detail) {
    // qFatal ends the run with the detail, so a test that reaches a real dialog, start or print
    // fails at once instead of waiting.
    if (qEnvironmentVariableIsSet("KOVALT_FORBID_DIALOGS"))
        qFatal("A real %s is not allowed inside a test: %s", what, qPrintable(detail));
}

// The icon is the style masked with 0x70 and compared with the four icon constants; any other
// value shows no icon.
QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case kMsgCritical:
        return QMessageBox::Critical;
    case kMsgQuestion:
        return QMessageBox::Question;
    case kMsgExclamation:
        return QMessageBox::Warning;
    case kMsgInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int RealServices::messageBox(QWidget* owner, const QString& text, const QString& title, int style) {
    refuseInTests("message box", title + ": " + text);
    QMessageBox box(iconOf(style), title, text, QMessageBox::NoButton, owner);
    struct Choice {
        QString label;
        int answer;
        QMessageBox::ButtonRole role;
    };
    QList<Choice> choices;
    // The low three bits choose the buttons: 1 gives OK and Abbrechen, 4 gives Ja and Nein, and
    // any other value gives OK alone.
    switch (style & 0x7) {
    case 1:
        choices = {{"OK", kAnswerOk, QMessageBox::AcceptRole},
                   {"Abbrechen", kAnswerCancel, QMessageBox::RejectRole}};
        break;
    case 4:
        choices = {{"Ja", kAnswerYes, QMessageBox::YesRole}, {"Nein", kAnswerNo, QMessageBox::NoRole}};
        break;
    default:
        choices = {{"OK", kAnswerOk, QMessageBox::AcceptRole}};
        break;
    }
    QList<QPushButton*> buttons;
    for (const auto& c : choices)
        buttons << box.addButton(c.label, c.role);
    // kMsgDefaultSecond moves the default to the second button only when one exists; in the
    // OK-only box it stays on OK.
    const int defaultIndex = (style & kMsgDefaultSecond) && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(buttons[defaultIndex]);
    // Escape presses the last button: Abbrechen, Nein, or the single OK.
    box.setEscapeButton(buttons.last());
    box.exec();
    // A clicked button that is null or not among these gives index -1, which answers as the last
    // choice, the same as Escape.
    const int chosen = static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return chosen >= 0 ? choices[chosen].answer : choices.last().answer;
}

QString RealServices::saveFileName(QWidget* owner, const QString& title, const QString& folder,
                                   const QString& filter) {
    refuseInTests("save dialog", title);
    // The dialog itself asks nothing about an existing file; any question about overwriting is
    // left to the caller.
    return QFileDialog::getSaveFileName(owner, title, folder, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString RealServices::openFileName(QWidget* owner, const QString& title, const QString& folder,
                                   const QString& filter) {
    refuseInTests("open dialog", title);
    return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

bool RealServices::startProgram(const QString& path, const QString& workingFolder) {
    refuseInTests("program start", path);
    // The program gets no arguments and is not waited for; the result only says whether it could
    // be started.
    return QProcess::startDetached(path, {}, workingFolder);
}

// A non-empty KOVALT_PRINT_TO sends the page to that PDF file; otherwise the default printer is
// used, and false comes back when there is none. False also comes back when the painter cannot
// begin, and the result of end tells whether the page was finished.
bool PrintPageToPrinterOrPdf(const QString& jobName, const PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString pdf = qEnvironmentVariable("KOVALT_PRINT_TO");
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return false;
        printer.setPrinterName(info.printerName());
    }
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The callback gets the printer as well as the painter, so it can read the page size and the
    // high resolution it draws at.
    paint(painter, printer);
    return painter.end();
}

bool RealServices::printPage(const QString& jobName, const PagePainter& paint) {
    // Into the PDF of KOVALT_PRINT_TO is fine in a test; a real printer is not.
    if (qEnvironmentVariableIsEmpty("KOVALT_PRINT_TO")) refuseInTests("print", jobName);
    return PrintPageToPrinterOrPdf(jobName, paint);
}

void RealServices::beep() {
    QApplication::beep();
}

void RealServices::endProgram(int exitCode) {
    // At once: _Exit runs no close handler, destructor or exit handler, so what must not stay
    // behind is done here.
    ReleaseSingleCopyLocks();
    // _Exit does not flush the C stdio buffers, so every open output stream is flushed here first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

namespace {
// Made on first use and kept until the program ends.
RealServices& realOnes() {
    static RealServices real;
    return real;
}
Services*& replacement() {
    static Services* active = nullptr;
    return active;
}
} // namespace

// A replacement set by installServices takes priority over the real ones; installing nullptr
// brings the real ones back. The pointer is not owned, so it must live as long as it stays
// installed.
Services& services() {
    return replacement() ? *replacement() : realOnes();
}

void installServices(Services* r) {
    replacement() = r;
}

} // namespace kovalt
