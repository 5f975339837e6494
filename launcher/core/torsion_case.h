// The cases of the torsion calculator and the constants its formulas are written with.
#pragma once

#include <cstdint>

namespace kovalt::launcher::torsion {

/// The calculation case, numbered as the case pictures of the torsion window.
enum TorsionCase : int16_t {
    PowerTorque = 1,
    TwistAngle = 2,
    RectangularShaft = 3,
    SolidShaft = 4,
    HollowShaft = 5,
};

inline constexpr int kFirstCase = PowerTorque;
inline constexpr int kLastCase = HollowShaft;

/// Rows feld(0)..feld(7) of the torsion window; 6 and 7 show Wt and It of the shaft cases.
inline constexpr int kRowCount = 8;
inline constexpr int kSectionModulusRow = 6;
inline constexpr int kTorsionInertiaRow = 7;

/// pi as the torsion formulas have always written it; results stay comparable with older pages.
inline constexpr double kPi = 3.141592654;

/// Places after the point of every shown torsion result.
inline constexpr int16_t kResultDigits = 4;

inline bool IsTorsionCase(int torsionCase) {
    return torsionCase >= kFirstCase && torsionCase <= kLastCase;
}

/// The shaft cases show Wt and It of their section.
inline bool HasSectionRows(int torsionCase) {
    return torsionCase == RectangularShaft || torsionCase == SolidShaft || torsionCase == HollowShaft;
}

} // namespace kovalt::launcher::torsion
