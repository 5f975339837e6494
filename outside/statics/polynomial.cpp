// Polynomials of the beam segments and their sign changes.
#include "polynomial.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kovalt::statics {
namespace {

/// The root of p in (a, b), where p is monotone and p(a) = fa and p(b) have opposite signs:
/// Newton steps kept inside the bracket, then halving down to neighbouring doubles.
double refineRoot(const Polynomial& p, const Polynomial& dp, double a, double b, double fa) {
    constexpr int kNewtonSteps = 12;
    const bool lowSideNegative = fa < 0;
    const double closeEnough = 4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(a), b);
    double lo = a, hi = b;
    double x = lo + 0.5 * (hi - lo);
    for (int i = 0; i < 400; ++i) {
        const double fx = p(x);
        if (fx == 0) return x;
        ((fx < 0) == lowSideNegative ? lo : hi) = x;
        const double mid = lo + 0.5 * (hi - lo);
        if (mid <= lo || mid >= hi) return x;
        double next = mid;
        if (i < kNewtonSteps) {
            const double slope = dp(x);
            const double newton = slope != 0 ? x - fx / slope : mid;
            if (newton > lo && newton < hi) next = newton;
        }
        if (std::fabs(next - x) <= closeEnough) return next;
        x = next;
    }
    return x;
}

} // namespace

Polynomial::Polynomial(std::initializer_list<double> coefficients) {
    size_t i = 0;
    for (double c : coefficients) {
        if (i > kMaxDegree) break;
        c_[i++] = c;
    }
}

double Polynomial::operator()(double t) const {
    double sum = 0;
    for (int i = kMaxDegree; i >= 0; --i)
        sum = sum * t + c_[static_cast<size_t>(i)];
    return sum;
}

Polynomial Polynomial::derivative() const {
    Polynomial d;
    for (size_t i = 1; i <= kMaxDegree; ++i)
        d.c_[i - 1] = c_[i] * static_cast<double>(i);
    return d;
}

int Polynomial::degree() const {
    for (int i = kMaxDegree; i >= 0; --i)
        if (c_[static_cast<size_t>(i)] != 0) return i;
    return -1;
}

std::vector<double> Polynomial::signChanges(double h) const {
    std::vector<double> roots;
    const int deg = degree();
    if (deg <= 0 || !(h > 0)) return roots;
    if (deg == 1) {
        const double t = -c_[0] / c_[1];
        if (t > 0 && t < h) roots.push_back(t);
        return roots;
    }
    // Between neighbouring sign changes of the derivative the polynomial is monotone, so each
    // piece holds at most one root, bracketed by its ends.
    const Polynomial d = derivative();
    std::vector<double> knots{0.0};
    for (double t : d.signChanges(h))
        knots.push_back(t);
    knots.push_back(h);
    double previous = (*this)(knots[0]);
    for (size_t i = 1; i < knots.size(); ++i) {
        const double f = (*this)(knots[i]);
        if (f == 0 && i + 1 < knots.size())
            roots.push_back(knots[i]);
        else if ((previous < 0 && f > 0) || (previous > 0 && f < 0))
            roots.push_back(refineRoot(*this, d, knots[i - 1], knots[i], previous));
        previous = f;
    }
    return roots;
}

} // namespace kovalt::statics
