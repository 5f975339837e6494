// The solved beam: bearing forces, and shear, moment, slope and deflection anywhere along it.
#pragma once

#include "beam_model.h"
#include "segment.h"

#include <cstddef>
#include <vector>

namespace kovalt::statics {

struct BeamLayout;

/// The two values of the shear force at a place: towards the left end and towards the right end.
struct ShearSides {
    double towardsLeftEnd = 0;  ///< [N]
    double towardsRightEnd = 0; ///< [N]
};

class BeamSolution {
  public:
    Refusal refusal() const { return refusal_; }
    bool solved() const { return refusal_ == Refusal::None; }
    double length() const { return length_; }       ///< L [mm]
    double stiffness() const { return stiffness_; } ///< E·I [N·mm^2]
    bool hasDeflection() const { return stiffness_ > 0; }

    /// Force of each input support, in input order, upward [N]. Coincident supports share their
    /// reaction equally; a support standing on a clamped end carries nothing (the clamp does).
    const std::vector<double>& supportForces() const { return supportForces_; }
    double leftClampForce() const { return leftClampForce_; }   ///< upward [N]; 0 when free
    double leftClampMoment() const { return leftClampMoment_; } ///< moment at the clamp [N·mm]
    double rightClampForce() const { return rightClampForce_; }
    double rightClampMoment() const { return rightClampMoment_; }
    /// Sum of the magnitudes of all loads and reactions [N]: the scale of the forces.
    double forceScale() const { return forceScale_; }

    /// Positions d [mm] are measured from the right end; outside the beam the nearer end counts.
    ShearSides shearSides(double d) const;
    /// Shear force dM/ds [N]; at a jump the side of the larger magnitude.
    double shear(double d) const;
    double moment(double d) const;     ///< bending moment, sagging positive [N·mm]
    double slope(double d) const;      ///< dw/ds [-] with s from the left end; 0 without E·I
    double deflection(double d) const; ///< downward [mm]; 0 without E·I
    /// The section state at s [mm] from the left end (E·I-scaled deflection and slope).
    SectionState stateAtS(double s) const;

    /// The piecewise-polynomial solution, from the left end.
    const std::vector<Segment>& segments() const { return segments_; }

  private:
    friend void SolveBeamInto(const BeamModel& beam, BeamLayout& layout, BeamSolution& out);
    size_t segmentAt(double s) const;

    Refusal refusal_ = Refusal::None;
    double length_ = 0, stiffness_ = 0;
    std::vector<double> supportForces_;
    double leftClampForce_ = 0, leftClampMoment_ = 0;
    double rightClampForce_ = 0, rightClampMoment_ = 0;
    double forceScale_ = 0;
    std::vector<Segment> segments_;
};

/// Solves a beam exactly (closed-form integration of every load). A beam that cannot carry its
/// loads comes back with refusal() set and nothing else.
BeamSolution SolveBeam(const BeamModel& beam);

/// SolveBeam into out, with layout as the prepared beam: both are replaced whole, and the buffers of
/// their vectors are used again (for a caller that solves large beams one after another).
void SolveBeamInto(const BeamModel& beam, BeamLayout& layout, BeamSolution& out);

} // namespace kovalt::statics
