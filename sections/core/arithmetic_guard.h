// Arithmetic that notes its own failure: a division by zero, a result beyond the range of a double,
// 0 / 0, or a root of a negative number makes the whole calculation fail.
#pragma once

#include "common/core/float_division.h"
#include <cmath>

namespace kovalt::sektrum {

class ArithmeticGuard {
  public:
    double div(double a, double b) {
        if (b == 0) failed_ = true;
        return ok(Divide(a, b));
    }
    double root(double v) {
        if (!(v >= 0)) failed_ = true;
        return ok(std::sqrt(v));
    }
    /// The value itself, noting it when it is not finite.
    double ok(double v) {
        if (!std::isfinite(v)) failed_ = true;
        return v;
    }
    bool failed() const { return failed_; }

  private:
    bool failed_ = false;
};

} // namespace kovalt::sektrum
