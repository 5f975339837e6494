// The estimate of the rounding error of the solved unknowns in the units the programs show.
#include "solution_accuracy.h"

#include <algorithm>
#include <bit>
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

/// Two doubles worked on together (in one SSE2 register on x86-64; the compiler splits them where a
/// processor has no such register): each gets the operations a double alone would get, so the same
/// bits. Two places are followed at a time, which halves the divisions that take most of the time.
using DoublePair = double __attribute__((vector_size(16)));
using MaskPair = long long __attribute__((vector_size(16)));

/// The places along the beam where the change is followed, as shares of L: t = s/L, and
/// u = (s - s_j)/L for each bearing j (which acts only where u > 0); in pairs, an odd count of places
/// made even by following the last one twice. The same for every trial, so worked out once.
struct Places {
    std::vector<double> s;
    std::vector<DoublePair> t;
    std::vector<DoublePair> u; ///< bearings().size() pairs for each pair of places
};

void placesOf(const BeamLayout& layout, Places& places) {
    const double L = layout.length;
    std::vector<double>& s = places.s;
    s.clear();
    for (int i = 0; i <= kSamples; ++i)
        s.push_back(L * i / kSamples);
    for (const Bearing& bearing : layout.bearings)
        s.push_back(bearing.s);
    if (s.size() % 2) s.push_back(s.back());
    const size_t pairs = s.size() / 2, bearings = layout.bearings.size();
    places.t.resize(pairs);
    places.u.resize(pairs * bearings);
    const DoublePair length = {L, L};
    for (size_t p = 0; p < pairs; ++p) {
        const DoublePair place = {s[2 * p], s[2 * p + 1]};
        places.t[p] = place / length;
        for (size_t j = 0; j < bearings; ++j)
            places.u[p * bearings + j] = (place - layout.bearings[j].s) / length;
    }
}

/// The buffers of one estimate, kept from call to call on each thread.
struct Work {
    Places places;
    Eigen::MatrixXd da;
    Eigen::VectorXd db, moved, dx;
    Eigen::FullPivLU<Eigen::MatrixXd> lu;
};

/// Of each pair, the larger of it and of the magnitude of value (as std::max(larger, |value|)).
inline DoublePair largerMagnitude(DoublePair larger, DoublePair value) {
    const DoublePair magnitude =
        std::bit_cast<DoublePair>(std::bit_cast<MaskPair>(value) & (MaskPair{} + 0x7fffffffffffffffLL));
    return larger < magnitude ? magnitude : larger;
}

/// The change of reactions, moment and E·I·w along the beam caused by the change dx of the unknowns.
Change follow(const BeamLayout& layout, const Places& places, const Eigen::VectorXd& dx) {
    Change c;
    const double L = layout.length;
    for (Eigen::Index j = 4; j < dx.size(); ++j)
        c.force = std::max(c.force, std::fabs(dx(j)));
    c.force = std::max(c.force, std::fabs(dx(3)));
    const size_t bearings = layout.bearings.size();
    DoublePair moment = {0, 0}, deflection = {0, 0};
    for (size_t p = 0; p < places.t.size(); ++p) {
        const DoublePair t = places.t[p];
        DoublePair m = dx(2) + dx(3) * t;
        DoublePair w = dx(0) + dx(1) * t - dx(2) * t * t / 2 - dx(3) * t * t * t / 6;
        for (size_t j = 0; j < bearings; ++j) {
            const DoublePair u = places.u[p * bearings + j];
            // A bearing acts only beyond its place: elsewhere the sums stay as they are.
            const MaskPair acts = u > 0;
            if (!(acts[0] | acts[1])) continue;
            const double r = dx(static_cast<Eigen::Index>(4 + j));
            m = acts ? m + r * u : m;
            w = acts ? w - r * u * u * u / 6 : w;
        }
        moment = largerMagnitude(moment, m * L);
        deflection = largerMagnitude(deflection, w * L * L * L);
    }
    c.moment = std::max(moment[0], moment[1]);
    c.deflection = std::max(deflection[0], deflection[1]);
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
