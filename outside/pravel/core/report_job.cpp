// Reading the report job.
#include "report_job.h"

namespace kovalt::pravel {
namespace {

std::vector<std::string> splitLines(std::string_view bytes) {
    // A UTF-8 byte order mark before the mode line is dropped.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final LF adds no empty line, because the loop stops once start reaches the end.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        // Only one trailing CR is removed, so CR LF and LF lines read alike.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

char lower(char c) {
    // Only ASCII letters are lowered; all other bytes are compared as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (lower(text[text.size() - tail.size() + i]) != lower(tail[i])) return false;
    return true;
}

bool isRtfPath(std::string_view path) {
    // The path must be absolute, longer than "/.rtf", and end in ".rtf" in any case, with a file
    // name before it; "/a.RTF" passes, while "/x/.rtf" fails on the '/' before ".rtf".
    return path.size() > 5 && path.front() == '/' && endsWithIgnoringCase(path, ".rtf") &&
           path[path.size() - 5] != '/';
}

} // namespace

bool IsPlainTemplateName(std::string_view name) {
    // The name must be longer than ".rf". Its stem allows no '.' or '/', so "../a.rf" and "x.y.rf"
    // fail.
    if (name.size() <= 3 || !endsWithIgnoringCase(name, ".rf")) return false;
    for (char c : name.substr(0, name.size() - 3)) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

JobReading ParseReportJob(std::string_view bytes) {
    JobReading reading;
    const std::vector<std::string> lines = splitLines(bytes);
    std::size_t last = lines.size();
    // This looks backwards for the last line "end"; `last` is its index plus one. Lines after it
    // are ignored.
    while (last > 0 && trimmed(lines[last - 1]) != "end")
        --last;
    // "end" must stand at line index 3 or later, after the three head lines. "0", "t.rf",
    // "/a.rtf", "end" gives last = 4 and no values.
    if (last < 4) {
        reading.problem = JobProblem::NoEnd;
        return reading;
    }
    ReportJob& job = reading.job;
    const std::string_view mode = trimmed(lines[0]);
    job.templateName = std::string(trimmed(lines[1]));
    // The target is kept untrimmed, as the job holds it.
    job.target = lines[2];
    // The values are the lines from index 3 up to the line before "end".
    job.values.assign(lines.begin() + 3, lines.begin() + static_cast<std::ptrdiff_t>(last - 1));
    if (mode != "0" && mode != "1") {
        reading.problem = JobProblem::BadMode;
    } else if (!IsPlainTemplateName(job.templateName)) {
        reading.problem = JobProblem::BadTemplate;
    } else {
        job.print = mode == "1";
        // The target is only checked for RTF jobs; a print job may name anything. On a problem,
        // the job fields are still filled.
        if (!job.print && !isRtfPath(job.target)) reading.problem = JobProblem::BadTarget;
    }
    return reading;
}

} // namespace kovalt::pravel
