// The section formulas against closed forms written here independently: polygonal shapes by the
// polygon moment formulas (Green's theorem, as in C. Steger, "On the calculation of arbitrary moments
// of polygons", 1996), curved ones by the tables of plane areas (J. M. Gere, B. J. Goodno, Mechanics of
// Materials, appendix "Properties of plane areas"; W. C. Young, R. G. Budynas, Roark's Formulas for
// Stress and Strain, 7th ed., table A.1 and table 10.1 for torsion).
#include "sections/core/profile_labels.h"
#include "sections/core/section_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace kovalt::sektrum;

namespace {

constexpr double kExact = 1e-9;         // relative; the formulas are exact for these shapes
constexpr double kTableConstant = 4e-4; // relative; the octagon's constants have four digits
constexpr double pi = std::numbers::pi;

struct Pt {
    double x, y;
};
using Polygon = std::vector<Pt>; // counter-clockwise

// Area integrals of a set of polygons; a hole is added with the sign -1.
struct Moments {
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0; // about the origin
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;

    Moments& add(const Polygon& p, double sign = 1) {
        for (size_t i = 0; i < p.size(); ++i) {
            const Pt a = p[i], b = p[(i + 1) % p.size()];
            const double c = (a.x * b.y - b.x * a.y) * sign;
            A += c / 2;
            Sy += (a.x + b.x) * c / 6;
            Sx += (a.y + b.y) * c / 6;
            Ixx += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
            Iyy += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12;
            if (sign > 0) {
                minX = std::min(minX, a.x);
                maxX = std::max(maxX, a.x);
                minY = std::min(minY, a.y);
                maxY = std::max(maxY, a.y);
            }
        }
        return *this;
    }
    Moments& rect(double x0, double y0, double w, double h, double sign = 1) {
        return add({{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}}, sign);
    }
    double cx() const { return Sy / A; }
    double cy() const { return Sx / A; }
    double Ix() const { return Ixx - A * cy() * cy(); }
    double Iy() const { return Iyy - A * cx() * cx(); }
};

Polygon regular(int n, double acrossFlats, double startDegrees) {
    const double r = acrossFlats / 2 / std::cos(pi / n); // corner radius
    Polygon p;
    for (int i = 0; i < n; ++i) {
        const double t = (startDegrees + 360.0 * i / n) * pi / 180;
        p.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return p;
}

double row(const SectionRows& rows, int profile, const std::string& name) {
    const auto& names = ProfileResultNames()[static_cast<size_t>(profile)];
    for (size_t k = 0; k < names.size(); ++k)
        if (names[k] == name) return rows.values.at(k);
    ADD_FAILURE() << "no row " << name;
    return 0;
}

bool hasRow(int profile, const std::string& name) {
    for (auto n : ProfileResultNames()[static_cast<size_t>(profile)])
        if (n == name) return true;
    return false;
}

testing::AssertionResult near(double value, double expected, double relative) {
    if (std::fabs(value - expected) <= relative * std::max(1.0, std::fabs(expected)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << value << " instead of " << expected;
}

struct PolygonCase;
void PrintTo(const PolygonCase& c, std::ostream* os);

struct PolygonCase {
    std::string name;
    int profile;
    Dimensions x; // cm
    std::function<Moments(const Dimensions&)> shape;
    double tolerance = kExact;
};

void PrintTo(const PolygonCase& c, std::ostream* os) {
    *os << c.name;
}

class PolygonShapes : public testing::TestWithParam<PolygonCase> {};

// Area, second moments, radii and every section modulus by its extreme fibre or centroid distance.
TEST_P(PolygonShapes, MatchPolygonMoments) {
    const PolygonCase& c = GetParam();
    const auto rows = SectionProperties(c.profile, c.x);
    ASSERT_TRUE(rows);
    const Moments m = c.shape(c.x);
    const double tol = c.tolerance, Ix = m.Ix(), Iy = m.Iy();
    EXPECT_TRUE(near(row(*rows, c.profile, "A"), m.A, tol));
    EXPECT_TRUE(near(row(*rows, c.profile, "Ix"), Ix, tol));
    EXPECT_TRUE(near(row(*rows, c.profile, "Iy"), Iy, tol));
    EXPECT_TRUE(near(row(*rows, c.profile, "ix"), std::sqrt(Ix / m.A), tol));
    EXPECT_TRUE(near(row(*rows, c.profile, "iy"), std::sqrt(Iy / m.A), tol));
    const double top = m.maxY - m.cy(), bottom = m.cy() - m.minY;
    const double left = m.cx() - m.minX, right = m.maxX - m.cx();
    if (hasRow(c.profile, "Wx")) {
        EXPECT_TRUE(near(row(*rows, c.profile, "Wx"), Ix / std::max(top, bottom), tol));
    }
    if (hasRow(c.profile, "Wy")) {
        EXPECT_TRUE(near(row(*rows, c.profile, "Wy"), Iy / std::max(left, right), tol));
    }
    if (c.profile == TSection) { // flange on top
        EXPECT_TRUE(near(row(*rows, c.profile, "e1"), top * 10, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "Wx1"), Ix / top, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "Wx2"), Ix / bottom, tol));
    }
    if (c.profile == UChannel) { // web on the left
        EXPECT_TRUE(near(row(*rows, c.profile, "e1"), left * 10, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "e2"), right * 10, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "Wy1"), Iy / left, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "Wy2"), Iy / right, tol));
    }
    if (c.profile == LAngle) { // vertical leg on the left, horizontal leg at the bottom
        EXPECT_TRUE(near(row(*rows, c.profile, "ex1"), bottom * 10, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "ex2"), top * 10, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "ey1"), left * 10, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "ey2"), right * 10, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "Wx1"), Ix / bottom, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "Wx2"), Ix / top, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "Wy1"), Iy / left, tol));
        EXPECT_TRUE(near(row(*rows, c.profile, "Wy2"), Iy / right, tol));
    }
}

Moments trapezoid(const Dimensions& x) { // a at the bottom, b on top, height h
    const double a = x.x0, b = x.x1, h = x.x2;
    return Moments().add({{-a / 2, 0}, {a / 2, 0}, {b / 2, h}, {-b / 2, h}});
}

const PolygonCase kPolygonCases[] = {
    {"Rectangle20x40", RectangleSection, {2, 4}, [](auto& x) { return Moments().rect(0, 0, x.x0, x.x1); }},
    {"Rectangle40x20", RectangleSection, {4, 2}, [](auto& x) { return Moments().rect(0, 0, x.x0, x.x1); }},
    {"Triangle60x40",
     TriangleSection,
     {6, 4},
     [](auto& x) {
         return Moments().add({{-x.x0 / 2, 0}, {x.x0 / 2, 0}, {0, x.x1}});
     }},
    {"TrapezoidLongerBase", TrapezoidSection, {6, 3, 4}, trapezoid},
    {"TrapezoidLongerTop", TrapezoidSection, {3, 6, 4}, trapezoid},
    {"Hexagon50", HexagonSection, {5}, [](auto& x) { return Moments().add(regular(6, x.x0, 0)); }},
    {"Octagon50",
     OctagonSection,
     {5},
     [](auto& x) { return Moments().add(regular(8, x.x0, 22.5)); },
     kTableConstant},
    {"HollowRectangle100x50x5",
     RectangularHollowSection,
     {10, 5, 0.5},
     [](auto& x) {
         const double t = x.x2;
         return Moments().rect(0, 0, x.x0, x.x1).rect(t, t, x.x0 - 2 * t, x.x1 - 2 * t, -1);
     }},
    {"ISection100x200x6x180",
     ISection,
     {10, 20, 0.6, 18},
     [](auto& x) {
         const double B = x.x0, H = x.x1, d = x.x2, h = x.x3, tf = (H - h) / 2;
         return Moments().rect(0, 0, B, tf).rect((B - d) / 2, tf, d, h).rect(0, H - tf, B, tf);
     }},
    {"UChannel80x200x6x170",
     UChannel,
     {8, 20, 0.6, 17},
     [](auto& x) {
         const double B = x.x0, H = x.x1, d = x.x2, h = x.x3, tf = (H - h) / 2;
         return Moments().rect(0, 0, B, tf).rect(0, tf, d, h).rect(0, H - tf, B, tf);
     }},
    {"ZSection60x160x8x10",
     ZSection,
     {6, 16, 0.8, 1},
     [](auto& x) {
         const double B = x.x0, H = x.x1, d = x.x2, t = x.x3;
         return Moments().rect(-d / 2, 0, B, t).rect(-d / 2, t, d, H - 2 * t).rect(d / 2 - B, H - t, B, t);
     }},
    {"Cruciform100x200x10x20",
     CruciformSection,
     {10, 20, 1, 2},
     [](auto& x) {
         const double B = x.x0, H = x.x1, t = x.x2, d = x.x3;
         return Moments()
             .rect(-B / 2, -t / 2, (B - d) / 2, t)
             .rect(d / 2, -t / 2, (B - d) / 2, t)
             .rect(-d / 2, -H / 2, d, H);
     }},
    {"TSection100x100x10x12",
     TSection,
     {10, 10, 1, 1.2},
     [](auto& x) {
         const double B = x.x0, H = x.x1, d = x.x2, t = x.x3;
         return Moments().rect(-B / 2, H - t, B, t).rect(-d / 2, 0, d, H - t);
     }},
    {"LAngle80x120x10x12",
     LAngle,
     {8, 12, 1, 1.2},
     [](auto& x) {
         const double B = x.x0, H = x.x1, d = x.x2, t = x.x3;
         return Moments().rect(0, 0, d, H).rect(d, 0, B - d, t);
     }},
};

INSTANTIATE_TEST_SUITE_P(Sections, PolygonShapes, testing::ValuesIn(kPolygonCases),
                         [](const auto& info) { return info.param.name; });

// Gere and Goodno, plane areas: circle and circular ring; J = pi·d^4/32, torsion modulus J / r.
TEST(CurvedSections, CircleAndTube) {
    for (auto [D, d] : {std::pair{10.0, 0.0}, {10.0, 8.0}}) {
        const auto rows = SectionProperties(d == 0 ? SolidCircle : CircularTube, {D, d});
        ASSERT_TRUE(rows);
        const double I = pi * (std::pow(D, 4) - std::pow(d, 4)) / 64, A = pi * (D * D - d * d) / 4;
        const std::vector<double> expected = {
            I, I, I / (D / 2), I / (D / 2), 2 * I, 2 * I / (D / 2), A, std::sqrt(I / A), std::sqrt(I / A)};
        ASSERT_EQ(rows->values.size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_TRUE(near(rows->values[k], expected[k], kExact)) << "row " << k;
    }
}

// Roark table A.1 (ellipse, half axes) and table 10.1 case 2 (torsion of an elliptical section,
// K = pi·a^3·b^3 / (a^2 + b^2), tau = 2·T / (pi·a·b^2) with b the smaller half axis).
TEST(CurvedSections, EllipseAndItsSwap) {
    for (auto [a, b] : {std::pair{4.0, 2.0}, {2.0, 4.0}}) {
        const auto rows = SectionProperties(EllipseSection, {a, b});
        ASSERT_TRUE(rows);
        const double p = a / 2, q = b / 2, L = std::max(p, q), S = std::min(p, q);
        const std::vector<double> expected = {pi * p * p * p * q / 4,
                                              pi * q * q * q * p / 4,
                                              pi * p * p * q / 4,
                                              pi * q * q * p / 4,
                                              pi * std::pow(L * S, 3) / (L * L + S * S),
                                              pi * L * S * S / 2,
                                              pi * p * q,
                                              p / 2,
                                              q / 2};
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_TRUE(near(rows->values[k], expected[k], kExact)) << "row " << k;
    }
}

// Roark table 10.1 case 4: a rectangle 2a × 2b (a >= b) has K = a·b^3·(16/3 - 3.36·b/a·(1 - b^4/(12·a^4)));
// the suite's own approximation lies within a fraction of a percent of it.
TEST(TorsionApproximations, RectangleAgainstRoark) {
    for (auto [b, h] : {std::pair{2.0, 4.0}, {4.0, 2.0}, {1.0, 1.0}, {1.0, 10.0}}) {
        const auto rows = SectionProperties(RectangleSection, {b, h});
        ASSERT_TRUE(rows);
        const double A = std::max(b, h) / 2, B = std::min(b, h) / 2;
        const double K = A * B * B * B * (16.0 / 3 - 3.36 * B / A * (1 - std::pow(B / A, 4) / 12));
        EXPECT_TRUE(near(rows->values[4], K, 0.01)) << b << " x " << h;
    }
}

// Bredt's formula for a closed thin-walled section: It = 4·Am^2·t / Um; the section's own
// formula takes the mean of the outer and inner outline for the enclosed area.
TEST(TorsionApproximations, HollowRectangleNearBredt) {
    const auto rows = SectionProperties(RectangularHollowSection, {10, 5, 0.5});
    ASSERT_TRUE(rows);
    const double Am = 9.5 * 4.5, Um = 2 * (9.5 + 4.5);
    EXPECT_TRUE(near(rows->values[7], 4 * Am * Am * 0.5 / Um, 0.03));
    EXPECT_TRUE(near(rows->values[8], 2 * Am * 0.5, 0.03));
}

// The thin-walled rule It = kf/3 · sum l·s^3, Wt = It / tmax, and the dimension test.
struct ThinWallCase {
    std::string name;
    int profile;
    Dimensions x;
    double It, Wt;
    const char* kf; // nullptr: no kf row
};

void PrintTo(const ThinWallCase& c, std::ostream* os) {
    *os << c.name;
}

class ThinWalledTorsion : public testing::TestWithParam<ThinWallCase> {};

TEST_P(ThinWalledTorsion, RuleAndFactorText) {
    const ThinWallCase& c = GetParam();
    const auto rows = SectionProperties(c.profile, c.x);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(near(row(*rows, c.profile, "It"), c.It, kExact));
    EXPECT_TRUE(near(row(*rows, c.profile, "Wt"), c.Wt, kExact));
    if (c.kf)
        EXPECT_EQ(rows->kfText, c.kf);
    else
        EXPECT_EQ(rows->kfRow, -1);
}

const ThinWallCase kThinWallCases[] = {
    {"IFlangeGovernsTmax",
     ISection,
     {10, 20, 0.6, 18},
     1.3 / 3 * (2 * 10 + 0.216 * 18),
     1.3 / 3 * (20 + 3.888),
     " 1.3"},
    {"IWebThickerThanClearHeight",
     ISection,
     {10, 20, 19, 18},
     1.3 / 3 * (2 * 10 + 6859 * 18),
     1.3 / 3 * (20 + 6859 * 18) / 19,
     kDimensionError},
    {"IWebEqualsClearHeight",
     ISection,
     {10, 20, 18, 18},
     1.3 / 3 * (20 + 5832 * 18),
     1.3 / 3 * (20 + 5832 * 18) / 18,
     " 1.3"},
    {"IEqualThicknesses", ISection, {10, 20, 1, 18}, 1.3 / 3 * 38, 1.3 / 3 * 38, " 1.3"},
    {"UChannel",
     UChannel,
     {8, 20, 0.6, 17},
     1.12 / 3 * (2 * 3.375 * 8 + 0.216 * 17),
     1.12 / 3 * (54 + 3.672) / 1.5,
     "  1.12"},
    {"ZNoFactorRow", ZSection, {6, 16, 0.8, 1}, (12 + 0.512 * 14) / 3, (12 + 0.512 * 14) / 3, nullptr},
    {"TFlangeGovernsTmax",
     TSection,
     {10, 10, 1, 1.2},
     1.12 / 3 * (8.8 + 1.728 * 10),
     1.12 / 3 * (8.8 + 17.28) / 1.2,
     " 1.12"},
    {"TWebTooThick",
     TSection,
     {10, 10, 9, 1.2},
     1.12 / 3 * (729 * 8.8 + 17.28),
     1.12 / 3 * (729 * 8.8 + 17.28) / 9,
     kDimensionError},
    {"LAngle", LAngle, {8, 12, 1, 1.2}, (12 + 1.728 * 7) / 3, (12 + 1.728 * 7) / 3 / 1.2, " 1"},
    {"LHorizontalLegTooThick",
     LAngle,
     {5, 12, 1, 4.5},
     (12 + std::pow(4.5, 3) * 4) / 3,
     (12 + std::pow(4.5, 3) * 4) / 3 / 4.5,
     kDimensionError},
};

INSTANTIATE_TEST_SUITE_P(Sections, ThinWalledTorsion, testing::ValuesIn(kThinWallCases),
                         [](const auto& info) { return info.param.name; });

TEST(SectionFailures, ArithmeticThatCannotBeDoneGivesNoRows) {
    EXPECT_FALSE(SectionProperties(SolidCircle, {0}));
    EXPECT_FALSE(SectionProperties(CircularTube, {5, 5}));
    EXPECT_FALSE(SectionProperties(RectangleSection, {2, -2}));
    EXPECT_FALSE(SectionProperties(TrapezoidSection, {3, -3, 4}));
    EXPECT_FALSE(SectionProperties(ISection, {10, 20, 0, 20})); // no flange, no web: Wt = 0 / 0
    EXPECT_FALSE(SectionProperties(ZSection, {6, 16, 12, 1}));  // d = 2·B
    EXPECT_FALSE(SectionProperties(SolidCircle, {1e100}));      // beyond the range of a double
    for (int p = kFirstProfile; p <= kLastProfile; ++p)
        EXPECT_FALSE(SectionProperties(p, {})) << "profile " << p;
    EXPECT_FALSE(SectionProperties(0, {1, 1, 1, 1}));
}

} // namespace
