// Report pages in tests: the job a window wrote, the real pravel run on it in a temporary program
// folder, and what pdftotext or unrtf read back from its output.
#pragma once

#include <QString>
#include <QStringList>

namespace kovalt {

class TempProgramFolder;

/// The lines of the folder's report job "rtfdat.dt", each ended by CR LF (a line ended otherwise
/// stays joined to the next); empty when there is no job.
QStringList JobLines(const TempProgramFolder& folder);

/// Copies pravel and the templates into the folder and runs it there as a started program would
/// (printing into pdf when given); true when it ended normally with status 0.
bool RunPravelIn(const TempProgramFolder& folder, const QStringList& templates, const QString& pdf = {});

/// The standard output of a tool, blanks simplified.
QString ToolOutput(const QString& program, const QStringList& arguments);

/// Copies a written file into KOVALT_SNAPSHOT_DIR as name, for a person to look at.
void KeepForLook(const QString& path, const QString& name);

} // namespace kovalt
