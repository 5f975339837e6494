// The fifteen profile shapes of sektrum, numbered as the profile icons of the profile window.
#pragma once

#include <cstdint>

namespace kovalt::sektrum {

enum ProfileShape : int16_t {
    SolidCircle = 1,
    CircularTube = 2,
    EllipseSection = 3,
    RectangleSection = 4,
    TrapezoidSection = 5,
    TriangleSection = 6,
    HexagonSection = 7,
    OctagonSection = 8,
    RectangularHollowSection = 9,
    ISection = 10,
    UChannel = 11,
    ZSection = 12,
    CruciformSection = 13,
    TSection = 14,
    LAngle = 15,
};

inline constexpr int kFirstProfile = SolidCircle;
inline constexpr int kLastProfile = LAngle;
inline constexpr int kProfileCount = 15;

/// Input boxes sinput(0..3) and result rows output(0..15) of the profile window.
inline constexpr int kInputCount = 4;
inline constexpr int kResultCount = 16;

inline bool IsProfile(int profile) {
    return profile >= kFirstProfile && profile <= kLastProfile;
}

} // namespace kovalt::sektrum
