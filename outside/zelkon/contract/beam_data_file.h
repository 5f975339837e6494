// The beam data file of the uniaxial beam: 118 little-endian doubles (944 bytes), saved by the user
// of zazidid as ".CAL" and written as "WORKSTA.CAL" for libzelkon. One codec serves both sides.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kovalt::zelkon {

/// The beam the solver reads from the current folder.
inline constexpr const char* kBeamDataFile = "WORKSTA.CAL";

inline constexpr size_t kBeamDataValues = 118;
inline constexpr size_t kBeamDataFileSize = kBeamDataValues * 8;
inline constexpr double kBeamDataVersion = 23.22;
inline constexpr double kOldestReadableVersion = 22.1;
inline constexpr double kNewestReadableVersion = 23.3;
/// Files older than this hold the moment of inertia in mm^4 / 10000 units of cm^4.
inline constexpr double kInertiaInCm4SinceVersion = 22.9;
inline constexpr double kEmptySupport = -1.0;

inline constexpr size_t kSupportSlots = 13, kSupportRows = 10;
inline constexpr size_t kLineLoadSlots = 61, kLineLoadRows = 9;
inline constexpr size_t kPointLoadSlots = 32, kPointLoadRows = 14;

/// One complete beam input as the file holds it. Positions are mm from the right end.
struct BeamDataRecord {
    double version = kBeamDataVersion;
    double length = 0;                                ///< L [mm]
    double elasticModulus = 0;                        ///< E [N/mm^2]
    double momentOfInertia = 0;                       ///< I [cm^4] (see kInertiaInCm4SinceVersion)
    std::array<double, 3> evalX{};                    ///< dx1..dx3 [mm]
    std::array<double, 3> evalGiven{};                ///< 1.0 when the dx field was filled
    double leftClamped = 0;                           ///< left end (x = L) clamped, 1.0 or 0.0
    double rightClamped = 0;                          ///< right end (x = 0) clamped, 1.0 or 0.0
    std::array<double, kSupportSlots> supports{};     ///< [mm], kEmptySupport for none
    std::array<double, kLineLoadSlots> lineLoads{};   ///< rows of q1, q2 [N/mm], ql, d [mm]
    std::array<double, kPointLoadSlots> pointLoads{}; ///< rows of F [N], d [mm]

    BeamDataRecord() { supports.fill(kEmptySupport); }

    /// I in cm^4 whatever the version of the file.
    double momentOfInertiaCm4() const {
        return version < kInertiaInCm4SinceVersion ? momentOfInertia * 0.0001 : momentOfInertia;
    }
};

enum class BeamDataStatus {
    Ok,
    Unreadable,   ///< missing file, wrong size, or a value that is not finite
    WrongVersion, ///< version outside 22.1 to 23.3
};

std::vector<uint8_t> EncodeBeamData(const BeamDataRecord& record);

/// Decodes and checks the whole file before anything is taken over: on any status but Ok the
/// record is left as it was.
BeamDataStatus DecodeBeamData(const std::vector<uint8_t>& bytes, BeamDataRecord& record);

/// Writes the file whole or not at all.
bool WriteBeamData(const std::string& path, const BeamDataRecord& record);

BeamDataStatus ReadBeamData(const std::string& path, BeamDataRecord& record);

} // namespace kovalt::zelkon
