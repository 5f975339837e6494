// A polynomial of degree at most 5 in the local coordinate of a beam segment, with the root search
// that finds the extremes of the curves.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace kovalt::statics {

class Polynomial {
  public:
    static constexpr int kMaxDegree = 5;

    Polynomial() = default;
    /// Coefficients from the constant term upwards.
    Polynomial(std::initializer_list<double> coefficients);

    double operator()(double t) const;
    Polynomial derivative() const;
    /// Highest power with a coefficient that is not 0; -1 for the zero polynomial.
    int degree() const;
    double coefficient(int power) const { return c_[static_cast<size_t>(power)]; }

    /// The places in (0, h) where the polynomial changes sign, ascending, each to full precision.
    /// Roots of even multiplicity (touching 0 without a change of sign) may be left out.
    std::vector<double> signChanges(double h) const;

  private:
    std::array<double, kMaxDegree + 1> c_{};
};

} // namespace kovalt::statics
