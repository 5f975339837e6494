// Reading the beam fields.
#include "beam_input.h"

#include "common/core/number_form.h"

namespace kovalt::zazidid {

void ReadBeamDataFields(const BeamFieldTexts& fi, BeamModule& module) {
    module.BeamLength = Val(fi[kFieldL]);
    module.ElasticModulus = Val(fi[kFieldE]);
    module.MomentOfInertia = Val(fi[kFieldI]);
    for (int k = 0; k < 3; ++k) {
        const std::string& text = fi[kFieldDx1 + k];
        // The flag only tests for emptiness, so a text of blanks counts as given; the value is
        // parsed either way.
        module.EvalPointGiven[k] = text.empty() ? 0.0 : 1.0;
        module.EvalPointX[k] = Val(text);
    }
}

// Layout: supports at 0..9, point loads at 10..37 and line loads at 38..73, which fills all 74
// fields.
OverviewTexts MakeOverview(const BeamInputTexts& texts) {
    OverviewTexts overview;
    for (int i = 0; i < kSupportFieldCount; ++i)
        overview[i] = texts.supports[i];
    for (int i = 0; i < kPointLoadFieldCount; ++i)
        overview[kOverviewPointLoads + i] = texts.pointLoads[i];
    for (int i = 0; i < kLineLoadFieldCount; ++i)
        overview[kOverviewLineLoads + i] = texts.lineLoads[i];
    return overview;
}

} // namespace kovalt::zazidid
