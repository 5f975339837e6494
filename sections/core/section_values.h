// The section properties of the fifteen profiles: area, second moments, section moduli, torsion
// values, radii of gyration and centroid distances, in the row order of the profile window.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kovalt::sektrum {

/// The four input dimensions of one calculation [cm], in the order of the input boxes; each profile
/// names them by its input captions (the I-section: B, H, d, h).
struct Dimensions {
    double x0 = 0, x1 = 0, x2 = 0, x3 = 0;
};

/// The result rows of one profile: values[k] is row k (in the units of its caption: cm^2, cm^3,
/// cm^4, cm, centroid distances in mm); the profiles with a torsion correction factor also name its
/// row, which follows the values, and its text.
struct SectionRows {
    std::vector<double> values;
    int kfRow = -1;
    std::string kfText;
};

/// The rows of the profile; nothing when the arithmetic fails (a division by zero, 0 / 0, a value
/// beyond the range of a double, or a radius of gyration of a negative quotient).
std::optional<SectionRows> SectionProperties(int profile, const Dimensions& x);

/// pi as the section formulas write it.
inline constexpr double kSectionPi = 3.14159265359;

/// The kf row's text when a composed profile's rectangles fail the dimension test.
inline constexpr const char* kDimensionError = "Error: Abmaßfehler";

} // namespace kovalt::sektrum
