// Bisection on a bracket.
#include "root_of_increasing.h"

#include <cmath>
#include <limits>

namespace kovalt::launcher::torsion {

std::optional<double> RootOfIncreasing(const std::function<double(double)>& u, double lo, double hi,
                                       bool lowOpen) {
    // A reversed or non-finite bracket gives nothing. !(lo <= hi) also rejects NaN.
    if (!(lo <= hi) || !std::isfinite(lo) || !std::isfinite(hi)) return std::nullopt;
    const double uHigh = u(hi);
    // The upper end is checked first, so a root exactly at hi returns at once.
    if (std::isnan(uHigh) || uHigh < 0) return std::nullopt;
    if (uHigh == 0) return hi;
    // With lowOpen, u is never called at lo and uLow starts at minus infinity.
    double uLow = -std::numeric_limits<double>::infinity();
    if (!lowOpen) {
        uLow = u(lo);
        if (std::isnan(uLow) || uLow > 0) return std::nullopt;
        if (uLow == 0) return lo;
    }
    double low = lo, high = hi, uHi = uHigh;
    for (;;) {
        // The midpoint is taken as low plus half the gap, which cannot overflow as (low + high) /
        // 2 could.
        const double mid = low + (high - low) / 2;
        if (mid <= low || mid >= high) break; // the bracket holds two neighbouring doubles
        const double uMid = u(mid);
        if (std::isnan(uMid)) return std::nullopt;
        if (uMid == 0) return mid;
        // The loop keeps u(low) < 0 < u(high).
        if (uMid < 0) {
            low = mid;
            uLow = uMid;
        } else {
            high = mid;
            uHi = uMid;
        }
    }
    if (lowOpen && low == lo) return high; // lo itself is no candidate
    // The endpoint with the smaller |u| is returned, with ties going to high. With uLow -0.2 and
    // uHi 0.3 the result is low.
    return -uLow < uHi ? low : high;
}

} // namespace kovalt::launcher::torsion
