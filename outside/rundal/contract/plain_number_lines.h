// The lines of the load file that hold a number in its plain written form, read many at a time
// with the vector instructions of the processor.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace kovalt::rundal {

/// How far into the text a run of plain lines may start: each line is read with the 16 bytes that
/// end its number, which may reach back before the line.
inline constexpr size_t kPlainLinesFrom = 16;

/// Whether the processor runs ReadPlainNumberLines; where it does not, it reads no line.
bool PlainNumberLinesRun();

/// Reads the lines from text[at] on (a line start, at least kPlainLinesFrom into the text) into
/// values, one a line, as long as a line holds one blank or "-" at most, then at most 15 digits
/// with one point at most among them (at least one digit, at most 16 characters), and ends with
/// CR LF; each value is the double that ParseSolverLoadText reads from the line. The lines are
/// looked at 64 bytes at a time: the run also ends before the line in which 64 bytes begin that
/// hold any other character, a blank or "-" inside a line, or a CR or LF alone, and before the
/// line that the last 64 bytes of the text do not end. at is then the start of the line after the
/// last one read. The number of lines read.
size_t ReadPlainNumberLines(std::string_view text, size_t& at, std::span<double> values);

} // namespace kovalt::rundal
