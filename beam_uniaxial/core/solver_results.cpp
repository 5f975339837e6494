// Reading the solver's result files.
#include "solver_results.h"

#include "common/core/binary.h"
#include "common/core/files.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

namespace kovalt::zazidid {
namespace {

// The words of a file of the given length: half of it, a half word rounded to even.
size_t wordCount(size_t bytes) {
    size_t words = bytes / 2;
    if (bytes % 2 == 1 && words % 2 == 1) ++words;
    return words;
}

// A line the solver writes: empty, or one number as Str writes it (a blank before it unless
// negative). Anything else (a damaged file, "inf", "nan") would be shown as a result.
bool isResultLine(std::string_view line) {
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    if (line.empty()) return true;
    const std::string_view unsigned_ = line.front() == '-' ? line.substr(1) : line;
    if (unsigned_.empty() ||
        !(std::isdigit(static_cast<unsigned char>(unsigned_.front())) || unsigned_.front() == '.'))
        return false;
    double value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // A number beyond the range of a double is still a number: Val saturates it when it is read.
    return end == line.data() + line.size() &&
           (error == std::errc{} || error == std::errc::result_out_of_range);
}

bool shifted(int16_t& word, int by) {
    const int value = word - by;
    if (value < std::numeric_limits<int16_t>::min()) return false;
    word = static_cast<int16_t>(value);
    return true;
}

} // namespace

bool ReadCurveFile(const std::string& path, std::span<int16_t> points, int firstX) {
    std::vector<uint8_t> bytes;
    const bool exists = FileExists(path);
    if (exists && !ReadBytes(path, bytes)) return false;
    // A word count beyond the array is the file of another beam or a broken one, never a curve to
    // draw: nothing is written outside the array.
    const size_t n = wordCount(bytes.size());
    if (n + 1 > points.size()) return false;
    points[0] = static_cast<int16_t>(n);
    bytes.push_back(0); // the high byte of a last word cut in half
    for (size_t i = 1; i <= n; ++i)
        points[i] = GetInt16(&bytes[2 * (i - 1)]);
    if (exists && !DeleteFile(path)) return false;
    for (size_t i = static_cast<size_t>(firstX); i <= n; i += 2) {
        if (!shifted(points[i], zelkon::kReaderShiftX)) return false;
        if (i + 1 <= n && !shifted(points[i + 1], zelkon::kReaderShiftY)) return false;
    }
    return true;
}

bool ReadSolverResults(const std::string& folder, SolverResults& results) {
    results = SolverResults{};
    const std::string beamFile = ResolveInFolder(folder, zelkon::kBeamDataFile);
    if (!FileExists(beamFile) || !DeleteFile(beamFile)) return false;

    const std::string lineFile = ResolveInFolder(folder, zelkon::kResultFile);
    std::vector<std::string> lines;
    if (!ReadTextLines(lineFile, lines) || lines.size() < results.ResultLines.size()) return false;
    if (!std::all_of(lines.begin(), lines.begin() + results.ResultLines.size(), isResultLine)) return false;
    std::copy_n(lines.begin(), results.ResultLines.size(), results.ResultLines.begin());
    if (!DeleteFile(lineFile)) return false;

    return ReadCurveFile(ResolveInFolder(folder, zelkon::kShearCurveFile), results.ShearCurvePoints,
                         kShearFirstX) &&
           ReadCurveFile(ResolveInFolder(folder, zelkon::kMomentCurveFile), results.MomentCurvePoints,
                         kMomentFirstX) &&
           ReadCurveFile(ResolveInFolder(folder, zelkon::kDeflectionCurveFile), results.DeflectionCurvePoints,
                         kMomentFirstX);
}

bool DeleteSolverResultFiles(const std::string& folder) {
    return DeleteEverySpelling(folder, std::vector<std::string>{zelkon::kResultFile, zelkon::kShearCurveFile,
                                                                zelkon::kMomentCurveFile,
                                                                zelkon::kDeflectionCurveFile});
}

} // namespace kovalt::zazidid
