// Result files of one axis of the biaxial beam.
#include "biaxial_results.h"

#include "common/core/number_form.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kovalt::rundal {
namespace {

double sampleAt(double length, int i) {
    return length * i / (kSamples - 1);
}

/// Writes a little-endian double at out (the files are built whole, then written at once).
void storeDouble(uint8_t* out, double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<uint8_t>(bits >> (8 * i));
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

std::vector<std::string> SupportForceLines(const statics::BeamSolution& solution) {
    const auto& forces = solution.supportForces();
    std::vector<std::string> lines{Str(static_cast<double>(forces.size()) - 1)};
    for (double f : forces)
        lines.push_back(Str(f));
    return lines;
}

CurveFiles SampleCurves(const statics::BeamSolution& solution) {
    CurveFiles files;
    files.moments.resize(16 * kSamples);
    files.deflections.resize(8 * kSamples);
    const auto& segments = solution.segments();
    const double L = solution.length(), ei = solution.stiffness();
    size_t k = segments.size() - 1; // samples run from the right end, segments from the left
    for (int i = 0; i < kSamples; ++i) {
        const double d = sampleAt(L, i), s = L - d;
        while (k > 0 && segments[k].start > s)
            --k;
        const statics::Segment& seg = segments[k];
        const statics::SectionState state = seg.stateAt(std::clamp(s - seg.start, 0.0, seg.length));
        const auto at = static_cast<size_t>(i);
        const double w = solution.hasDeflection() ? state.w / ei : 0.0;
        files.finite = files.finite && std::isfinite(state.m) && std::isfinite(w);
        storeDouble(&files.moments[16 * at], state.m);
        storeDouble(&files.moments[16 * at + 8], d);
        storeDouble(&files.deflections[8 * at], w);
    }
    return files;
}

} // namespace kovalt::rundal
