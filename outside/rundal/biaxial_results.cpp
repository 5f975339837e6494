// Result files of one axis of the biaxial beam.
#include "biaxial_results.h"

#include "common/core/binary.h"

#include <algorithm>
#include <cmath>

namespace kovalt::rundal {

void SampleCurves(const statics::BeamSolution& solution, CurveFiles& files) {
    // Written in place: the bytes MomentCurveBytes and DeflectionCurveBytes give for the samples.
    files.moments.resize(kMomentCurveFileSize);
    files.deflections.resize(kDeflectionCurveFileSize);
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
        // L·i overflows for L beyond about 1.8E304 although L itself is finite.
        finite = finite && std::isfinite(d) && std::isfinite(state.m) && std::isfinite(w);
        PutDoubleAt(files.moments.data() + 16 * i, state.m);
        PutDoubleAt(files.moments.data() + 16 * i + 8, d);
        PutDoubleAt(files.deflections.data() + 8 * i, w);
    }
    files.finite = finite;
}

} // namespace kovalt::rundal
