// Profiles 10 to 15, composed of rectangles. Torsion follows the thin-walled rule
// It = kf/3 · sum(l·s^3), Wt = It / tmax, with the profile's correction factor kf; a rectangle
// thicker than it is long fails the dimension test, which the kf row shows instead of the factor.
#include "thin_walled_sections.h"
#include "profile_shape.h"
#include "solid_sections.h"

namespace kovalt::sektrum {
namespace {

double p2(double v) {
    return v * v;
}
double p3(double v) {
    return v * v * v;
}

constexpr double kTwelfth = 1.0 / 12, kThird = 1.0 / 3;

std::string kfText(bool dimensionsFail, const char* factorText) {
    return dimensionsFail ? kDimensionError : factorText;
}

// B flange width, H overall height, d web thickness, h clear web height.
SectionRows iSection(ArithmeticGuard& g, double B, double H, double d, double h) {
    const double tf = (H - h) * 0.5;
    const double Ix = g.ok((B * p3(H) - (B - d) * p3(h)) * kTwelfth);
    const double Iy = g.ok((p3(d) * h + p3(B) * (2 * tf)) * kTwelfth);
    const double Wx = g.div(2 * Ix, H), Wy = g.div(2 * Iy, B);
    const double tmax = d > tf ? d : tf;
    const bool fails = tf > B || d > h;
    const double It = g.ok((1.3 / 3) * (p3(tf) * B + p3(d) * h + p3(tf) * B));
    const double Wt = g.div(It, tmax);
    const double A = g.ok(tf * B + d * h + tf * B);
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    return {NineRows(Ix, Iy, Wx, Wy, It, Wt, A, ix, iy), 9, kfText(fails, " 1.3")};
}

// B width from the outer face of the web to the flange tips; e1 from the outer face of the web.
SectionRows uChannel(ArithmeticGuard& g, double B, double H, double d, double h) {
    const double tf = (H - h) * 0.5;
    const double e1 = g.div((p2(d) * h + p2(B) * (2 * tf)) * 0.5, (2 * tf) * B + h * d);
    const double Ix = g.ok((B * p3(H) - (B - d) * p3(h)) * kTwelfth);
    const double Iy = g.ok((p3(d) * h + p3(B) * (2 * tf)) * kThird - p2(e1) * ((2 * tf) * B + d * h));
    const double Wx = g.div(2 * Ix, H);
    const double Wy1 = g.div(Iy, e1), Wy2 = g.div(Iy, B - e1);
    const double e2 = B - e1;
    const double A = g.ok(tf * B + d * h + tf * B);
    const double tmax = d > tf ? d : tf;
    const double It = g.ok((1.12 / 3) * (p3(tf) * B + p3(d) * h + p3(tf) * B));
    const double Wt = g.div(It, tmax);
    const bool fails = tf > B || d > h;
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    return {{e1 * 10, e2 * 10, Ix, Iy, Wx, Wy1, Wy2, It, Wt, A, ix, iy}, 12, kfText(fails, "  1.12")};
}

// Two flanges on opposite sides of the web; axes through the centre of the web.
SectionRows zSection(ArithmeticGuard& g, double B, double H, double d, double t) {
    const double hw = H - 2 * t;
    const double Ix = g.ok((B * p3(H) - (B - d) * p3(hw)) * kTwelfth);
    const double Iy = g.ok((p3(d) * (hw + t) + p3(2 * B - d) * t) * kTwelfth);
    const double Wx = g.div(2 * Ix, H), Wy = g.div(2 * Iy, 2 * B - d);
    const double A = g.ok(t * B + d * hw + t * B);
    const double tmax = d > t ? d : t;
    const double It = g.ok(kThird * (p3(t) * B + p3(d) * hw + p3(t) * B));
    const double Wt = g.div(It, tmax);
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    return {NineRows(Ix, Iy, Wx, Wy, It, Wt, A, ix, iy), -1, {}};
}

// t thickness of the horizontal bar, d of the vertical one; no torsion values.
SectionRows cruciform(ArithmeticGuard& g, double B, double H, double t, double d) {
    const double Ix = g.ok((p3(t) * (B - d) + p3(H) * d) * kTwelfth);
    const double Iy = g.ok((p3(d) * (H - t) + p3(B) * t) * kTwelfth);
    const double Wx = g.div(2 * Ix, H), Wy = g.div(2 * Iy, B);
    const double A = g.ok(t * B + (H - t) * d);
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    return {SevenRows(Ix, Iy, Wx, Wy, A, ix, iy), -1, {}};
}

// e1 from the outer face of the flange.
SectionRows tSection(ArithmeticGuard& g, double B, double H, double d, double t) {
    const double e1 = g.div((p2(t) * (B - d) + p2(H) * d) * 0.5, d * H + (B - d) * t);
    const double Ix = g.ok((p3(t) * (B - d) + p3(H) * d) * kThird - p2(e1) * (d * H + (B - d) * t));
    const double Iy = g.ok((p3(d) * (H - t) + p3(B) * t) * kTwelfth);
    const double Wx1 = g.div(Ix, e1), Wx2 = g.div(Ix, H - e1);
    const double Wy = g.div(2 * Iy, B);
    const double e2 = H - e1;
    const double A = g.ok(t * B + d * (H - t));
    const double tmax = t > d ? t : d;
    const double It = g.ok((1.12 / 3) * (p3(d) * (H - t) + p3(t) * B));
    const double Wt = g.div(It, tmax);
    const bool fails = d > H - t || t > B;
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    return {{e1 * 10, e2 * 10, Ix, Iy, Wy, Wx1, Wx2, It, Wt, A, ix, iy}, 12, kfText(fails, " 1.12")};
}

// ex from the outer face of the horizontal leg, ey from the outer face of the vertical leg.
SectionRows lAngle(ArithmeticGuard& g, double B, double H, double d, double t) {
    const double ex1 = g.div((p2(t) * (B - d) + p2(H) * d) * 0.5, d * H + (B - d) * t);
    const double ey1 = g.div((p2(d) * (H - t) + p2(B) * t) * 0.5, t * B + (H - t) * d);
    const double Ix = g.ok((p3(t) * (B - d) + p3(H) * d) * kThird - p2(ex1) * (d * H + (B - d) * t));
    const double Iy = g.ok((p3(B) * t + p3(d) * (H - t)) * kThird - p2(ey1) * (d * H + (B - d) * t));
    const double Wx2 = g.div(Ix, H - ex1), Wy2 = g.div(Iy, B - ey1);
    const double Wx1 = g.div(Ix, ex1), Wy1 = g.div(Iy, ey1);
    const double ex2 = H - ex1, ey2 = B - ey1;
    const double A = g.ok(t * (B - d) + d * H);
    const double tmax = t > d ? t : d;
    const double It = g.ok(kThird * (p3(d) * H + p3(t) * (B - d)));
    const double Wt = g.div(It, tmax);
    const bool fails = d > H || t > B - d;
    double ix = 0, iy = 0;
    RadiiOfGyration(g, Ix, Iy, A, ix, iy);
    return {{ex1 * 10, ex2 * 10, ey1 * 10, ey2 * 10, Ix, Iy, Wx1, Wx2, Wy1, Wy2, It, Wt, A, ix, iy},
            15,
            kfText(fails, " 1")};
}

} // namespace

bool ThinWalledSectionRows(int profile, const Dimensions& x, ArithmeticGuard& g, SectionRows& rows) {
    switch (profile) {
    case ISection:
        rows = iSection(g, x.x0, x.x1, x.x2, x.x3);
        return true;
    case UChannel:
        rows = uChannel(g, x.x0, x.x1, x.x2, x.x3);
        return true;
    case ZSection:
        rows = zSection(g, x.x0, x.x1, x.x2, x.x3);
        return true;
    case CruciformSection:
        rows = cruciform(g, x.x0, x.x1, x.x2, x.x3);
        return true;
    case TSection:
        rows = tSection(g, x.x0, x.x1, x.x2, x.x3);
        return true;
    case LAngle:
        rows = lAngle(g, x.x0, x.x1, x.x2, x.x3);
        return true;
    default:
        return false;
    }
}

} // namespace kovalt::sektrum
