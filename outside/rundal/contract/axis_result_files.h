// The result files that librundal's CALCS writes for one axis of the biaxial beam and the program
// reads back: "lager<a>.tmp" (support forces), "mb<a>.tmp" (moments) and "biege<a>.tmp"
// (deflections), a = the axis of "r.tmp". Both curve files sample the beam at d = i·L/10000 from the
// right end, i = 0..10000.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kovalt::rundal {

inline constexpr int kSamples = 10001;
inline constexpr int kMaxSupportForces = 4;
inline constexpr size_t kMomentCurveFileSize = 16 * kSamples;    ///< 160016 bytes
inline constexpr size_t kDeflectionCurveFileSize = 8 * kSamples; ///< 80008 bytes

std::string SupportForceFileName(int axis);    ///< "lager0.tmp", "lager1.tmp"
std::string MomentCurveFileName(int axis);     ///< "mb0.tmp", "mb1.tmp"
std::string DeflectionCurveFileName(int axis); ///< "biege0.tmp", "biege1.tmp"

/// Every work file of a biaxial calculation: the result files of both axes and "r.tmp".
std::vector<std::string> SolverWorkFiles();

struct MomentSample {
    double moment = 0;   ///< [N·mm], sagging positive
    double position = 0; ///< d [mm] from the right end
};

/// "lager" text: the count of forces minus 1, then each support force [N] (upward) with Str, in
/// the order of the used support slots of "r.tmp".
std::vector<std::string> SupportForceLines(const std::vector<double>& forces);

/// "mb": little-endian doubles, for each sample its moment, then its d.
std::vector<uint8_t> MomentCurveBytes(const std::vector<MomentSample>& samples);

/// "biege": little-endian doubles, the deflection [mm] (downward positive) of each sample.
std::vector<uint8_t> DeflectionCurveBytes(const std::vector<double>& deflections);

/// Reads the support forces [N] of a "lager" file: the count of its first line (rounded half to
/// even), then that many values by the suite's leading-number reader. A negative count gives no
/// forces. False (forces untouched) when the file is missing, holds fewer lines than announced, or
/// announces more than four forces or a count beyond a 16-bit integer.
bool ReadSupportForces(const std::string& path, std::vector<double>& forces);

/// The 10001 samples of an "mb" file; false (samples untouched) when the file is missing, shorter
/// than 10001 records, or holds a value that is not finite.
bool ReadMomentCurve(const std::string& path, std::vector<MomentSample>& samples);

/// The 10001 deflections [mm] of a "biege" file; false as for the moments.
bool ReadDeflectionCurve(const std::string& path, std::vector<double>& deflections);

} // namespace kovalt::rundal
