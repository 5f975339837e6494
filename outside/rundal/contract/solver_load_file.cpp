// The load file of one axis of the biaxial beam, written and read.
#include "solver_load_file.h"

#include "common/core/number_form.h"
#include "outside/solver_io/number_text.h"

#include "common/core/files.h"
#include "outside/solver_io/solver_files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace kovalt::rundal {
namespace {

/// A number in the suite's written form (blanks anywhere are skipped, as the suite's reader
/// does); false for anything else, and for numbers that are not finite or beyond a double.
bool readNumber(std::string_view text, double& value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    // The form the program writes almost every number in, read without the general way below.
    const char* const plainEnd = solver::ReadPlainDecimal(text.data(), text.data() + text.size(), value);
    if (plainEnd && plainEnd == text.data() + text.size()) return true;
    // The suite writes a number after one blank at most; a blank further in is read past.
    std::string compact;
    if (std::find_if(text.begin(), text.end(), blank) != text.end()) {
        for (char c : text)
            if (!blank(c)) compact += c;
        text = compact;
    }
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last) return false;
    if (error == std::errc::result_out_of_range) {
        // The written form of the largest doubles ("1.79769313486232E+308") lies just past the
        // range; it stands for the largest double, as the suite's reader takes it.
        const double saturated = Val(text);
        if (std::fabs(saturated) != std::numeric_limits<double>::max()) return false;
        value = saturated;
        return true;
    }
    return error == std::errc() && std::isfinite(value);
}

/// The lines in their order: number(value) for a number, text(line) for a fixed text.
void forEachLine(const SolverLoadFile& file, const std::function<void(double)>& number,
                 const std::function<void(const char*)>& text) {
    text(file.axis == 0 ? "0" : "1");
    for (double value : {file.elasticModulus, file.length, file.momentOfInertia})
        number(value);
    for (const LoadSlot& slot : file.loads) {
        number(slot.force);
        number(slot.position);
    }
    for (const SupportSlot& slot : file.supports) {
        number(slot.position);
        text(slot.used ? " 1" : " 0");
    }
}

std::vector<std::string_view> viewsOf(const std::vector<std::string>& lines) {
    return std::vector<std::string_view>(lines.begin(), lines.end());
}

/// The lines of a text one after the other, cut as TextLines cuts them.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : rest_(text) {}

    /// False when the text has no line left.
    bool next(std::string_view& line) {
        if (rest_.empty()) return false;
        const size_t end = std::min(rest_.find('\n'), rest_.size());
        line = rest_.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return true;
    }

    /// The next line read by readNumber; false when it is missing or no number. A line that holds
    /// only blanks and a plain decimal is read straight from the text, without cutting it first.
    bool nextNumber(double& value) {
        const char* p = rest_.data();
        const char* const last = p + rest_.size();
        while (p != last && (*p == ' ' || *p == '\t'))
            ++p;
        const char* const end = solver::ReadPlainDecimal(p, last, value);
        if (end && (end == last || *end == '\n' || (*end == '\r' && (end + 1 == last || end[1] == '\n')))) {
            const char* next = end;
            if (next != last && *next == '\r') ++next;
            if (next != last) ++next; // the '\n'
            rest_.remove_prefix(static_cast<size_t>(next - rest_.data()));
            return true;
        }
        std::string_view line;
        return next(line) && readNumber(line, value);
    }

  private:
    std::string_view rest_;
};

/// The numbers of the file's lines in their order, the axis first.
using LineNumbers = std::array<double, kSolverLoadFileLines>;

/// Fills the file from its numbers; false (file untouched) when the axis is neither 0 nor 1.
bool fill(const LineNumbers& v, SolverLoadFile& file) {
    if (v[0] != 0 && v[0] != 1) return false;
    file.axis = static_cast<int>(v[0]);
    file.elasticModulus = v[1];
    file.length = v[2];
    file.momentOfInertia = v[3];
    for (size_t slot = 0; slot < kLoadSlots; ++slot)
        file.loads[slot] = {v[4 + 2 * slot], v[5 + 2 * slot]};
    const size_t supportsFrom = 4 + 2 * kLoadSlots;
    for (size_t slot = 0; slot < kSupportSlots; ++slot)
        file.supports[slot] = {v[supportsFrom + 2 * slot], v[supportsFrom + 2 * slot + 1] != 0};
    return true;
}

} // namespace

std::vector<std::string> SolverLoadLines(const SolverLoadFile& file) {
    std::vector<std::string> lines;
    lines.reserve(kSolverLoadFileLines);
    forEachLine(
        file, [&](double value) { lines.push_back(Str(value)); },
        [&](const char* text) { lines.emplace_back(text); });
    return lines;
}

bool WriteSolverLoadFile(const std::string& path, const SolverLoadFile& file) {
    // A scratch file of one calculation: written whole, but not forced to the disk.
    std::string text;
    text.reserve(kSolverLoadFileLines * 8);
    forEachLine(
        file,
        [&](double value) {
            solver::AppendStr(text, value);
            text += "\r\n";
        },
        [&](const char* line) {
            text += line;
            text += "\r\n";
        });
    return WriteScratchText(path, text);
}

std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    LineCursor cursor(text);
    for (std::string_view line; cursor.next(line);)
        lines.push_back(line);
    return lines;
}

std::optional<int> AxisOfLoadFile(std::span<const std::string_view> lines) {
    double axis = 0;
    if (lines.empty() || !readNumber(lines[0], axis) || (axis != 0 && axis != 1)) return std::nullopt;
    return static_cast<int>(axis);
}

std::optional<int> AxisOfLoadText(std::string_view text) {
    std::string_view first;
    LineCursor(text).next(first);
    return AxisOfLoadFile(std::span(&first, 1));
}

bool ParseSolverLoadFile(std::span<const std::string_view> lines, SolverLoadFile& file) {
    LineNumbers v;
    if (lines.size() < v.size()) return false;
    for (size_t i = 0; i < v.size(); ++i)
        if (!readNumber(lines[i], v[i])) return false;
    return fill(v, file);
}

bool ParseSolverLoadText(std::string_view text, SolverLoadFile& file) {
    LineNumbers v;
    LineCursor cursor(text);
    for (double& value : v)
        if (!cursor.nextNumber(value)) return false;
    return fill(v, file);
}

std::optional<int> AxisOfLoadFile(const std::vector<std::string>& lines) {
    return AxisOfLoadFile(viewsOf(lines));
}

bool ParseSolverLoadFile(const std::vector<std::string>& lines, SolverLoadFile& file) {
    return ParseSolverLoadFile(viewsOf(lines), file);
}

} // namespace kovalt::rundal
