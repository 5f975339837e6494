// Result files of one axis of the biaxial beam.
#include "biaxial_results.h"

#include "common/core/number_form.h"

#include <algorithm>
#include <bit>

namespace kovalt::rundal {
namespace {

double sampleAt(double length, int i) { return length * i / (kSamples - 1); }

/// Writes a little-endian double at out (the files are built whole, then written at once).
void storeDouble(uint8_t* out, double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

} // namespace

std::string SupportForceFileName(int axis) { return "lager" + std::to_string(axis) + ".tmp"; }
std::string MomentCurveFileName(int axis) { return "mb" + std::to_string(axis) + ".tmp"; }
std::string DeflectionCurveFileName(int axis) { return "biege" + std::to_string(axis) + ".tmp"; }

std::vector<std::string> SupportForceLines(const statics::BeamSolution& solution) {
    const auto& forces = solution.supportForces();
    std::vector<std::string> lines{Str(static_cast<double>(forces.size()) - 1)};
    for (double f : forces) lines.push_back(Str(f));
    return lines;
}

std::vector<statics::SectionState> SampleStates(const statics::BeamSolution& solution) {
    const double L = solution.length();
    std::vector<double> fromLeft(kSamples);
    for (int i = 0; i < kSamples; ++i) fromLeft[static_cast<size_t>(kSamples - 1 - i)] = L - sampleAt(L, i);
    auto states = solution.statesAtAscendingS(fromLeft);
    std::reverse(states.begin(), states.end());
    return states;
}

std::vector<uint8_t> MomentCurveBytes(const statics::BeamSolution& solution,
                                      const std::vector<statics::SectionState>& samples) {
    std::vector<uint8_t> bytes(16 * samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        storeDouble(&bytes[16 * i], samples[i].m);
        storeDouble(&bytes[16 * i + 8], sampleAt(solution.length(), static_cast<int>(i)));
    }
    return bytes;
}

std::vector<uint8_t> DeflectionCurveBytes(const statics::BeamSolution& solution,
                                          const std::vector<statics::SectionState>& samples) {
    std::vector<uint8_t> bytes(8 * samples.size());
    const double ei = solution.stiffness();
    for (size_t i = 0; i < samples.size(); ++i)
        storeDouble(&bytes[8 * i], solution.hasDeflection() ? samples[i].w / ei : 0.0);
    return bytes;
}

} // namespace kovalt::rundal
