// Result files of one axis of the biaxial beam.
#include "biaxial_results.h"

#include "common/core/binary.h"

#include <algorithm>

namespace kovalt::rundal {

void SampleCurves(const statics::BeamSolution& solution, CurveFiles& files) {
    // Written in place: the bytes MomentCurveBytes and DeflectionCurveBytes give for the samples.
    files.moments.resize(kMomentCurveFileSize);
    files.deflections.resize(kDeflectionCurveFileSize);
    const auto& segments = solution.segments();
    const double L = solution.length(), ei = solution.stiffness();
    const bool deflected = solution.hasDeflection();
    uint8_t* const moments = files.moments.data();
    uint8_t* const deflections = files.deflections.data();
    // x - x is +0 for a finite x and not a number otherwise, so check stays +0 exactly while every
    // value is finite, without a branch per sample. d = L·i/10000 grows with i, so every d is finite
    // when the last one is (L·i overflows for L beyond about 1.8E304 although L itself is finite).
    const double lastPlace = L * static_cast<double>(kSamples - 1) / (kSamples - 1);
    double check = lastPlace - lastPlace;
    // Samples run from the right end, segments from the left: each segment from the right end on
    // takes the samples from the first not taken yet to the last one that lies on it. It is copied,
    // so that the stores into the files cannot change it, and stays at hand from sample to sample.
    size_t i = 0;
    for (size_t k = segments.size(); k-- > 0;) {
        const statics::Segment seg = segments[k];
        for (; i < kSamples; ++i) {
            const double d = L * static_cast<double>(i) / (kSamples - 1), s = L - d;
            if (k > 0 && s < seg.start) break; // on a segment further left
            const statics::SectionState state = seg.stateAt(std::clamp(s - seg.start, 0.0, seg.length));
            const double w = deflected ? state.w / ei : 0.0;
            check += (state.m - state.m) + (w - w);
            PutDoubleAt(moments + 16 * i, state.m);
            PutDoubleAt(moments + 16 * i + 8, d);
            PutDoubleAt(deflections + 8 * i, w);
        }
    }
    files.finite = check == 0;
}

} // namespace kovalt::rundal
