// Dimension searches.
#include "torsion_solvers.h"
#include "root_of_increasing.h"
#include "torsion_formulas.h"

namespace kovalt::launcher::torsion {
namespace {
bool positive(double a, double b, double c) {
    return a > 0 && b > 0 && c > 0;
}
} // namespace

void SolveRectWidth(double tau, double torqueNmm, double h, double& b, int16_t& failed) {
    failed = 1;
    if (!positive(tau, torqueNmm, h)) return;
    // The width is the shorter side; the stress grows without bound as it shrinks to 0.
    const auto u = [&](double x) { return tau - RectShearStress(h, x, torqueNmm); };
    if (const auto root = RootOfIncreasing(u, 0.0, h, true)) {
        b = *root;
        failed = 0;
    }
}

void SolveRectHeight(double tau, double torqueNmm, double& h, double b, int16_t& failed) {
    failed = 1;
    if (!positive(tau, torqueNmm, b)) return;
    const auto u = [&](double x) { return tau - RectShearStress(x, b, torqueNmm); };
    if (const auto root = RootOfIncreasing(u, b, kSearchRangeFactor * b, false)) {
        h = *root;
        failed = 0;
    }
}

void SolveHollowShaftOuterDiameter(double tau, double& D, double d, double torqueNm, int16_t& failed) {
    failed = 1;
    D = 0;
    if (!positive(tau, torqueNm, d)) return;
    // At D = d the wall vanishes and the stress is unbounded.
    const auto u = [&](double x) { return tau - HollowShearStress(x, d, torqueNm); };
    if (const auto root = RootOfIncreasing(u, d, kSearchRangeFactor * d, true)) {
        D = *root;
        failed = 0;
    }
}

} // namespace kovalt::launcher::torsion
