// Handing a report page to the report program pravel: the job file "rtfdat.dt" of the program
// folder, the start of pravel, the RTF target dialog and the print question. Every page writer of
// the suite lists its values and calls WriteReportJobFile.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

namespace kovalt {

inline constexpr const char* kReportJobFile = "rtfdat.dt";

/// The program's report mode: 1 makes the next job write an RTF file, any other value prints.
/// 0 at start; print actions set 0, save actions 1; nothing resets it after a job.
int16_t& ReportMode();

/// A page writer: fills the job for the target ("" to print, or the RTF path).
using PageWriter = std::function<void(QString& target)>;

/// Writes the job: the mode line ("0" RTF, "1" print), the template, the target (in print mode the
/// caller's target becomes "x"), the values one a line (CR and LF become blanks), "end"; then
/// starts pravel. On failure shows "Fehler: Datei-Zugriffsfehler !" (title "Error:", no icon); a
/// job that was written stays when only the start failed. An RTF target holding CR or LF is refused
/// like a cancelled dialog (nothing written, no message). True when pravel was started.
bool WriteReportJobFile(const QString& templateName, QString& target, const QStringList& values,
                        QWidget* owner = nullptr);

/// A template name: prefix, the number without blanks, ".rf" ("ts" and 3 give "ts3.rf").
QString TemplateName(const QString& prefix, int number);

/// The RTF target dialog: the save dialog in the last RTF folder, the name forced to end ".RTF",
/// the question before an existing file is replaced (also one that differs only in the case of its
/// letters, which pravel replaces), the folder remembered, report mode 1, then the page writer with
/// the target. A cancelled dialog, a name holding CR or LF, or "N" end it silently.
void SaveRtfReport(QWidget* owner, const PageWriter& writer);

/// The print action: asks "Drucken" with the prompt; unless the answer is "N", report mode 0 and
/// the page writer with an empty target.
void PrintReportPage(QWidget* owner, const QString& prompt, const PageWriter& writer);

} // namespace kovalt
