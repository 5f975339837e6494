// Reading the load file of one axis of the biaxial beam.
#include "solver_load_file.h"

#include <charconv>
#include <cmath>

namespace kovalt::rundal {
namespace {

/// A number in the suite's written form (blanks anywhere are skipped, as the suite's reader
/// does); false for anything else, and for numbers that are not finite or beyond a double.
bool readNumber(const std::string& text, double& value) {
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t') compact += c;
    const char* first = compact.data();
    const char* last = first + compact.size();
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && std::isfinite(value);
}

} // namespace

std::optional<int> AxisOfLoadFile(const std::vector<std::string>& lines) {
    double axis = 0;
    if (lines.empty() || !readNumber(lines[0], axis) || (axis != 0 && axis != 1)) return std::nullopt;
    return static_cast<int>(axis);
}

bool ParseSolverLoad(const std::vector<std::string>& lines, SolverLoad& load) {
    const auto axis = AxisOfLoadFile(lines);
    if (!axis || lines.size() < kSolverLoadFileLines) return false;
    std::vector<double> v(kSolverLoadFileLines - 1);
    for (size_t i = 1; i < kSolverLoadFileLines; ++i)
        if (!readNumber(lines[i], v[i - 1])) return false;
    load = SolverLoad{};
    load.axis = *axis;
    load.elasticModulus = v[0], load.length = v[1], load.momentOfInertia = v[2];
    for (size_t slot = 0; slot < kLoadSlots; ++slot) {
        const double force = v[3 + 2 * slot], d = v[4 + 2 * slot];
        if (force != 0) load.loads.push_back({force, d});
    }
    const size_t supportsFrom = 3 + 2 * kLoadSlots;
    for (size_t slot = 0; slot < kSupportSlots; ++slot)
        if (v[supportsFrom + 2 * slot + 1] != 0) load.supports.push_back(v[supportsFrom + 2 * slot]);
    return true;
}

bool BeamOfAxis(const SolverLoad& load, statics::BeamModel& beam) {
    if (load.elasticModulus < 0 || load.momentOfInertia < 0) return false;
    beam = statics::BeamModel{};
    beam.length = load.length;
    beam.stiffness = load.elasticModulus * load.momentOfInertia * 1e4; // cm^4 to mm^4
    beam.supports = load.supports;
    beam.pointLoads = load.loads;
    return true;
}

} // namespace kovalt::rundal
