// Self-checks on a few hundred random beams (random supports, clamps, point loads and trapezoids,
// loads crossing supports): equilibrium, bearing conditions, continuity, the moment against the
// equilibrium of a cut, the curvature against the moment, and the extremes against their neighbours.
#include "outside/statics/beam_extremes.h"
#include "outside/statics/beam_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace kovalt::statics {
namespace {

/// Equilibrium and bearing conditions hold to this share of their scale.
constexpr double kSelfCheckTolerance = 1e-9;
/// Second differences of the deflection match the moment to this share (truncation of the difference).
constexpr double kDifferenceTolerance = 1e-6;
constexpr int kBeams = 300;

struct Trapezoid {
    double sLow, sHigh, qLow, qHigh;
};

Trapezoid trapezoidOf(const LineLoad& l, double L) {
    const double a = L - l.position, b = L - (l.position + l.length);
    return a < b ? Trapezoid{a, b, l.q1, l.q2} : Trapezoid{b, a, l.q2, l.q1};
}

/// ∫ q(t)·(s - t)^k dt over the part of the load left of s, exact by Simpson's rule (degree <= 3).
double loadIntegral(const Trapezoid& t, double s, int k) {
    const double e = std::min(t.sHigh, s);
    if (e <= t.sLow) return 0;
    auto f = [&](double x) {
        const double qx = t.qLow + (t.qHigh - t.qLow) * (x - t.sLow) / (t.sHigh - t.sLow);
        return qx * std::pow(s - x, k);
    };
    return (e - t.sLow) / 6 * (f(t.sLow) + 4 * f(0.5 * (t.sLow + e)) + f(e));
}

double pick(std::mt19937_64& rng, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

BeamModel randomBeam(std::mt19937_64& rng) {
    BeamModel b;
    b.length = pick(rng, 500, 20000);
    b.stiffness = pick(rng, 1e4, 2.1e5) * pick(rng, 1, 1e5) * 1e4;
    b.leftClamped = pick(rng, 0, 1) < 0.3;
    b.rightClamped = pick(rng, 0, 1) < 0.3;
    const int supports = static_cast<int>(pick(rng, 0, 7));
    for (int i = 0; i < supports; ++i) {
        const double r = pick(rng, 0, 1);
        b.supports.push_back(r < 0.08 ? 0 : r < 0.16 ? b.length : pick(rng, 0, b.length));
    }
    auto distinct = [&] {
        auto s = b.supports;
        std::sort(s.begin(), s.end());
        return std::unique(s.begin(), s.end()) - s.begin();
    };
    while (!b.leftClamped && !b.rightClamped && distinct() < 2)
        b.supports.push_back(pick(rng, 0, b.length));
    const int points = static_cast<int>(pick(rng, 0, 7));
    for (int i = 0; i < points; ++i) {
        const double r = pick(rng, 0, 1);
        const double d = r < 0.2 && !b.supports.empty() ? b.supports[0]
                         : r < 0.25                     ? 0
                         : r < 0.3                      ? b.length
                                                        : pick(rng, 0, b.length);
        b.pointLoads.push_back({pick(rng, -20000, 20000), d});
    }
    const int lines = static_cast<int>(pick(rng, points == 0 ? 1 : 0, 5));
    for (int i = 0; i < lines; ++i) {
        const double d = pick(rng, 0, b.length);
        const double ql = pick(rng, 0, 1) < 0.1 ? b.length - d : pick(rng, 0, b.length - d);
        b.lineLoads.push_back({pick(rng, -10, 10), pick(rng, -10, 10), ql, d});
    }
    return b;
}

class RandomBeams : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::mt19937_64 rng(20240611);
        for (int i = 0; i < kBeams; ++i) {
            beams_.push_back(randomBeam(rng));
            solutions_.push_back(SolveBeam(beams_.back()));
        }
    }
    static double loadScale(const BeamModel& b) {
        double sum = 0;
        for (const auto& p : b.pointLoads)
            sum += std::fabs(p.force);
        for (const auto& l : b.lineLoads)
            sum += 0.5 * (std::fabs(l.q1) + std::fabs(l.q2)) * l.length;
        return sum;
    }
    /// Bending moment at s from the equilibrium of the part left of the cut [N·mm].
    static double cutMoment(const BeamModel& b, const BeamSolution& sol, double s) {
        const double L = b.length;
        double m = sol.leftClampMoment() + sol.leftClampForce() * s;
        for (size_t i = 0; i < b.supports.size(); ++i)
            m += sol.supportForces()[i] * std::max(0.0, s - (L - b.supports[i]));
        for (const auto& p : b.pointLoads)
            m -= p.force * std::max(0.0, s - (L - p.position));
        for (const auto& l : b.lineLoads)
            m -= loadIntegral(trapezoidOf(l, L), s, 1);
        return m;
    }
    static std::vector<BeamModel> beams_;
    static std::vector<BeamSolution> solutions_;
};
std::vector<BeamModel> RandomBeams::beams_;
std::vector<BeamSolution> RandomBeams::solutions_;

TEST_F(RandomBeams, AreSolved) {
    for (int i = 0; i < kBeams; ++i) {
        const BeamModel& b = beams_[i];
        EXPECT_TRUE(solutions_[i].solved())
            << "beam " << i << ": " << RefusalText(solutions_[i].refusal()) << " L " << b.length << " clamps "
            << b.leftClamped << b.rightClamped << " supports " << ::testing::PrintToString(b.supports);
    }
}

TEST_F(RandomBeams, ForcesAndMomentsAreInEquilibrium) {
    for (int i = 0; i < kBeams; ++i) {
        const BeamModel& b = beams_[i];
        const BeamSolution& s = solutions_[i];
        const double L = b.length;
        double force = s.leftClampForce() + s.rightClampForce();
        double moment = s.leftClampMoment() + s.leftClampForce() * L - s.rightClampMoment(); // about d = 0
        for (size_t k = 0; k < b.supports.size(); ++k) {
            force += s.supportForces()[k];
            moment += s.supportForces()[k] * b.supports[k];
        }
        for (const auto& p : b.pointLoads) {
            force -= p.force;
            moment -= p.force * p.position;
        }
        for (const auto& l : b.lineLoads) {
            const Trapezoid t = trapezoidOf(l, L);
            force -= loadIntegral(t, L, 0);
            moment -= loadIntegral(t, L, 1); // arm from the right end = L - s
        }
        const double scale = loadScale(b) + s.forceScale();
        EXPECT_NEAR(force, 0, kSelfCheckTolerance * scale) << "beam " << i;
        EXPECT_NEAR(moment, 0, kSelfCheckTolerance * scale * L) << "beam " << i;
    }
}

TEST_F(RandomBeams, SupportsDoNotDeflectAndClampsDoNotTurn) {
    for (int i = 0; i < kBeams; ++i) {
        const BeamModel& b = beams_[i];
        const BeamSolution& s = solutions_[i];
        const double L = b.length, scale = s.forceScale() / b.stiffness;
        for (double d : b.supports)
            EXPECT_NEAR(s.deflection(d), 0, kSelfCheckTolerance * scale * L * L * L) << i;
        if (b.leftClamped) {
            EXPECT_NEAR(s.deflection(L), 0, kSelfCheckTolerance * scale * L * L * L) << i;
            EXPECT_NEAR(s.slope(L), 0, kSelfCheckTolerance * scale * L * L) << i;
        }
        if (b.rightClamped) {
            EXPECT_NEAR(s.deflection(0), 0, kSelfCheckTolerance * scale * L * L * L) << i;
            EXPECT_NEAR(s.slope(0), 0, kSelfCheckTolerance * scale * L * L) << i;
        }
    }
}

TEST_F(RandomBeams, CurvesAreContinuousAndShearJumpsByTheForces) {
    for (int i = 0; i < kBeams; ++i) {
        const BeamModel& b = beams_[i];
        const BeamSolution& sol = solutions_[i];
        const double L = b.length, F = sol.forceScale(), tol = kSelfCheckTolerance;
        const auto& seg = sol.segments();
        for (size_t k = 0; k + 1 < seg.size(); ++k) {
            const SectionState end = seg[k].stateAt(seg[k].length), next = seg[k + 1].at;
            const double s = seg[k + 1].start;
            double jump = 0;
            for (size_t j = 0; j < b.supports.size(); ++j)
                if (L - b.supports[j] == s) jump += sol.supportForces()[j];
            for (const auto& p : b.pointLoads)
                if (L - p.position == s) jump -= p.force;
            EXPECT_NEAR(next.w, end.w, tol * F * L * L * L) << i;
            EXPECT_NEAR(next.phi, end.phi, tol * F * L * L) << i;
            EXPECT_NEAR(next.m, end.m, tol * F * L) << i;
            EXPECT_NEAR(next.v - end.v, jump, tol * F) << i;
        }
    }
}

TEST_F(RandomBeams, MomentAndShearMatchTheEquilibriumOfACut) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < kBeams; ++i) {
        const BeamModel& b = beams_[i];
        const BeamSolution& sol = solutions_[i];
        const double L = b.length, F = sol.forceScale();
        for (int n = 0; n < 20; ++n) {
            const double s = pick(rng, 0, L), h = 1e-6 * L;
            EXPECT_NEAR(sol.moment(L - s), cutMoment(b, sol, s), kSelfCheckTolerance * F * L) << i;
            const auto& seg = sol.segments();
            const bool nearJump = std::any_of(seg.begin(), seg.end(), [&](const Segment& g) {
                return std::fabs(g.start - s) <= 2 * h || std::fabs(g.start + g.length - s) <= 2 * h;
            });
            if (!nearJump) { // shear as the slope of the cut moment, away from jumps
                const double dm = (cutMoment(b, sol, s + h) - cutMoment(b, sol, s - h)) / (2 * h);
                EXPECT_NEAR(sol.shear(L - s), dm, kDifferenceTolerance * F) << i;
            }
        }
    }
}

TEST_F(RandomBeams, CurvatureMatchesTheMoment) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < kBeams; ++i) {
        const BeamModel& b = beams_[i];
        const BeamSolution& sol = solutions_[i];
        const double L = b.length, h = 1e-4 * L;
        for (int n = 0; n < 10; ++n) {
            const double d = pick(rng, h, L - h);
            const double curvature =
                (sol.deflection(d - h) - 2 * sol.deflection(d) + sol.deflection(d + h)) / (h * h);
            EXPECT_NEAR(b.stiffness * curvature, -sol.moment(d), kDifferenceTolerance * sol.forceScale() * L)
                << i;
        }
    }
}

void expectLocalExtreme(const std::function<double(double)>& f, const CurvePoint& p, double L, double tol) {
    const double h = 1e-6 * L;
    const double left = p.position + h <= L ? f(p.position + h) : f(p.position);
    const double right = p.position - h >= 0 ? f(p.position - h) : f(p.position);
    const bool isMax = left <= p.value + tol && right <= p.value + tol;
    const bool isMin = left >= p.value - tol && right >= p.value - tol;
    EXPECT_TRUE(isMax || isMin) << "at d = " << p.position << ": " << left << " " << p.value << " " << right;
    EXPECT_NEAR(f(p.position), p.value, tol);
}

TEST_F(RandomBeams, ExtremesAreLocalExtremesAndTheLargestIsLargest) {
    for (int i = 0; i < kBeams; ++i) {
        SCOPED_TRACE(i);
        const BeamSolution& sol = solutions_[i];
        const double L = sol.length();
        const BeamExtremes e = FindExtremes(sol);
        const double tolM = kSelfCheckTolerance * sol.forceScale() * L;
        const double tolW = kSelfCheckTolerance * sol.forceScale() * L * L * L / sol.stiffness();
        auto moment = [&](double d) { return sol.moment(d); };
        auto deflection = [&](double d) { return sol.deflection(d); };
        for (const CurvePoint& p : e.momentExtremes)
            expectLocalExtreme(moment, p, L, tolM);
        for (const CurvePoint& p : e.deflectionExtremes)
            expectLocalExtreme(deflection, p, L, tolW);
        for (int n = 0; n <= 2000; ++n) {
            const double d = L * n / 2000;
            EXPECT_GE(std::fabs(e.largestMoment.value) + tolM, std::fabs(sol.moment(d)));
            EXPECT_GE(std::fabs(e.largestDeflection.value) + tolW, std::fabs(sol.deflection(d)));
            EXPECT_GE(std::fabs(e.largestShear.value) + kSelfCheckTolerance * sol.forceScale(),
                      std::fabs(sol.shear(d)));
        }
    }
}

} // namespace
} // namespace kovalt::statics
