// Profiles 1 to 9: solid circle, tube, ellipse, rectangle, trapezoid, triangle, hexagon, octagon and
// rectangular hollow section. The formulas keep the order and the literals of the suite's pages, so
// that a page computed today shows the digits of one computed before.
#include "solid_sections.h"
#include "profile_shape.h"

#include <algorithm>
#include <cmath>

namespace kovalt::sektrum {
namespace {

// The section formulas' eleven-place pi is used rather than a library constant, so that results
// keep the digits the formulas have always produced.
constexpr double PI = kSectionPi;

double p2(double v) {
    return v * v;
}
double p3(double v) {
    return v * v * v;
}
// Squares the square; for example, p4(2) = 4 · 4 = 16.
double p4(double v) {
    return p2(v) * p2(v);
}

std::vector<double> solidCircle(ArithmeticGuard& g, double D) {
    const double A = g.ok(p2(D) * (PI * 0.25));
    const double I = g.ok(p4(D) * PI / 64);
    const double W = g.ok(p3(D) * PI / 32);
    // 0.03125 = 1/32, so It is twice I; likewise 0.0625 = 1/16 makes Wt twice W (the polar
    // values).
    const double It = g.ok(p4(D) * PI * 0.03125);
    const double Wt = g.ok(p3(D) * PI * 0.0625);
    double ix = 0, iy = 0;
    RadiiOfGyration(g, I, I, A, ix, iy);
    return NineRows(I, I, W, W, It, Wt, A, ix, iy);
}

// K = D^4 − d^4 is shared by the bending and torsion values. For D = 4 and d = 2, K = 256 − 16 =
// 240, so W = 240π / 128 ≈ 5.89. The divisions by D go through g.div, so D = 0 fails instead of
// giving infinity.
std::vector<double> circularTube(ArithmeticGuard& g, double D, double d) {
    const double K = g.ok(p4(D) - p4(d));
    const double A = g.ok((p2(D) - p2(d)) * (PI * 0.25));
    const double I = g.ok(K * PI / 64);
    const double W = g.div(K * PI, 32 * D);
    const double It = g.ok(K * (PI * 0.03125));
    const double Wt = g.div(K * (PI * 0.0625), D);
    double ix = 0, iy = 0;
    RadiiOfGyration(g, I, I, A, ix, iy);
    return NineRows(I, I, W, W, It, Wt, A, ix, iy);
}

// p and q are the halves of a and b.
std::vector<double> ellipse(ArithmeticGuard& g, double a, double b) {
    const double p = a * 0.5, q = b * 0.5;
    const double Ix = g.ok(p3(p) * (PI / 4 * q)), Iy = g.ok(p3(q) * (PI / 4 * p));
    const double Wx = g.ok(p2(p) * (PI / 4 * q)), Wy = g.ok(p2(q) * (PI / 4 * p));
    const double A = g.ok(PI * 0.25 * a * b);
    // L is the longer axis and S the shorter one, so swapping a and b leaves It and Wt unchanged;
    // a tie takes a as L.
    const double L = a >= b ? a : b, S = a >= b ? b : a;
    const double It = g.div(p3(S) * p3(L) * (PI / 16), p2(S) + p2(L));
    const double Wt = g.ok(p2(S) * L * (PI / 16));
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    return NineRows(Ix, Iy, Wx, Wy, It, Wt, A, ix, iy);
}

// The torsion factors c1 and c2 depend only on n = l/s ≥ 1. For a square, n = 1, c1 = (0.052 +
// 0.37) · 0.333333333 ≈ 0.140667 and c2 = 1 − 0.65/2 = 0.675, so a side of 2 gives It = 8 ·
// 0.140667 · 2 ≈ 2.2507.
std::vector<double> rectangle(ArithmeticGuard& g, double b, double h) {
    const double A = g.ok(b * h);
    const double Ix = g.ok(p3(h) * b / 12), Iy = g.ok(p3(b) * h / 12);
    const double Wx = g.ok(p2(h) * b / 6), Wy = g.ok(p2(b) * h / 6);
    const double s = b <= h ? b : h, l = b <= h ? h : b;
    // A zero shorter side is caught here by g.div instead of producing infinity.
    const double n = g.div(l, s);
    const double c1 = g.ok((g.div(0.052, std::pow(n, 5)) + (1 - g.div(0.63, n))) * 0.333333333);
    const double c2 = 1 - g.div(0.65, p3(n) + 1);
    const double It = g.ok(p3(s) * (c1 * l));
    const double Wt = g.ok(p2(s) * (g.div(c1, c2) * l));
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    return NineRows(Ix, Iy, Wx, Wy, It, Wt, A, ix, iy);
}

// Both section moduli from the extreme fibre, whichever parallel side is the longer.
std::vector<double> trapezoid(ArithmeticGuard& g, double a, double b, double h) {
    const double Ix = g.div((p2(b) + (p2(a) + 4 * a * b)) * (p3(h) / 36), a + b);
    const double Iy = g.ok((p3(b) + (p2(b) * a + (p2(a) * b + p3(a)))) * (h / 48));
    const double ya = g.div((h / 3) * (2 * b + a), a + b);
    const double Wx = g.div(Ix, std::max(ya, h - ya));
    // The half-width of the longer parallel side is the farthest fibre from the y axis. There are
    // no torsion values, so the result is seven rows.
    const double Wy = g.div(2 * Iy, std::max(a, b));
    const double A = g.ok((a + b) * 0.5 * h);
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    return SevenRows(Ix, Iy, Wx, Wy, A, ix, iy);
}

// b is the base and h the height; like the trapezoid, the triangle has seven rows and no torsion
// values.
std::vector<double> triangle(ArithmeticGuard& g, double b, double h) {
    const double A = g.ok(b * h * 0.5);
    const double Ix = g.ok(p3(h) * b / 36), Iy = g.ok(p3(b) * h / 48);
    const double Wx = g.ok(p2(h) * b / 24), Wy = g.ok(p2(b) * h / 24);
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    return SevenRows(Ix, Iy, Wx, Wy, A, ix, iy);
}

std::vector<double> hexagon(ArithmeticGuard& g, double a) {
    const double A = g.ok(p2(a) * (std::sqrt(3.0) * 0.5));
    const double I = g.ok(p4(a) * (5 * std::sqrt(3.0) / 144));
    const double Wx = g.ok(p3(a) * (5 * std::sqrt(3.0) / 72)), Wy = g.ok(p3(a) * (5.0 / 48));
    // Wt and It are both scaled from the area A, with fixed coefficients.
    const double Wt = g.ok(0.436 * 0.5 * a * A);
    const double It = g.ok(p2(a * 0.5) * 0.533 * A);
    double ix = 0, iy = 0;
    RadiiOfGyration(g, I, I, A, ix, iy);
    return NineRows(I, I, Wx, Wy, It, Wt, A, ix, iy);
}

std::vector<double> octagon(ArithmeticGuard& g, double a) {
    const double A = g.ok(p2(a) * 0.8284);
    const double I = g.ok(p4(a) * 0.05473);
    const double W = g.ok(p3(a) * 0.1095);
    const double Wt = g.ok(0.447 * 0.5 * a * A);
    const double It = g.ok(p2(a * 0.5) * 0.52 * A);
    double ix = 0, iy = 0;
    RadiiOfGyration(g, I, I, A, ix, iy);
    return NineRows(I, I, W, W, It, Wt, A, ix, iy);
}

// Bending from outer minus inner rectangle; torsion as a closed thin-walled section.
std::vector<double> hollowRectangle(ArithmeticGuard& g, double B, double H, double d) {
    // b and h are the inner sizes, with wall thickness t = d on each side.
    const double t = d, b = B - 2 * t, h = H - 2 * t;
    const double Ix = g.ok((p3(H) * B - p3(h) * b) * (1.0 / 12));
    const double Iy = g.ok((p3(B) * H - p3(b) * h) * (1.0 / 12));
    const double Wx = g.div(2 * Ix, H), Wy = g.div(2 * Iy, B);
    const double A = g.ok(H * B - h * b);
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    std::vector<double> rows = SevenRows(Ix, Iy, Wx, Wy, A, ix, iy);
    // tx and ty come out equal to t. Um is the perimeter of the midline and Am the area it
    // encloses. For B = H = 10 and d = 1: b = h = 8, Um = 36 and Am = 81, so It = 328 · 81 / 36 =
    // 738 and Wt = 164.
    const double tx = (B - b) * 0.5, ty = (H - h) * 0.5;
    const double Um = 2 * (B - tx) + 2 * (H - ty);
    const double Am = (B - tx) * (H - ty);
    // It and Wt are appended after the seven rows, so the result has nine rows.
    rows.push_back(g.div(2 * (B * H + b * h) * tx * Am, Um));
    rows.push_back(g.ok((B * H + b * h) * tx));
    return rows;
}

} // namespace

// g.div makes A = 0 fail the calculation, and g.root does the same for a negative quotient.
void RadiiOfGyration(ArithmeticGuard& g, double Ix, double Iy, double A, double& ix, double& iy) {
    ix = g.root(g.div(Ix, A));
    iy = g.root(g.div(Iy, A));
}

// The order of the values must match the rows of the profile window.
std::vector<double> NineRows(double Ix, double Iy, double Wx, double Wy, double It, double Wt, double A,
                             double ix, double iy) {
    return {Ix, Iy, Wx, Wy, It, Wt, A, ix, iy};
}

std::vector<double> SevenRows(double Ix, double Iy, double Wx, double Wy, double A, double ix, double iy) {
    return {Ix, Iy, Wx, Wy, A, ix, iy};
}

// Only values is assigned, so kfRow and kfText stay as the caller created them.
bool SolidSectionRows(int profile, const Dimensions& x, ArithmeticGuard& g, SectionRows& rows) {
    switch (profile) {
    case SolidCircle:
        rows.values = solidCircle(g, x.x0);
        return true;
    case CircularTube:
        rows.values = circularTube(g, x.x0, x.x1);
        return true;
    case EllipseSection:
        rows.values = ellipse(g, x.x0, x.x1);
        return true;
    case RectangleSection:
        rows.values = rectangle(g, x.x0, x.x1);
        return true;
    case TrapezoidSection:
        rows.values = trapezoid(g, x.x0, x.x1, x.x2);
        return true;
    case TriangleSection:
        rows.values = triangle(g, x.x0, x.x1);
        return true;
    case HexagonSection:
        rows.values = hexagon(g, x.x0);
        return true;
    case OctagonSection:
        rows.values = octagon(g, x.x0);
        return true;
    case RectangularHollowSection:
        rows.values = hollowRectangle(g, x.x0, x.x1, x.x2);
        return true;
    // Returning false lets the caller try the thin-walled profiles for this number.
    default:
        return false;
    }
}

} // namespace kovalt::sektrum
