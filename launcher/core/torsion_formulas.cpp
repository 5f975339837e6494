// Torsion formulas. They keep the operand order of the calculator's long-standing formulas, so
// that results agree with pages printed before to the last shown digit.
#include "torsion_formulas.h"
#include "common/core/float_division.h"
#include "torsion_case.h"

#include <cmath>

namespace kovalt::launcher::torsion {
namespace {
// The factor 30 / pi, together with kKilo, turns kW and 1/min into N m: TorqueOfPower(10, 1000) =
// 1000 · 9.54929658 · 10 / 1000 = 95.4929658 N m.
constexpr double kPowerFactor = 9.54929658; // 30 / pi: kW and 1/min to N m
constexpr double kTorqueFactor = 1000.0;    // N m → N mm
// Degrees per radian. The twist formulas take and return the angle phi in degrees, so phi in
// radians is phi / kDegree.
constexpr double kDegree = 180.0 / kPi;
const double kKilo = std::pow(10.0, 3);
} // namespace

double TorqueOfPower(double power, double speed) {
    return kKilo * kPowerFactor * power / speed;
}
double SpeedOfPower(double power, double torque) {
    return kKilo * kPowerFactor * power / torque;
}
double PowerOfTorque(double torque, double speed) {
    return torque * speed / (kKilo * kPowerFactor);
}

// All five twist functions rearrange one relation, phi = Mt · 1000 · L · kDegree / (I4 · G). The
// torque is given in N m and is scaled to N mm by kTorqueFactor.
double ShearModulusOfTwist(double angle, double length, double inertia4, double torque) {
    return (torque * kTorqueFactor * length * kDegree) / (angle * inertia4);
}
double LengthOfTwist(double angle, double inertia4, double shearModulus, double torque) {
    return (angle * inertia4 * shearModulus) / (torque * kTorqueFactor * kDegree);
}
double AngleOfTwist(double length, double inertia4, double shearModulus, double torque) {
    return (torque * kTorqueFactor * length * kDegree) / (inertia4 * shearModulus);
}
double InertiaOfTwist(double angle, double length, double shearModulus, double torque) {
    return (kDegree * torque * kTorqueFactor * length) / (shearModulus * angle);
}
double TorqueOfTwist(double angle, double length, double inertia4, double shearModulus) {
    return (angle * inertia4 * shearModulus) / (kDegree * length * kTorqueFactor);
}

// x = h / b is the aspect ratio, at least 1 when h is the longer side. For a square, x = 1 gives
// eta1 = (0.052 + 0.37) / 3 ≈ 0.1407 and eta2 = 1 − 0.325 = 0.675, so Wt ≈ 0.208 · h · b². When a
// side is not positive the outputs are left untouched, so each caller sets them to 0 first and
// then tests them.
void RectTorsionFactors(double h, double b, double& eta1, double& eta2) {
    if (!(b > 0 && h > 0)) return;
    const double x = h / b;
    eta1 = (0.052 / std::pow(x, 5) + (1 - 0.63 / x)) * (1.0 / 3.0);
    eta2 = 1 - 0.65 / (std::pow(x, 3) + 1);
}

// The result is tau = eta2 · T / (eta1 · h · b²) with T in N mm. The guard returns 0 when the
// factors were not computed, so a non-positive side never divides by zero here.
double RectShearStress(double h, double b, double torqueNmm) {
    double eta1 = 0, eta2 = 0;
    RectTorsionFactors(h, b, eta1, eta2);
    if (!(eta1 > 0)) return 0;
    return (eta2 * torqueNmm) / (std::pow(b, 2) * (eta1 * h));
}

// This is the inverse of RectShearStress. Dividing by kTorqueFactor turns N mm back into N m.
double RectTorque(double h, double b, double tau) {
    double eta1 = 0, eta2 = 0;
    RectTorsionFactors(h, b, eta1, eta2);
    if (!(eta2 > 0)) return 0;
    return std::pow(b, 2) * (tau * eta1 * h) / (eta2 * kTorqueFactor);
}

double RectSectionModulus(double h, double b) {
    double eta1 = 0, eta2 = 0;
    RectTorsionFactors(h, b, eta1, eta2);
    if (!(eta1 > 0 && eta2 > 0)) return 0;
    return eta1 / eta2 * h * b * b;
}

// This function has no guard. With a non-positive side eta1 stays 0, so for finite sides the
// result is 0.
double RectTorsionInertia(double h, double b) {
    double eta1 = 0, eta2 = 0;
    RectTorsionFactors(h, b, eta1, eta2);
    return std::pow(b, 3) * (eta1 * h);
}

// The formula is tau = 16 · T / (pi · d³) with T in N mm, and 16000 folds in the N m to N mm
// factor of 1000.
double SolidShearStress(double d, double torque) {
    return (16000 * torque) / (std::pow(d, 3) * kPi);
}
double SolidTorque(double d, double tau) {
    return std::pow(d, 3) * (tau * kPi) / 16000;
}
// This solves the solid-shaft stress formula for d, taking a cube root.
double SolidDiameter(double tau, double torque) {
    return std::pow((16000 * torque) / (tau * kPi), 1.0 / 3.0);
}
double SolidSectionModulus(double d) {
    return std::pow(d, 3) * kPi / 16;
}
double SolidTorsionInertia(double d) {
    return std::pow(d, 4) * kPi / 32;
}

// The formula is tau = 16 · T · D / (pi · (D⁴ − d⁴)), with the division done by Divide.
double HollowShearStress(double D, double d, double torque) {
    return Divide(torque * 16000 * D, (std::pow(D, 4) - std::pow(d, 4)) * kPi);
}
double HollowTorque(double D, double d, double tau) {
    return (std::pow(D, 4) - std::pow(d, 4)) * (tau * kPi) / (16000 * D);
}
// Solving the hollow-shaft stress for d gives d⁴ = D⁴ − 16000 · T · D / (tau · pi). A negative
// result means that even a shaft with no bore is too weak at this D.
double HollowBoreTerm(double D, double tau, double torque) {
    const double k = (torque * 16000 * D) / (tau * kPi);
    return std::pow(D, 4) - k;
}
double HollowSectionModulus(double D, double d) {
    return (std::pow(D, 4) - std::pow(d, 4)) * (kPi / 16) / D;
}
double HollowTorsionInertia(double D, double d) {
    return (std::pow(D, 4) - std::pow(d, 4)) * (kPi / 32);
}

} // namespace kovalt::launcher::torsion
