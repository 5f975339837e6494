// Result files of one axis of the biaxial beam.
#include "biaxial_results.h"

#include "common/core/binary.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kovalt::rundal {
namespace {

/// Two samples side by side: each operation on a pair rounds each of its two values exactly as the
/// same operation on one double does, so a pair gives the bits of two single samples.
using Pair = double __attribute__((vector_size(16)));

/// A segment's polynomial coefficients for one sample (double) or two (Pair).
template <class T> struct Coefficients { T start, length, w, phi, m, v, q, g; };

Coefficients<double> coefficientsOf(const statics::Segment& seg) {
    return {seg.start, seg.length, seg.at.w, seg.at.phi, seg.at.m, seg.at.v, seg.q, seg.g};
}

Coefficients<Pair> coefficientsOf(const statics::Segment& a, const statics::Segment& b) {
    return {Pair{a.start, b.start}, Pair{a.length, b.length}, Pair{a.at.w, b.at.w}, Pair{a.at.phi, b.at.phi},
            Pair{a.at.m, b.at.m},   Pair{a.at.v, b.at.v},     Pair{a.q, b.q},       Pair{a.g, b.g}};
}

/// Moment and E·I·w at s on the segment: std::clamp of s - start to the segment and the
/// expressions of Segment::stateAt, operation for operation.
template <class T> void momentAndDeflection(const Coefficients<T>& c, T s, T& m, T& w) {
    constexpr double k2 = 1.0 / 2, k6 = 1.0 / 6, k24 = 1.0 / 24, k120 = 1.0 / 120;
    const T zero{}, x = s - c.start;
    const T t = x < zero ? zero : (c.length < x ? c.length : x);
    w = c.w + t * (c.phi - t * (c.m * k2 + t * (c.v * k6 - t * (c.q * k24 + t * c.g * k120))));
    m = c.m + t * (c.v - t * (c.q * k2 + t * c.g * k6));
}

} // namespace

void SampleCurves(const statics::BeamSolution& solution, CurveFiles& files) {
    // Written in place: the files' bytes are the same as MomentCurveBytes and DeflectionCurveBytes
    // give for the samples. Three passes, each of samples that do not wait for one another: the
    // places d, then moment and E·I·w, then w.
    files.moments.resize(kMomentCurveFileSize);
    files.deflections.resize(kDeflectionCurveFileSize);
    uint8_t* const moments = files.moments.data();
    uint8_t* const deflections = files.deflections.data();
    const auto& segments = solution.segments();
    const double L = solution.length(), ei = solution.stiffness();
    const auto at = [](const uint8_t* p) {
        double value;
        std::memcpy(&value, p, sizeof value);
        return value;
    };
    constexpr size_t kPairs = kSamples / 2; // and the last sample alone
    for (size_t i = 0; i < 2 * kPairs; i += 2) {
        const Pair d = L * Pair{static_cast<double>(i), static_cast<double>(i + 1)} / (kSamples - 1);
        PutDoubleAt(moments + 16 * i + 8, d[0]);
        PutDoubleAt(moments + 16 * i + 24, d[1]);
    }
    PutDoubleAt(moments + 16 * (kSamples - 1) + 8, L * static_cast<double>(kSamples - 1) / (kSamples - 1));

    // Samples run from the right end, segments from the left; the coefficients of a pair are
    // gathered again only when one of its segments changes.
    size_t k = segments.size() - 1, firstSegment = k + 1, secondSegment = k + 1;
    const auto segmentOf = [&](double s) {
        while (k > 0 && segments[k].start > s)
            --k;
        return k;
    };
    // Stays 0 while every value is finite (x - x is not a number for infinite x): L·i overflows for
    // L beyond about 1.8E304 although L itself is finite.
    Pair notFinite{};
    Coefficients<Pair> pair{};
    for (size_t i = 0; i < 2 * kPairs; i += 2) {
        const Pair d{at(moments + 16 * i + 8), at(moments + 16 * i + 24)}, s = L - d;
        const size_t first = segmentOf(s[0]), second = segmentOf(s[1]);
        if (first != firstSegment || second != secondSegment) {
            pair = coefficientsOf(segments[first], segments[second]);
            firstSegment = first;
            secondSegment = second;
        }
        Pair m, w;
        momentAndDeflection(pair, s, m, w);
        notFinite += (d - d) + (m - m);
        PutDoubleAt(moments + 16 * i, m[0]);
        PutDoubleAt(moments + 16 * i + 16, m[1]);
        PutDoubleAt(deflections + 8 * i, w[0]);
        PutDoubleAt(deflections + 8 * i + 8, w[1]);
    }
    const double d = at(moments + 16 * (kSamples - 1) + 8);
    double m, w;
    momentAndDeflection(coefficientsOf(segments[segmentOf(L - d)]), L - d, m, w);
    notFinite[0] += (d - d) + (m - m);
    PutDoubleAt(moments + 16 * (kSamples - 1), m);
    PutDoubleAt(deflections + 8 * (kSamples - 1), w);

    if (!solution.hasDeflection()) {
        std::fill(files.deflections.begin(), files.deflections.end(), uint8_t{0});
    } else {
        for (size_t i = 0; i < 2 * kPairs; i += 2) {
            const Pair w = Pair{at(deflections + 8 * i), at(deflections + 8 * i + 8)} / ei;
            notFinite += w - w;
            PutDoubleAt(deflections + 8 * i, w[0]);
            PutDoubleAt(deflections + 8 * i + 8, w[1]);
        }
        const double last = at(deflections + 8 * (kSamples - 1)) / ei;
        notFinite[0] += last - last;
        PutDoubleAt(deflections + 8 * (kSamples - 1), last);
    }
    files.finite = notFinite[0] == 0 && notFinite[1] == 0;
}

} // namespace kovalt::rundal
