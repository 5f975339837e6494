// The report job "rtfdat.dt" as pravel reads it: mode, page template, target, the values of the
// page one a line, and "end".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovalt::pravel {

inline constexpr const char* kJobFileName = "rtfdat.dt";

struct ReportJob {
    bool print = true;               ///< mode line "1"; "0" writes the RTF file
    std::string templateName;        ///< for example "ts3.rf"
    std::string target;              ///< the RTF file's path, or "x" when printing
    std::vector<std::string> values; ///< exactly as the job holds them
};

enum class JobProblem {
    None,
    NoEnd,       ///< no line "end" after the three head lines
    BadMode,     ///< the mode line is neither "0" nor "1"
    BadTemplate, ///< the template line is not the plain name of a ".rf" file
    BadTarget,   ///< an RTF job whose target is not the full path of an ".RTF" file
};

struct JobReading {
    ReportJob job;
    JobProblem problem = JobProblem::None;
};

/// Reads a job from the bytes of the file. Lines end in CR LF or LF; the values are the lines up
/// to the last line "end". Any text gives a result; a faulty job names its problem.
JobReading ParseReportJob(std::string_view bytes);

/// True for a template name that names a file of the program folder and nothing else: letters,
/// digits, "_" and "-", then ".rf" in any case; no folder, no "..".
bool IsPlainTemplateName(std::string_view name);

} // namespace kovalt::pravel
