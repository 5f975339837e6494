// The estimate of the rounding error of the solved unknowns in the units the programs show.
#include "solution_accuracy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace kovalt::statics {
namespace {

/// Entries are disturbed by this many units of rounding; the change found is taken this many times.
constexpr double kDisturbance = 2 * std::numeric_limits<double>::epsilon();
constexpr double kSafety = 4;
constexpr int kTrials = 3;
/// Points along the beam where the change of moment and deflection is followed.
constexpr int kSamples = 100;

/// Half the last shown digit: 0.0001 kN, 0.0001 Nm, 0.0001 mm.
constexpr double kForceDigit = 0.1 / 2;       // [N]
constexpr double kMomentDigit = 0.1 / 2;      // [N·mm]
constexpr double kDeflectionDigit = 1e-4 / 2; // [mm]
/// Beyond this share of its own scale no shown digit carries meaning (15 significant digits).
constexpr double kRelativeFloor = 1e-12;

struct Change {
    double force = 0, moment = 0, deflection = 0; ///< largest [N], [N·mm], E·I-scaled [N·mm^3]
};

/// The change of reactions, moment and E·I·w along the beam caused by the change dx of the unknowns.
Change follow(const BeamLayout& layout, const Eigen::VectorXd& dx) {
    Change c;
    const double L = layout.length;
    for (Eigen::Index j = 4; j < dx.size(); ++j)
        c.force = std::max(c.force, std::fabs(dx(j)));
    c.force = std::max(c.force, std::fabs(dx(3)));
    std::vector<double> places;
    for (int i = 0; i <= kSamples; ++i)
        places.push_back(L * i / kSamples);
    for (const Bearing& bearing : layout.bearings)
        places.push_back(bearing.s);
    for (double s : places) {
        const double t = s / L;
        double m = dx(2) + dx(3) * t;
        double w = dx(0) + dx(1) * t - dx(2) * t * t / 2 - dx(3) * t * t * t / 6;
        for (size_t j = 0; j < layout.bearings.size(); ++j) {
            const double u = (s - layout.bearings[j].s) / L;
            if (u <= 0) continue;
            const double r = dx(static_cast<Eigen::Index>(4 + j));
            m += r * u;
            w -= r * u * u * u / 6;
        }
        c.moment = std::max(c.moment, std::fabs(m) * L);
        c.deflection = std::max(c.deflection, std::fabs(w) * L * L * L);
    }
    return c;
}

} // namespace

bool ShownDigitsHold(const BeamLayout& layout, const Eigen::MatrixXd& a, const Eigen::VectorXd& b,
                     const Eigen::VectorXd& x, double forceScale, double stiffness) {
    const double L = layout.length;
    std::mt19937_64 rng(20261213);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    Change worst;
    for (int trial = 0; trial < kTrials; ++trial) {
        Eigen::MatrixXd da = a;
        Eigen::VectorXd db = b;
        for (Eigen::Index i = 0; i < a.size(); ++i)
            da(i) *= 1 + kDisturbance * unit(rng);
        for (Eigen::Index i = 0; i < b.size(); ++i)
            db(i) = b(i) * (1 + kDisturbance * unit(rng));
        const Eigen::VectorXd moved = da.fullPivLu().solve(db);
        if (!moved.allFinite()) return false;
        const Change c = follow(layout, moved - x);
        worst.force = std::max(worst.force, c.force);
        worst.moment = std::max(worst.moment, c.moment);
        worst.deflection = std::max(worst.deflection, c.deflection);
    }
    const double forceLimit = std::max(kForceDigit, kRelativeFloor * forceScale);
    const double momentLimit = std::max(kMomentDigit, kRelativeFloor * forceScale * L);
    bool ok = kSafety * worst.force <= forceLimit && kSafety * worst.moment <= momentLimit;
    if (stiffness > 0) {
        const double deflectionScale = forceScale * L * L * L / stiffness;
        const double limit = std::max(kDeflectionDigit, kRelativeFloor * deflectionScale) * stiffness;
        ok = ok && kSafety * worst.deflection <= limit;
    }
    return ok;
}

} // namespace kovalt::statics
