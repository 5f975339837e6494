// One run of pravel: the job of the program folder becomes the printed page or the RTF file.
#pragma once

#include <QString>

namespace kovalt::pravel {

/// Reads "rtfdat.dt", its page template and pictures from the program folder, then prints the page
/// or writes the RTF file (through a temporary file, so no partial file is left). Every failure
/// shows its own message and leaves no output. True when the page was printed or written.
bool RunReportJob();

/// The German texts of pravel's failures (title "Fehler", critical icon).
namespace failure {
QString noJob();
QString noEnd();
QString faultyJob();
QString badTarget(const QString& target);
QString unknownTemplate(const QString& name);
QString faultyTemplate(const QString& name, int line, const QString& detail);
QString missingPicture(const QString& name);
QString unwritableTarget(const QString& target);
QString noPrinter();
} // namespace failure

} // namespace kovalt::pravel
