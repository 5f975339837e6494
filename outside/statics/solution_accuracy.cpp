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

/// The places along the beam where the change is followed, as shares of L: t = s/L, and
/// u = (s - s_j)/L for each bearing j (which acts only where u > 0). The same for every trial, so
/// worked out once.
struct Places {
    std::vector<double> t;
    std::vector<double> u; ///< bearings().size() values for each place
};

void placesOf(const BeamLayout& layout, Places& places) {
    const double L = layout.length;
    const size_t bearings = layout.bearings.size();
    places.t.clear();
    places.u.clear();
    auto add = [&](double place) {
        places.t.push_back(place / L);
        for (const Bearing& bearing : layout.bearings)
            places.u.push_back((place - bearing.s) / L);
    };
    places.t.reserve(kSamples + 1 + bearings);
    places.u.reserve((kSamples + 1 + bearings) * bearings);
    for (int i = 0; i <= kSamples; ++i)
        add(L * i / kSamples);
    for (const Bearing& bearing : layout.bearings)
        add(bearing.s);
}

/// The buffers of one estimate, kept from call to call on each thread.
struct Work {
    Places places;
    Eigen::MatrixXd da;
    Eigen::VectorXd db, moved, dx;
    Eigen::FullPivLU<Eigen::MatrixXd> lu;
};

/// The change of reactions, moment and E·I·w along the beam caused by the change dx of the unknowns.
Change follow(const BeamLayout& layout, const Places& places, const Eigen::VectorXd& dx) {
    Change c;
    const double L = layout.length;
    for (Eigen::Index j = 4; j < dx.size(); ++j)
        c.force = std::max(c.force, std::fabs(dx(j)));
    c.force = std::max(c.force, std::fabs(dx(3)));
    const size_t bearings = layout.bearings.size();
    for (size_t p = 0; p < places.t.size(); ++p) {
        const double t = places.t[p];
        double m = dx(2) + dx(3) * t;
        double w = dx(0) + dx(1) * t - dx(2) * t * t / 2 - dx(3) * t * t * t / 6;
        for (size_t j = 0; j < bearings; ++j) {
            const double u = places.u[p * bearings + j];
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

/// The factors 1 + kDisturbance·(a number from -1 to 1) that disturb the entries of a system of n
/// unknowns, trial by trial: first one for each entry of a, then one for each entry of b. They are
/// drawn from the same seed every time, so they depend on n alone: drawn again only for another n.
const std::vector<double>& disturbances(Eigen::Index n) {
    static thread_local Eigen::Index drawnFor = -1;
    static thread_local std::vector<double> factors;
    if (n != drawnFor) {
        std::mt19937_64 rng(20261213);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        factors.clear();
        for (Eigen::Index i = 0; i < kTrials * (n * n + n); ++i)
            factors.push_back(1 + kDisturbance * unit(rng));
        drawnFor = n;
    }
    return factors;
}

} // namespace

bool ShownDigitsHold(const BeamLayout& layout, const Eigen::MatrixXd& a, const Eigen::VectorXd& b,
                     const Eigen::VectorXd& x, double forceScale, double stiffness) {
    const double L = layout.length;
    const std::vector<double>& factor = disturbances(b.size());
    static thread_local Work work;
    const Places& places = work.places;
    placesOf(layout, work.places);
    Change worst;
    size_t next = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        Eigen::MatrixXd& da = work.da;
        Eigen::VectorXd &db = work.db, &moved = work.moved, &dx = work.dx;
        da = a;
        db = b;
        for (Eigen::Index i = 0; i < a.size(); ++i)
            da(i) *= factor[next++];
        for (Eigen::Index i = 0; i < b.size(); ++i)
            db(i) = b(i) * factor[next++];
        work.lu.compute(da);
        moved = work.lu.solve(db);
        if (!moved.allFinite()) return false;
        dx = moved - x;
        const Change c = follow(layout, places, dx);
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
