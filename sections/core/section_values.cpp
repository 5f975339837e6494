// One entry for the formulas of all profiles; a calculation with any value that is not finite fails
// as a whole, so that no row ever shows one.
#include "section_values.h"
#include "solid_sections.h"
#include "thin_walled_sections.h"

#include <cmath>

namespace kovalt::sektrum {

std::optional<SectionRows> SectionProperties(int profile, const Dimensions& x) {
    ArithmeticGuard g;
    SectionRows rows;
    if (!SolidSectionRows(profile, x, g, rows) && !ThinWalledSectionRows(profile, x, g, rows)) return {};
    if (g.failed()) return {};
    for (double v : rows.values)
        if (!std::isfinite(v)) return {};
    return rows;
}

} // namespace kovalt::sektrum
