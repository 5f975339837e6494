// Result files of one axis of the biaxial beam.
#include "biaxial_results.h"

#include "common/core/binary.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace kovalt::rundal {
namespace {

/// Samples side by side: each operation on a vector rounds each of its values exactly as the same
/// operation on one double does, so a vector gives the bits of single samples.
using Pair = double __attribute__((vector_size(16)));
#if defined(__x86_64__)
/// Four samples side by side, for processors with AVX2.
using Quad = double __attribute__((vector_size(32)));
#endif

template <class T> constexpr size_t kLanes = sizeof(T) / sizeof(double);
/// Indices of two samples side by side.
using IndexPair = int32_t __attribute__((vector_size(8)));
/// Samples worked out at once for a segment, whether or not all of them lie on it: as many as a Quad
/// holds (most segments hold fewer than 8 samples, and a larger block works out more in vain).
constexpr size_t kBlock = 4;

double at(const uint8_t* p) {
    double value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

/// value in every lane (copied: arithmetic would turn -0 into +0; an initializer of all the lanes
/// is one broadcast, where setting them one by one takes two shuffles).
template <class T> [[gnu::always_inline]] inline void fill(T& lanes, double value) {
    if constexpr (std::is_same_v<T, double>) {
        lanes = value;
    } else if constexpr (kLanes<T> == 2) {
        lanes = T{value, value};
    } else {
        static_assert(kLanes<T> == 4);
        lanes = T{value, value, value, value};
    }
}

/// A segment's polynomial coefficients for one sample (double) or several (a vector); mHalf and
/// vSixth are m/2 and v/6 as the polynomials without line load take them.
template <class T> struct Coefficients { T start, length, w, phi, m, v, q, g, mHalf, vSixth; };

template <class T>
[[gnu::always_inline]] inline void fillCoefficients(Coefficients<T>& c, const statics::Segment& seg) {
    constexpr double k2 = 1.0 / 2, k6 = 1.0 / 6;
    fill(c.start, seg.start);
    fill(c.length, seg.length);
    fill(c.w, seg.at.w);
    fill(c.phi, seg.at.phi);
    fill(c.m, seg.at.m);
    fill(c.v, seg.at.v);
    fill(c.q, seg.q);
    fill(c.g, seg.g);
    fill(c.mHalf, seg.at.m * k2);
    fill(c.vSixth, seg.at.v * k6);
}

/// Moment and E·I·w at s on the segment: std::clamp of s - start to the segment and the
/// expressions of Segment::stateAt (Unloaded: of Segment::unloadedStateAt), operation for operation.
template <bool Unloaded, class T>
[[gnu::always_inline]] inline void momentAndDeflection(const Coefficients<T>& c, const T& s, T& m, T& w) {
    constexpr double k2 = 1.0 / 2, k6 = 1.0 / 6, k24 = 1.0 / 24, k120 = 1.0 / 120;
    const T zero{}, x = s - c.start;
    const T t = x < zero ? zero : (c.length < x ? c.length : x);
    if constexpr (Unloaded) {
        w = c.w + t * (c.phi - t * (c.mHalf + t * c.vSixth));
        m = c.m + t * c.v;
    } else {
        w = c.w + t * (c.phi - t * (c.m * k2 + t * (c.v * k6 - t * (c.q * k24 + t * c.g * k120))));
        m = c.m + t * (c.v - t * (c.q * k2 + t * c.g * k6));
    }
}

/// Where the samples go: the moment file and the deflection file; d of each sample.
struct Target {
    uint8_t* moments;
    uint8_t* deflections;
    const double* d;
    const uint32_t* ends; ///< of each segment, the first sample left of it
    double L;
    double ei; ///< E·I, by which the deflections are divided when the beam has it
};

/// The lanes of v as little-endian doubles at out.
template <class T> [[gnu::always_inline]] inline void put(uint8_t* out, const T& v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &v, sizeof v);
    } else {
        for (size_t l = 0; l < kLanes<T>; ++l)
            PutDoubleAt(out + 8 * l, v[l]);
    }
}

/// The records (m, d) of the samples of the lanes, one after the other.
template <class T> [[gnu::always_inline]] inline void putRecords(uint8_t* out, const T& m, const T& d) {
    if constexpr (kLanes<T> == 2) {
        put(out, __builtin_shufflevector(m, d, 0, 2));
        put(out + 16, __builtin_shufflevector(m, d, 1, 3));
    } else {
        static_assert(kLanes<T> == 4);
        // Within the halves first, then the halves: four shuffles instead of six.
        const T low = __builtin_shufflevector(m, d, 0, 4, 2, 6),
                high = __builtin_shufflevector(m, d, 1, 5, 3, 7);
        put(out, __builtin_shufflevector(low, high, 0, 1, 4, 5));
        put(out + 32, __builtin_shufflevector(low, high, 2, 3, 6, 7));
    }
}

/// Writes the samples from i on (as many as T holds) on the segment c, E·I·w into the deflection
/// file (divided by E·I afterwards); adds m - m to check, which stays 0 unless a moment is not
/// finite.
template <bool Unloaded, class T>
[[gnu::always_inline]] inline void samples(const Target& to, const Coefficients<T>& c, size_t i, T& check) {
    T d, m, w;
    std::memcpy(&d, to.d + i, sizeof d);
    momentAndDeflection<Unloaded>(c, to.L - d, m, w);
    putRecords(to.moments + 16 * i, m, d);
    put(to.deflections + 8 * i, w);
    check += m - m;
}

template <bool Unloaded> double oneSample(const Target& to, const Coefficients<double>& c, size_t i) {
    double m, w;
    momentAndDeflection<Unloaded>(c, to.L - to.d[i], m, w);
    PutDoubleAt(to.moments + 16 * i, m);
    PutDoubleAt(to.moments + 16 * i + 8, to.d[i]);
    PutDoubleAt(to.deflections + 8 * i, w);
    return m - m;
}

/// Divides the E·I·w of the samples from i to end by E·I, as many at a time as V holds (end - i a
/// multiple of them); adds w - w of each to check, which stays 0 unless one is not finite.
template <class V>
[[gnu::always_inline]] inline void divide(const Target& to, size_t i, size_t end, V& check) {
    for (; i < end; i += kLanes<V>) {
        V w;
        std::memcpy(&w, to.deflections + 8 * i, sizeof w);
        w = w / to.ei;
        put(to.deflections + 8 * i, w);
        check += w - w;
    }
}

/// Whether both lanes of a comparison of pairs hold.
template <class Mask> [[gnu::always_inline]] inline bool bothLanes(const Mask& mask) {
#if defined(__x86_64__)
    return __builtin_ia32_movmskpd(reinterpret_cast<const Pair&>(mask)) == 0x3;
#else
    return mask[0] != 0 && mask[1] != 0;
#endif
}

/// For each segment k from the right end, the first sample that lies left of it (L - d < start: the
/// samples run from the right end, so every later one does too; kSamples when none does): looked
/// for beside the sample whose d is nearest to L - start, never before the one of the segment right
/// of it. The leftmost segment holds every sample from there on.
[[gnu::always_inline]] inline void findEnds(const std::vector<statics::Segment>& segments, double L,
                                            const double* d, std::vector<uint32_t>& ends) {
    ends.resize(segments.size());
    const double perMillimetre = (kSamples - 1) / L;
    const auto leftOf = [&](size_t i, double start) { return L - d[i] < start; };
    size_t first = 0, k = segments.size();
    const auto walk = [&](size_t segment) {
        const double start = segments[segment].start;
        const double guess = (L - start) * perMillimetre + 1; // not a number for no guess
        size_t i = guess > static_cast<double>(first)
                       ? (guess < kSamples ? static_cast<size_t>(guess) : static_cast<size_t>(kSamples))
                       : first;
        while (i > first && leftOf(i - 1, start))
            --i;
        while (i < kSamples && !leftOf(i, start))
            ++i;
        ends[segment] = static_cast<uint32_t>(i);
        first = i;
    };
    if (L > 0) {
        // d grows with i, so whether a sample lies left of start changes once along the samples:
        // where the sample g of the guess lies left of start and the one before it does not (as
        // for nearly every segment), the walk would find the later of g and first. Checked for two
        // segments at a time, with d of both samples worked out as the places are (a load of them
        // would have to wait for the guess).
        while (k > 2) {
            const Pair start{segments[k - 1].start, segments[k - 2].start};
            const Pair guess = (L - start) * perMillimetre + 1;
            const auto inside = guess >= 1 && guess < kSamples; // false for no guess
            const IndexPair at = __builtin_convertvector(inside ? guess : Pair{} + 1, IndexPair);
            const Pair i = __builtin_convertvector(at, Pair);
            const bool all = bothLanes(inside && !(L - L * (i - 1) / (kSamples - 1) < start) &&
                                       L - L * i / (kSamples - 1) < start);
            for (size_t l = 0; l < 2; ++l) {
                if (all) {
                    first = std::max(first, static_cast<size_t>(at[l]));
                    ends[k - 1] = static_cast<uint32_t>(first);
                } else {
                    walk(k - 1);
                }
                --k;
            }
        }
    }
    while (k-- > 1)
        walk(k);
    ends[0] = kSamples;
}

/// d = L·i/10000 of every sample; false when one is not finite (L·i overflows for L beyond about
/// 1.8E304 although L itself is finite). d grows with i, so the last is the largest.
template <class V> [[gnu::always_inline]] inline bool placesOf(double L, double* d) {
    V i{};
    for (size_t l = 0; l < kLanes<V>; ++l)
        i[l] = static_cast<double>(l);
    size_t k = 0;
    for (; k + kLanes<V> <= kSamples; k += kLanes<V>) {
        const V lanes = L * i / (kSamples - 1);
        std::memcpy(d + k, &lanes, sizeof lanes);
        i += kLanes<V>;
    }
    for (; k < kSamples; ++k)
        d[k] = L * static_cast<double>(k) / (kSamples - 1);
    return std::isfinite(d[kSamples - 1]);
}

/// Moments and deflections of every sample, segment by segment from the right end (the samples run
/// from the right end, segments from the left). The samples of a segment are written a block at a
/// time: a block that reaches past the segment is written whole, and the segments after it write
/// those samples again. With E·I (Deflected) the samples no later segment writes again are divided
/// by it a stretch at a time, while they are still at hand (a pass of its own would read them
/// again). Returns 0 unless a value written was not finite.
template <bool Unloaded, bool Deflected, class V>
[[gnu::always_inline]] inline double sampleAll(const statics::BeamSolution& solution, const Target& to) {
    constexpr size_t kStretch = 64;
    const auto& segments = solution.segments();
    V check{}; // one variable, kept in a register (in memory each block would wait for the last)
    double rest = 0;
    size_t first = 0, divided = 0;
    for (size_t k = segments.size(); k-- > 0;) {
        const size_t last = to.ends[k];
        size_t i = first;
        if (i < last && i + kBlock <= kSamples) {
            Coefficients<V> c{};
            fillCoefficients(c, segments[k]);
            do {
                for (size_t j = 0; j < kBlock / kLanes<V>; ++j)
                    samples<Unloaded>(to, c, i + j * kLanes<V>, check);
                i += kBlock;
            } while (i < last && i + kBlock <= kSamples);
        }
        if (i < last) {
            Coefficients<double> c{};
            fillCoefficients(c, segments[k]);
            for (; i < last; ++i)
                rest += oneSample<Unloaded>(to, c, i);
        }
        first = last;
        if (Deflected && first - divided >= kStretch) {
            const size_t end = first - (first - divided) % kLanes<V>;
            divide(to, divided, end, check);
            divided = end;
        }
    }
    if constexpr (Deflected) {
        const size_t end = kSamples - (kSamples - divided) % kLanes<V>;
        divide(to, divided, end, check);
        for (size_t i = end; i < kSamples; ++i) {
            const double w = at(to.deflections + 8 * i) / to.ei;
            PutDoubleAt(to.deflections + 8 * i, w);
            rest += w - w;
        }
    }
    for (size_t l = 0; l < kLanes<V>; ++l)
        rest += check[l];
    return rest;
}

/// The places, then the samples, with vectors V: true when every value written is finite.
template <class V>
[[gnu::always_inline]] inline bool sampleWith(const statics::BeamSolution& solution, CurveFiles& files) {
    const double L = solution.length();
    const auto lengthBits = std::bit_cast<uint64_t>(L);
    if (files.placesLength != lengthBits || files.places.size() != kSamples) {
        files.placesLength.reset();
        files.places.resize(kSamples);
        if (!placesOf<V>(L, files.places.data())) return false;
        files.placesLength = lengthBits;
    }
    findEnds(solution.segments(), L, files.places.data(), files.segmentEnds);
    const Target to{
        files.moments.data(), files.deflections.data(), files.places.data(), files.segmentEnds.data(), L,
        solution.stiffness()};
    const bool unloaded = solution.withoutLineLoads();
    if (!solution.hasDeflection()) {
        const double moments =
            unloaded ? sampleAll<true, false, V>(solution, to) : sampleAll<false, false, V>(solution, to);
        std::memset(to.deflections, 0, kDeflectionCurveFileSize); // over the E·I·w written
        return moments == 0;
    }
    const double values =
        unloaded ? sampleAll<true, true, V>(solution, to) : sampleAll<false, true, V>(solution, to);
    return values == 0;
}

bool sampleWithPairs(const statics::BeamSolution& solution, CurveFiles& files) {
    return sampleWith<Pair>(solution, files);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] bool sampleWithQuads(const statics::BeamSolution& solution, CurveFiles& files) {
    return sampleWith<Quad>(solution, files);
}
#endif

/// Whether every value that the files hold is finite.
bool allFinite(const CurveFiles& files) {
    for (size_t i = 0; i < 2 * kSamples; ++i)
        if (!std::isfinite(at(files.moments.data() + 8 * i))) return false;
    for (size_t i = 0; i < kSamples; ++i)
        if (!std::isfinite(at(files.deflections.data() + 8 * i))) return false;
    return true;
}

void sample(const statics::BeamSolution& solution, CurveFiles& files, bool fourAtATime) {
    // Written in place: the files' bytes are the same as MomentCurveBytes and DeflectionCurveBytes
    // give for the samples.
    files.moments.resize(kMomentCurveFileSize);
    files.deflections.resize(kDeflectionCurveFileSize);
#if defined(__x86_64__)
    const bool finite = fourAtATime ? sampleWithQuads(solution, files) : sampleWithPairs(solution, files);
#else
    (void)fourAtATime;
    const bool finite = sampleWithPairs(solution, files);
#endif
    // A sample written again by a later segment may have left a moment that is not finite behind:
    // only the values the files hold count (a place that is not finite ends the sampling at once).
    files.finite = finite || (std::isfinite(files.places.back()) && allFinite(files));
}

} // namespace

void SampleCurves(const statics::BeamSolution& solution, CurveFiles& files) {
#if defined(__x86_64__)
    sample(solution, files, __builtin_cpu_supports("avx2"));
#else
    sample(solution, files, false);
#endif
}

void SampleCurvesTwoAtATime(const statics::BeamSolution& solution, CurveFiles& files) {
    sample(solution, files, false);
}

} // namespace kovalt::rundal
