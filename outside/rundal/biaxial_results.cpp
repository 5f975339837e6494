// Result files of one axis of the biaxial beam.
#include "biaxial_results.h"

#include <algorithm>
#include <cmath>

namespace kovalt::rundal {

CurveFiles SampleCurves(const statics::BeamSolution& solution) {
    std::vector<MomentSample> moments(kSamples);
    std::vector<double> deflections(kSamples);
    const auto& segments = solution.segments();
    const double L = solution.length(), ei = solution.stiffness();
    bool finite = true;
    size_t k = segments.size() - 1; // samples run from the right end, segments from the left
    for (size_t i = 0; i < kSamples; ++i) {
        const double d = L * static_cast<double>(i) / (kSamples - 1), s = L - d;
        while (k > 0 && segments[k].start > s)
            --k;
        const statics::Segment& seg = segments[k];
        const statics::SectionState state = seg.stateAt(std::clamp(s - seg.start, 0.0, seg.length));
        const double w = solution.hasDeflection() ? state.w / ei : 0.0;
        finite = finite && std::isfinite(state.m) && std::isfinite(w);
        moments[i] = {state.m, d};
        deflections[i] = w;
    }
    return {MomentCurveBytes(moments), DeflectionCurveBytes(deflections), finite};
}

} // namespace kovalt::rundal
