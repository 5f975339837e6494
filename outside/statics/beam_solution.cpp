// Reading the solved beam at any place.
#include "beam_solution.h"

#include <algorithm>
#include <cmath>

namespace kovalt::statics {

// The first segment starting after s, less one: a place exactly on a break belongs to the segment
// starting there, and a place before the first start gives 0.
size_t BeamSolution::segmentAt(double s) const {
    auto it = std::upper_bound(segments_.begin(), segments_.end(), s,
                               [](double value, const Segment& seg) { return value < seg.start; });
    if (it == segments_.begin()) return 0;
    return static_cast<size_t>(it - segments_.begin()) - 1;
}

SectionState BeamSolution::stateAtS(double s) const {
    if (segments_.empty()) return {};
    s = std::clamp(s, 0.0, length_);
    const Segment& seg = segments_[segmentAt(s)];
    // The min keeps s = L inside the last segment, which has no segment after it.
    return seg.stateAt(std::min(s - seg.start, seg.length));
}

ShearSides BeamSolution::shearSides(double d) const {
    if (segments_.empty()) return {};
    const double s = std::clamp(length_ - d, 0.0, length_);
    const size_t k = segmentAt(s);
    const Segment& seg = segments_[k];
    const double t = std::min(s - seg.start, seg.length);
    const double here = seg.shear()(t);
    // At a break the segment before ends here, and its end value is the shear towards the left
    // end; at s = 0 both sides take the value here.
    if (t == 0 && k > 0) {
        const Segment& before = segments_[k - 1];
        return {before.shear()(before.length), here};
    }
    return {here, here};
}

double BeamSolution::shear(double d) const {
    const ShearSides sides = shearSides(d);
    // On equal magnitudes the side towards the left end wins.
    return std::fabs(sides.towardsLeftEnd) >= std::fabs(sides.towardsRightEnd) ? sides.towardsLeftEnd
                                                                               : sides.towardsRightEnd;
}

double BeamSolution::moment(double d) const {
    return stateAtS(length_ - d).m;
}

double BeamSolution::slope(double d) const {
    return hasDeflection() ? stateAtS(length_ - d).phi / stiffness_ : 0.0;
}

double BeamSolution::deflection(double d) const {
    return hasDeflection() ? stateAtS(length_ - d).w / stiffness_ : 0.0;
}

} // namespace kovalt::statics
