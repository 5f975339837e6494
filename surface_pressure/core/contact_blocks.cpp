// The blocks of each contact case, in the order in which they are tried. Forces in N, lengths in
// mm, pressure in N/mm^2. Hertz cases: line contact p = C_L sqrt(F / (r l)), point contact
// p = C_P (F / r^2)^(1/3), r the reduced radius r1 r2 / (r1 + r2).
#include "contact_blocks.h"
#include "common/core/float_division.h"

#include <cmath>

namespace kovalt::dorna {
namespace {

// The exponent for the cube root of the point-contact formula.
constexpr double kThird = 1 / 3.0;

CaseStep computed(int row, double value) {
    // row is the index in the contact values of the one value that was found.
    return {CaseStep::Computed, row, value, {}};
}

CaseStep refused(std::string_view message) {
    // A refusal names no row (-1) and carries the message to show.
    return {CaseStep::Refused, -1, 0, message};
}

bool positive(std::initializer_list<double> values) {
    // Written as !(v > 0) so that zero, negative values and NaN all fail the test.
    for (double v : values)
        if (!(v > 0)) return false;
    return true;
}

double reducedRadius(double r1, double r2) {
    // A missing or non-positive radius gives 0. Any positive() check that includes r then fails,
    // so a case that needs both radii is not tried.
    return r1 > 0 && r2 > 0 ? r1 * r2 / (r1 + r2) : 0;
}

// The other radius of a pair whose reduced radius is r.
double otherRadius(double r, double given) {
    // Solving r = r1 r2 / (r1 + r2) for the unknown radius gives given · r / (given - r). For r =
    // 3 and given = 6: 18 / 3 = 6, and indeed 6 · 6 / 12 = 3.
    return Divide(r * given, given - r);
}

CaseStep cylinderOnCylinder(double F, double l, double r1, double r2, double p) {
    const double C = kHertzLineConstant;
    double r = reducedRadius(r1, r2);
    // share = (p / C)², which by the line-contact formula equals F / (r l). Each branch solves
    // that one relation for the value that is zero.
    const double share = std::pow(p / C, 2.0);
    // Each branch needs its unknown to be exactly zero and every other value positive, so at most
    // one branch matches. When none does, the empty step is returned. For example, with share = 4,
    // r = 5 and l = 10, F = 200.
    if (F == 0 && positive({l, r, p})) return computed(0, share * r * l);
    if (l == 0 && positive({F, r, p})) return computed(1, F / (share * r));
    if (r1 == 0 && positive({F, l, r2, p})) {
        // With one radius missing, the reduced radius comes from F / (share l) first. The missing
        // radius then follows from it and the other radius.
        r = F / (share * l);
        return computed(2, otherRadius(r, r2));
    }
    if (r2 == 0 && positive({F, l, r1, p})) {
        r = F / (share * l);
        return computed(3, otherRadius(r, r1));
    }
    if (p == 0 && positive({F, l, r1, r2})) return computed(kPressureRow, C * std::sqrt(F / (r * l)));
    return {};
}

CaseStep sphereOnSphere(double F, double r1, double r2, double p) {
    const double C = kHertzPointConstant;
    double r = reducedRadius(r1, r2);
    if (p == 0 && positive({F, r})) return computed(kPressureRow, C * std::pow(F / std::pow(r, 2.0), kThird));
    // cube = (p / C)³ equals F / r² by the point-contact formula. That gives r = sqrt(F / cube)
    // and F = cube · r².
    const double cube = std::pow(p / C, 3.0);
    if (r1 == 0 && positive({F, r2, p})) {
        r = std::pow(F / cube, 0.5);
        return computed(1, otherRadius(r, r2));
    }
    if (r2 == 0 && positive({F, r1, p})) {
        r = std::pow(F / cube, 0.5);
        return computed(2, otherRadius(r, r1));
    }
    if (F == 0 && positive({r, p})) return computed(0, cube * std::pow(r, 2.0));
    return {};
}

CaseStep cylinderOnPlane(double F, double l, double r, double p) {
    const double C = kHertzLineConstant;
    const double share = std::pow(p / C, 2.0);
    if (F == 0 && positive({l, r, p})) return computed(0, share * r * l);
    if (l == 0 && positive({F, r, p})) return computed(1, F / (share * r));
    if (p == 0 && positive({F, l, r})) return computed(kPressureRow, C * std::sqrt(F / (r * l)));
    if (r == 0 && positive({F, l, p})) return computed(2, F / (share * l));
    return {};
}

CaseStep sphereOnPlane(double F, double r, double p) {
    const double C = kHertzPointConstant;
    if (p == 0 && positive({F, r})) return computed(kPressureRow, C * std::pow(F / std::pow(r, 2.0), kThird));
    const double cube = std::pow(p / C, 3.0);
    // Against a plane, the reduced radius is the sphere's own radius, so r comes out directly with
    // no second step.
    if (r == 0 && positive({F, p})) return computed(1, std::pow(F / cube, 0.5));
    if (F == 0 && positive({r, p})) return computed(0, cube * std::pow(r, 2.0));
    return {};
}

// The nut's flanks carry F over the bearing depth H1 along the pitch-diameter helix of m / P turns.
CaseStep thread(double F, double H1, double d2, double m, double P, double p) {
    // p = F P / (π d2 H1 m). For F = 10000, P = 2, d2 = 10, H1 = 1 and m = 10: p = 20000 / (π ·
    // 100) ≈ 63.7. The other rows solve the same equation for each of the other values.
    if (p == 0 && F * H1 * d2 * m * P > 0) return computed(kPressureRow, F * P / (kPi * d2 * H1 * m));
    if (d2 == 0 && F * H1 * m * P * p > 0) return computed(2, F * P / (p * kPi * H1 * m));
    if (H1 == 0 && F * d2 * m * P * p > 0) return computed(1, F * P / (p * kPi * d2 * m));
    if (F == 0 && H1 * d2 * m * P * p > 0) return computed(0, p * kPi * d2 * H1 * m / P);
    if (P == 0 && F * H1 * d2 * m * p > 0) return computed(4, p * kPi * d2 * H1 * m / F);
    if (m == 0 && F * H1 * d2 * P * p > 0) return computed(3, F * P / (p * kPi * d2 * H1));
    return {};
}

// The ring between the outer diameter d1 and the inner diameter d2 carries F.
CaseStep journal(double F, double d1, double d2, double p) {
    // Both diameters given but the inner one not smaller than the outer: refused before any
    // formula runs.
    if (d2 > 0 && d1 > 0 && d2 >= d1) return refused(kMsgJournalDiameters);
    // The ring area is π/4 · (d1² - d2²). For d1 = 10 and d2 = 6 that is π/4 · 64 ≈ 50.3.
    const double ring = std::pow(d1, 2.0) - std::pow(d2, 2.0);
    // The pressure and load branches require d2 > 0, so a zero inner diameter is always read as
    // the unknown here.
    if (p == 0 && positive({F, d1, d2, d1 - d2}))
        return computed(kPressureRow, F / (ring * (kPi * kQuarter)));
    if (F == 0 && positive({p, d1, d2, d1 - d2})) return computed(0, ring * (p * kPi * kQuarter));
    double A = p > 0 ? F / (p * kPi * kQuarter) : 0;
    // A is the ring area times 4/π that the load needs, so d1 = sqrt(d2² + A).
    if (d1 == 0 && positive({F, p, d2, A})) return computed(1, std::sqrt(std::pow(d2, 2.0) + A));
    A = 0;
    // d2 = sqrt(d1² - A) exists only while the load's area stays below the outer circle's.
    // Otherwise A ≤ 0 and nothing is computed.
    if (p > 0 && d2 == 0) A = std::pow(d1, 2.0) - F / (p * kPi * kQuarter);
    if (d2 == 0 && A > 0) return computed(2, std::sqrt(A));
    return {};
}

// The guide bears on the width b2 - b1 over the length l.
CaseStep prismGuide(double F, double b1, double b2, double l, double p) {
    // Both widths given but b2 not greater than b1: refused. The !( > 0) form also refuses NaN.
    if (b2 > 0 && b1 > 0 && !(b2 - b1 > 0)) return refused(kMsgPrismWidths);
    if (p == 0 && positive({F, b2, l, b1})) return computed(kPressureRow, F / ((b2 - b1) * l));
    if (l == 0 && positive({F, p, b2, b1})) return computed(3, F / ((b2 - b1) * p));
    if (F == 0 && positive({p, b1, b2, l})) return computed(0, (b2 - b1) * p * l);
    // Solving F = (b2 - b1) p l for b1 gives b2 - F / (p l), written over the common denominator l
    // p.
    if (b1 == 0 && positive({l, p, b2, F})) return computed(1, (l * p * b2 - F) / (l * p));
    if (b2 == 0 && positive({F, p, b1, l})) return computed(2, (p * b1 * l + F) / (p * l));
    return {};
}

// The projected area d l of the pin or rivet carries F.
CaseStep pinOrRivet(double F, double d, double l, double p) {
    // Each test multiplies the other three values, so a zero in any of them leaves the product at
    // 0 and skips the branch.
    if (p == 0 && F * d * l > 0) return computed(kPressureRow, F / (d * l));
    if (F == 0 && p * d * l > 0) return computed(0, p * d * l);
    if (d == 0 && F * p * l > 0) return computed(1, F / (p * l));
    if (l == 0 && F * p * d > 0) return computed(2, F / (p * d));
    return {};
}

} // namespace

CaseStep RunCaseBlocks(int contactCase, const ContactValues& v) {
    // The pressure sits at kPressureRow whatever the case; the other inputs are read from the
    // front of the row values in each case's own order.
    const double p = v[kPressureRow];
    switch (contactCase) {
    case CylinderOnCylinder:
        return cylinderOnCylinder(v[0], v[1], v[2], v[3], p);
    case SphereOnSphere:
        return sphereOnSphere(v[0], v[1], v[2], p);
    case CylinderOnPlane:
        return cylinderOnPlane(v[0], v[1], v[2], p);
    case SphereOnPlane:
        return sphereOnPlane(v[0], v[1], p);
    case Thread:
        return thread(v[0], v[1], v[2], v[3], v[4], p);
    case Journal:
        return journal(v[0], v[1], v[2], p);
    case PrismGuide:
        return prismGuide(v[0], v[1], v[2], v[3], p);
    case PinOrRivet:
        return pinOrRivet(v[0], v[1], v[2], p);
    }
    // A case number outside the switch yields the empty step.
    return {};
}

} // namespace kovalt::dorna
