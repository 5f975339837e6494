// The result files of one axis of the biaxial beam, written and read.
#include "axis_result_files.h"

#include "common/core/binary.h"
#include "common/core/files.h"
#include "common/core/number_form.h"
#include "solver_load_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kovalt::rundal {
namespace {

/// The first count doubles of a file; false when it is missing or shorter, or one is not finite.
bool readDoubles(const std::string& path, size_t count, std::vector<double>& values) {
    std::vector<uint8_t> bytes;
    if (!ReadBytes(path, bytes) || bytes.size() < 8 * count) return false;
    std::vector<double> read(count);
    // The file's little-endian doubles are the processor's own on most machines: one copy.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(read.data(), bytes.data(), 8 * count);
    } else {
        for (size_t i = 0; i < count; ++i)
            read[i] = GetDouble(&bytes[8 * i]);
    }
    for (double value : read)
        if (!std::isfinite(value)) return false;
    values = std::move(read);
    return true;
}

} // namespace

std::string SupportForceFileName(int axis) {
    return "lager" + std::to_string(axis) + ".tmp";
}
std::string MomentCurveFileName(int axis) {
    return "mb" + std::to_string(axis) + ".tmp";
}
std::string DeflectionCurveFileName(int axis) {
    return "biege" + std::to_string(axis) + ".tmp";
}

std::vector<std::string> SolverWorkFiles() {
    std::vector<std::string> names;
    for (int axis : {0, 1})
        for (const auto& name :
             {SupportForceFileName(axis), MomentCurveFileName(axis), DeflectionCurveFileName(axis)})
            names.push_back(name);
    names.push_back(kSolverLoadFile);
    return names;
}

std::vector<std::string> SupportForceLines(const std::vector<double>& forces) {
    std::vector<std::string> lines{Str(static_cast<double>(forces.size()) - 1)};
    for (double f : forces)
        lines.push_back(Str(f));
    return lines;
}

std::vector<uint8_t> MomentCurveBytes(const std::vector<MomentSample>& samples) {
    std::vector<uint8_t> bytes;
    bytes.reserve(16 * samples.size());
    for (const MomentSample& s : samples) {
        PutDouble(bytes, s.moment);
        PutDouble(bytes, s.position);
    }
    return bytes;
}

std::vector<uint8_t> DeflectionCurveBytes(const std::vector<double>& deflections) {
    std::vector<uint8_t> bytes;
    bytes.reserve(8 * deflections.size());
    for (double w : deflections)
        PutDouble(bytes, w);
    return bytes;
}

bool ReadSupportForces(const std::string& path, std::vector<double>& forces) {
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines) || lines.empty()) return false;
    const double last = std::nearbyint(Val(lines[0])); // the default rounding mode: halves to even
    if (last >= kMaxSupportForces || last < INT16_MIN) return false;
    std::vector<double> read;
    for (int i = 0; i <= static_cast<int>(std::max(last, -1.0)); ++i) {
        if (static_cast<size_t>(i) + 1 >= lines.size()) return false;
        read.push_back(Val(lines[static_cast<size_t>(i) + 1]));
    }
    forces = std::move(read);
    return true;
}

bool ReadMomentCurve(const std::string& path, std::vector<MomentSample>& samples) {
    std::vector<double> values;
    if (!readDoubles(path, 2 * kSamples, values)) return false;
    samples.resize(kSamples);
    for (size_t i = 0; i < kSamples; ++i)
        samples[i] = {values[2 * i], values[2 * i + 1]};
    return true;
}

bool ReadDeflectionCurve(const std::string& path, std::vector<double>& deflections) {
    return readDoubles(path, kSamples, deflections);
}

} // namespace kovalt::rundal
