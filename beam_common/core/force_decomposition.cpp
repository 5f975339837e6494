// Force decomposition.
#include "force_decomposition.h"

#include "common/core/number_form.h"

#include <cmath>

namespace kovalt::beam {

ForceComponents DecomposeForce(double force, double angleDegrees, double pi) {
    const double r = pi / 180 * angleDegrees;
    ForceComponents c{force * std::cos(r), force * std::sin(r)};
    // The rounded π would leave a tiny remainder on the axes themselves.
    if (angleDegrees == 0 || angleDegrees == 180 || angleDegrees == 360)
        c.Fy = 0;
    else if (angleDegrees == 90 || angleDegrees == 270)
        c.Fx = 0;
    return c;
}

std::optional<size_t> FirstFreeForceField(const std::vector<std::string>& forceTexts) {
    for (size_t i = 0; i < forceTexts.size(); ++i)
        if (Val(forceTexts[i]) == 0) return i;
    return std::nullopt;
}

} // namespace kovalt::beam
