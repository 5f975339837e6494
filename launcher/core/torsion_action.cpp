// The torsion compute action, case by case. Within a case a formula runs only when its value
// reads exactly 0: a negative value counts as the missing one but computes nothing.
#include "torsion_action.h"
#include "torsion_formulas.h"
#include "torsion_labels.h"
#include "torsion_solvers.h"

#include <cmath>
#include <utility>
#include <vector>

namespace kovalt::launcher::torsion {
namespace {
constexpr double kTorqueFactor = 1000.0;   // N m → N mm
constexpr double kInertiaFactor = 10000.0; // cm^4 → mm^4
// mm³ → cm³ for the section modulus shown.
constexpr double kToCm3 = 0.001;
// mm⁴ → cm⁴ for the torsion inertia shown.
constexpr double kToCm4 = 0.0001;
} // namespace

// rows_ views the caller's strings, and the rectangular case swaps them in place, so they must
// outlive run. action_ works on the same rows and host.
TorsionAction::TorsionAction(int torsionCase, std::span<std::string> rows, MissingValueHost& host)
    : case_(torsionCase), rows_(rows), action_(rows, host) {}

TorsionOutcome TorsionAction::run() {
    // Nothing is touched for an unknown case or when there are fewer than kRowCount rows.
    if (!IsTorsionCase(case_) || rows_.size() < kRowCount) return TorsionOutcome::Stopped;
    std::vector<int> counted, tidied;
    // counted holds the rows up to the case's last input row. tidied holds the rows the case
    // shows. Both go to action_.run together with blocks as the computing step.
    for (int row = 0; row < kRowCount; ++row) {
        if (row <= LastInputRow(case_)) counted.push_back(row);
        if (TorsionRowShown(case_, row)) tidied.push_back(row);
    }
    return action_.run(counted, tidied, [this] { return blocks(); });
}

TorsionAction::Step TorsionAction::blocks() {
    switch (case_) {
    case PowerTorque:
        return powerTorque();
    case TwistAngle:
        return twistAngle();
    case RectangularShaft:
        return rectangularShaft();
    case SolidShaft:
        return solidShaft();
    case HollowShaft:
        return hollowShaft();
    }
    // Reached only for an unknown case, which run has already rejected.
    return Step::Go;
}

TorsionAction::Step TorsionAction::showSection(double sectionModulus, double torsionInertia) {
    // The section modulus and the torsion inertia are shown in cm³ and cm⁴. The second is shown
    // only when the first one returns Go.
    double wt = sectionModulus * kToCm3, it = torsionInertia * kToCm4;
    if (show(kSectionModulusRow, wt) != Step::Go) return Step::Fail;
    return show(kTorsionInertiaRow, it);
}

TorsionAction::Step TorsionAction::powerTorque() {
    // At most one quantity is computed per run: the first zero among torque, speed and power, in
    // that order. With none zero, nothing happens.
    double power = value(0), speed = value(1), torque = value(2);
    if (torque == 0) {
        torque = TorqueOfPower(power, speed);
        return show(2, torque);
    }
    if (speed == 0) {
        speed = SpeedOfPower(power, torque);
        return show(1, speed);
    }
    if (power == 0) {
        power = PowerOfTorque(torque, speed);
        return show(0, power);
    }
    return Step::Go;
}

TorsionAction::Step TorsionAction::twistAngle() {
    double angle = value(0), length = value(1), modulus = value(2), torque = value(4);
    // Row 3 holds cm⁴; it is turned into mm⁴ before any formula, so 2 cm⁴ becomes 20000 mm⁴.
    const double inertia4 = kInertiaFactor * value(3);
    // The checks go modulus, length, angle, inertia, torque; only the first zero one is computed.
    if (modulus == 0) {
        modulus = ShearModulusOfTwist(angle, length, inertia4, torque);
        return show(2, modulus);
    }
    if (length == 0) {
        length = LengthOfTwist(angle, inertia4, modulus, torque);
        return show(1, length);
    }
    if (angle == 0) {
        angle = AngleOfTwist(length, inertia4, modulus, torque);
        return show(0, angle);
    }
    if (inertia4 == 0) {
        // The computed inertia comes back in mm⁴ and is shown in cm⁴.
        double inertia = InertiaOfTwist(angle, length, modulus, torque) * kToCm4;
        return show(3, inertia);
    }
    if (torque == 0) {
        torque = TorqueOfTwist(angle, length, inertia4, modulus);
        return show(4, torque);
    }
    return Step::Go;
}

TorsionAction::Step TorsionAction::rectangularShaft() {
    bool retry = false;
    Step step = rectangularPass(false, retry);
    // Only a failed side search in the first pass sets retry. Then rows 0 and 1 are exchanged and
    // the whole pass runs again.
    if (!retry) return step;
    std::swap(rows_[0], rows_[1]); // the given side may belong in the other row
    return rectangularPass(true, retry);
}

TorsionAction::Step TorsionAction::rectangularPass(bool secondPass, bool& retry) {
    // Each pass starts fresh in action_, so the second pass reads the exchanged rows.
    action_.startPass();
    double h = value(0), b = value(1), torque = value(2), tau = value(3);
    // The height may not be smaller than the width. With h 20 and b 30, both rows are exchanged in
    // place and the action stops with the correction message.
    if (h > 0 && b > 0 && h < b) {
        std::swap(rows_[0], rows_[1]);
        return stop(kMsgSwapSides, "Korrektur");
    }
    Step step = Step::Go;
    // Only one quantity is computed, in the order stress, torque, side. For the stress the
    // torque's N m are scaled to N mm.
    if (tau == 0) {
        tau = RectShearStress(h, b, torque * kTorqueFactor);
        step = show(3, tau);
    } else if (torque == 0) {
        torque = RectTorque(h, b, tau);
        step = show(2, torque);
    } else if (b == 0 || h == 0) {
        step = rectangularSide(h, b, torque, tau, secondPass, retry);
    }
    if (step != Step::Go) return step;
    // The section values are shown after any successful step, even when nothing was computed. The
    // h and b here include a side found by rectangularSide.
    return showSection(RectSectionModulus(h, b), RectTorsionInertia(h, b));
}

// A failed search in the first pass asks for a second one with the sides exchanged; in the second
// pass the message names the quantity the user left empty.
TorsionAction::Step TorsionAction::rectangularSide(double& h, double& b, double torque, double tau,
                                                   bool secondPass, bool& retry) {
    int16_t failed = 0;
    // A zero width is searched for; otherwise the height is. The solver writes into b or h through
    // the reference.
    const bool width = b == 0;
    if (width)
        SolveRectWidth(tau, torque * kTorqueFactor, h, b, failed);
    else
        SolveRectHeight(tau, torque * kTorqueFactor, h, b, failed);
    // In the first pass a failure only sets retry and stops. rectangularShaft then reruns with the
    // rows exchanged.
    if (failed && !secondPass) {
        retry = true;
        return stop(kMsgRetrySwapped, "Error");
    }
    if (failed) return stop(width ? kMsgHeightFailed : kMsgWidthFailed, "Abbruch");
    return width ? show(1, b) : show(0, h);
}

TorsionAction::Step TorsionAction::solidShaft() {
    // Stress, torque and diameter are tried in that order, and only the first zero one is
    // computed.
    action_.startPass();
    double d = value(0), tau = value(1), torque = value(2);
    Step step = Step::Go;
    if (tau == 0) {
        tau = SolidShearStress(d, torque);
        step = show(1, tau);
    } else if (torque == 0) {
        torque = SolidTorque(d, tau);
        step = show(2, torque);
    } else if (d == 0) {
        d = SolidDiameter(tau, torque);
        step = show(0, d);
    }
    if (step != Step::Go) return step;
    // The section values need a positive diameter, so they are skipped when d is still zero or
    // negative.
    if (d > 0) return showSection(SolidSectionModulus(d), SolidTorsionInertia(d));
    return Step::Go;
}

TorsionAction::Step TorsionAction::hollowShaft() {
    action_.startPass();
    double D = value(0), d = value(1), torque = value(2), tau = value(3);
    // When both diameters are given, the bore must be smaller than the outer diameter; equal
    // values stop too.
    if (D > 0 && d > 0 && !(d < D)) return stop(kMsgBoreTooLarge, "Abbruch");
    Step step = Step::Go;
    if (tau == 0) {
        tau = HollowShearStress(D, d, torque);
        step = show(3, tau);
    } else if (torque == 0) {
        torque = HollowTorque(D, d, tau);
        step = show(2, torque);
    } else {
        // With stress and torque both given, a missing bore or outer diameter is found. With both
        // diameters present, this step does nothing.
        step = hollowDiameters(D, d, torque, tau);
    }
    if (step != Step::Go) return step;
    // The section values are shown only for a positive outer diameter.
    if (D > 0) return showSection(HollowSectionModulus(D, d), HollowTorsionInertia(D, d));
    return Step::Go;
}

TorsionAction::Step TorsionAction::hollowDiameters(double& D, double& d, double torque, double tau) {
    if (d == 0) {
        // The term is the bore's fourth power, so a negative value means no bore fits. Otherwise
        // its fourth root is the bore: 160000 gives 20.
        const double rest = HollowBoreTerm(D, tau, torque);
        if (rest < 0) return stop(kMsgNoBoreFits, "Error");
        d = std::pow(rest, 0.25);
        return show(1, d);
    }
    if (D == 0) {
        int16_t failed = 0;
        // The outer diameter has no closed form here and is searched for; the solver writes D and
        // sets failed when the search fails.
        SolveHollowShaftOuterDiameter(tau, D, d, torque, failed);
        if (failed) return stop(kMsgNoOuterDiameter, "Error");
        return show(0, D);
    }
    return Step::Go;
}

} // namespace kovalt::launcher::torsion
