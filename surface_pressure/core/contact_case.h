// The contact cases of the surface-pressure calculator, its rows and the constants its formulas
// are written with.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kovalt::dorna {

/// The contact case, numbered as the case pictures of the pressure window and the page templates.
enum ContactCase : int16_t {
    CylinderOnCylinder = 1,
    SphereOnSphere = 2,
    CylinderOnPlane = 3,
    SphereOnPlane = 4,
    Thread = 5,
    Journal = 6,
    PrismGuide = 7,
    PinOrRivet = 8,
};

inline constexpr int kFirstCase = CylinderOnCylinder;
inline constexpr int kLastCase = PinOrRivet;

inline bool IsContactCase(int contactCase) {
    return contactCase >= kFirstCase && contactCase <= kLastCase;
}

/// The value boxes feld(0)..feld(5) and the pressure row feld(7); there is no feld(6).
inline constexpr int kInputRowCount = 6;
inline constexpr int kPressureRow = 7;
inline constexpr int kRowCount = 8;

/// The texts of feld(0)..feld(7); entry 6 is never read nor written.
using ContactRows = std::array<std::string, kRowCount>;

/// Hertz pressure of two steel bodies (E = 210000 N/mm^2, Poisson's ratio 0.3), as the pages have
/// always computed it: line contact sqrt(E / (2 pi (1 - 0.09))), point contact
/// cbrt(6 E*^2 / pi^3) with E* = E / (2 (1 - 0.09)).
inline constexpr double kHertzLineConstant = 191.6456725;
inline constexpr double kHertzPointConstant = 1370.879079;
/// pi as the bearing-area formulas write it.
inline constexpr double kPi = 3.141592654;
/// pi times this is the area of a circle of unit diameter.
inline constexpr double kQuarter = 0.25;

/// Places after the point of every computed pressure-page value.
inline constexpr int16_t kResultDigits = 4;

} // namespace kovalt::dorna
