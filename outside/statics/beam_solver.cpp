// The continuous-beam solver. The beam is integrated from the left end with the method of initial
// parameters: the state at the left end (E·I·w, E·I·w', M, V) and the reactions of the simple
// supports are the unknowns, found from the bearing conditions in one small linear system; the
// loads enter through their exact polynomial terms, segment by segment.
#include "beam_layout.h"
#include "beam_solution.h"
#include "common/core/float_division.h"
#include "solution_accuracy.h"

#include <Eigen/Dense>

#include <cmath>

namespace kovalt::statics {
namespace {

/// The solution is checked against its own bearing conditions to this share of its scale.
constexpr double kSelfCheckTolerance = 1e-8;

/// What a pass along the beam keeps: the segments, or the deflection at the bearings.
struct MarchRecord {
    std::vector<Segment>* segments = nullptr;
    std::vector<double>* bearingDeflection = nullptr; ///< E·I·w at each bearing
};

/// Integrates along the beam from the state just left of s = 0; reaction[k] acts upward at break k.
/// Returns the state at L after its jumps.
SectionState march(const BeamLayout& layout, SectionState state, const std::vector<double>& reaction,
                   MarchRecord record) {
    const size_t m = layout.breaks.size() - 1;
    if (record.segments) record.segments->reserve(m);
    auto bearing = layout.bearings.begin();
    for (size_t k = 0;; ++k) {
        state.v += layout.loadJump[k] + reaction[k];
        for (; record.bearingDeflection && bearing != layout.bearings.end() && bearing->breakIndex == k;
             ++bearing)
            record.bearingDeflection->push_back(state.w);
        if (k == m) return state;
        const Segment seg{layout.breaks[k], layout.breaks[k + 1] - layout.breaks[k], state, layout.q[k],
                          layout.g[k]};
        if (record.segments) record.segments->push_back(seg);
        state = seg.stateAt(seg.length);
    }
}

/// Unknowns, scaled to one unit of force: E·I·w0/L^3, E·I·w0'/L^2, M0/L, V0, then the reactions.
/// Row of E·I·w at s (divided by L^3).
void deflectionRow(const BeamLayout& layout, double s, Eigen::MatrixXd& a, Eigen::Index r) {
    auto row = a.row(r);
    const double L = layout.length, x = s / L;
    row(0) = 1;
    row(1) = x;
    row(2) = -x * x / 2;
    row(3) = -x * x * x / 6;
    for (size_t j = 0; j < layout.bearings.size(); ++j) {
        const double u = (s - layout.bearings[j].s) / L;
        if (u > 0) row(static_cast<Eigen::Index>(4 + j)) = -u * u * u / 6;
    }
}

void endRows(const BeamLayout& layout, const SectionState& loadEnd, Eigen::MatrixXd& a, Eigen::VectorXd& b) {
    const double L = layout.length;
    const Eigen::Index r = a.rows() - 2;
    if (layout.rightClamped) {
        deflectionRow(layout, L, a, r);
        b(r) = Divide(-loadEnd.w, L * L * L);
        a(r + 1, 1) = 1;
        a(r + 1, 2) = -1;
        a(r + 1, 3) = -0.5;
        b(r + 1) = Divide(-loadEnd.phi, L * L);
    } else {
        a(r, 2) = 1;
        a(r, 3) = 1;
        b(r) = -loadEnd.m / L;
        a(r + 1, 3) = 1;
        b(r + 1) = -loadEnd.v;
    }
    for (size_t j = 0; j < layout.bearings.size(); ++j) {
        const auto c = static_cast<Eigen::Index>(4 + j);
        const double u = (L - layout.bearings[j].s) / L;
        if (layout.rightClamped) {
            a(r + 1, c) = -u * u / 2;
        } else {
            a(r, c) = u;
            a(r + 1, c) = 1;
        }
    }
}

/// The unknowns from the bearing conditions; false when the system has no unique solution or one
/// that rounding would change in the shown digits.
bool solveUnknowns(const BeamLayout& layout, const std::vector<double>& loadDeflection,
                   const SectionState& loadEnd, double stiffness, Eigen::VectorXd& x) {
    const auto n = static_cast<Eigen::Index>(4 + layout.bearings.size());
    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n, n);
    Eigen::VectorXd b = Eigen::VectorXd::Zero(n);
    const double L3 = layout.length * layout.length * layout.length;
    a(0, layout.leftClamped ? 0 : 2) = 1;
    a(1, layout.leftClamped ? 1 : 3) = 1;
    for (size_t j = 0; j < layout.bearings.size(); ++j) {
        const auto r = static_cast<Eigen::Index>(2 + j);
        deflectionRow(layout, layout.bearings[j].s, a, r);
        b(r) = Divide(-loadDeflection[j], L3);
    }
    endRows(layout, loadEnd, a, b);
    const Eigen::FullPivLU<Eigen::MatrixXd> lu(a);
    if (!lu.isInvertible()) return false;
    x = lu.solve(b);
    x += lu.solve(b - a * x); // one step of refinement
    // The end conditions at s = 0 hold exactly, not only to rounding.
    x(layout.leftClamped ? 0 : 2) = 0;
    x(layout.leftClamped ? 1 : 3) = 0;
    if (!x.allFinite()) return false;
    double forceScale = layout.loadScale;
    for (Eigen::Index j = 2; j < x.size(); ++j)
        forceScale += std::fabs(x(j));
    return ShownDigitsHold(layout, a, b, x, forceScale, stiffness);
}

bool conditionsHold(const BeamLayout& layout, const std::vector<Segment>& segments, const SectionState& end,
                    double forceScale) {
    const double L = layout.length, tol = kSelfCheckTolerance * forceScale;
    bool ok =
        std::isfinite(forceScale) && std::isfinite(end.w) && std::isfinite(end.phi) && std::isfinite(end.m);
    for (const auto& bearing : layout.bearings) {
        const double w = bearing.breakIndex < segments.size() ? segments[bearing.breakIndex].at.w : end.w;
        ok = ok && std::fabs(w) <= tol * L * L * L;
    }
    if (layout.rightClamped)
        ok = ok && std::fabs(end.w) <= tol * L * L * L && std::fabs(end.phi) <= tol * L * L;
    else
        ok = ok && std::fabs(end.m) <= tol * L && std::fabs(end.v) <= tol;
    return ok;
}

void setBearingForces(const BeamModel& beam, const BeamLayout& layout, const Eigen::VectorXd& x,
                      std::vector<double>& forces) {
    forces.assign(beam.supports.size(), 0.0);
    for (size_t j = 0; j < layout.bearings.size(); ++j) {
        const auto& bearing = layout.bearings[j];
        const double share =
            x(static_cast<Eigen::Index>(4 + j)) / static_cast<double>(bearing.supports.size());
        for (size_t i : bearing.supports)
            forces[i] = share;
    }
}

} // namespace

void SolveBeamInto(const BeamModel& beam, BeamLayout& layout, BeamSolution& out) {
    // Emptied, keeping the buffers of its vectors.
    out.length_ = out.stiffness_ = out.forceScale_ = 0;
    out.leftClampForce_ = out.leftClampMoment_ = out.rightClampForce_ = out.rightClampMoment_ = 0;
    out.supportForces_.clear();
    out.segments_.clear();
    out.refusal_ = BuildLayout(beam, layout);
    if (!out.solved()) return;
    const double L = layout.length;
    std::vector<double> reaction(layout.breaks.size(), 0.0);
    Eigen::VectorXd x;
    std::vector<double> loadDeflection;
    const SectionState loadEnd = march(layout, {}, reaction, {nullptr, &loadDeflection});
    if (!solveUnknowns(layout, loadDeflection, loadEnd, beam.stiffness, x)) {
        out.refusal_ = Refusal::IllConditioned;
        return;
    }
    double scale = layout.loadScale + std::fabs(x(3)) + std::fabs(x(2));
    for (size_t j = 0; j < layout.bearings.size(); ++j) {
        const double r = x(static_cast<Eigen::Index>(4 + j));
        reaction[layout.bearings[j].breakIndex] += r;
        scale += std::fabs(r);
    }
    const SectionState start{x(0) * L * L * L, x(1) * L * L, x(2) * L, x(3)};
    const SectionState end = march(layout, start, reaction, {&out.segments_, nullptr});
    if (layout.rightClamped) scale += std::fabs(end.v) + std::fabs(end.m) / L;
    if (!conditionsHold(layout, out.segments_, end, scale)) {
        out.segments_.clear();
        out.refusal_ = Refusal::IllConditioned;
        return;
    }
    out.length_ = L;
    out.stiffness_ = beam.stiffness;
    out.forceScale_ = scale;
    setBearingForces(beam, layout, x, out.supportForces_);
    if (layout.leftClamped) {
        out.leftClampForce_ = start.v;
        out.leftClampMoment_ = start.m;
    }
    if (layout.rightClamped) {
        out.rightClampForce_ = -end.v;
        out.rightClampMoment_ = end.m;
    }
}

BeamSolution SolveBeam(const BeamModel& beam) {
    BeamLayout layout;
    BeamSolution out;
    SolveBeamInto(beam, layout, out);
    return out;
}

} // namespace kovalt::statics
