// The checks of the dimensions before the formulas run. Zero thicknesses pass here: where they make
// the formulas divide by zero, the calculation fails there with the same message.
#include "profile_geometry.h"
#include "profile_shape.h"

#include <algorithm>

namespace kovalt::sektrum {

bool GeometryExists(int profile, const Dimensions& x) {
    if (x.x0 < 0 || x.x1 < 0 || x.x2 < 0 || x.x3 < 0) return false;
    const double a = x.x0, b = x.x1, c = x.x2, d = x.x3;
    switch (profile) {
    case SolidCircle:
    case HexagonSection:
    case OctagonSection:
        return a > 0;
    case CircularTube:
        return a > 0 && b < a;
    case EllipseSection:
    case RectangleSection:
    case TriangleSection:
        return a > 0 && b > 0;
    case TrapezoidSection:
        return a > 0 && c > 0;
    case RectangularHollowSection:
        return a > 0 && b > 0 && 2 * c < std::min(a, b);
    case ISection:
        return a > 0 && b > 0 && d <= b; // B, H, d, h
    case UChannel:
        return a > 0 && b > 0 && d <= b && c <= a; // B, H, d, h
    case ZSection:
        return a > 0 && b > 0 && 2 * d < b && c <= a; // B, H, d, t
    case CruciformSection:
        return a > 0 && b > 0 && c <= b && d <= a; // B, H, t, d
    case TSection:
    case LAngle:
        return a > 0 && b > 0 && c <= a && d <= b; // B, H, d, t
    default:
        return false;
    }
}

} // namespace kovalt::sektrum
