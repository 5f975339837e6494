// The decomposition of an inclined force, the field that receives its vertical component, and the
// geometry of its sketch.
#include "beam_common/core/decomposition_sketch.h"
#include "beam_common/core/force_decomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kovalt::beam {
namespace {

constexpr double kComponentTolerance = 1e-6; // [N]
constexpr double kPixelTolerance = 0.01;     // [pixels], far below one pixel
constexpr double kAngleTolerance = 1e-8;     // [radians]
/// π as zazidid writes it; zwilar's 3.141592654 takes the same paths.
constexpr double kDecompositionPi = 3.14159265;

struct DecomposeCase {
    const char* name;
    double force, angle;
    double Fx, Fy;
    bool FxExactlyZero, FyExactlyZero;
};

class DecomposeForceTest : public testing::TestWithParam<DecomposeCase> {};

TEST_P(DecomposeForceTest, GivesBothComponents) {
    const DecomposeCase& c = GetParam();
    const ForceComponents got = DecomposeForce(c.force, c.angle, kDecompositionPi);
    EXPECT_NEAR(got.Fx, c.Fx, kComponentTolerance);
    EXPECT_NEAR(got.Fy, c.Fy, kComponentTolerance);
    if (c.FxExactlyZero) {
        EXPECT_EQ(got.Fx, 0.0);
    }
    if (c.FyExactlyZero) {
        EXPECT_EQ(got.Fy, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecomposeForceTest,
    testing::Values(
        DecomposeCase{"Sixty", 100, 60, 50, 100 * std::sqrt(3.0) / 2, false, false},
        DecomposeCase{"FortyFive", 100, 45, 100 / std::sqrt(2.0), 100 / std::sqrt(2.0), false, false},
        DecomposeCase{"NinetyIsVerticalExactly", 100, 90, 0, 100, true, false},
        DecomposeCase{"TwoSeventyIsVerticalExactly", 100, 270, 0, -100, true, false},
        DecomposeCase{"ZeroIsHorizontalExactly", 100, 0, 100, 0, false, true},
        DecomposeCase{"OneEightyIsHorizontalExactly", 100, 180, -100, 0, false, true},
        DecomposeCase{"ThreeSixtyIsHorizontalExactly", 100, 360, 100, 0, false, true},
        DecomposeCase{"NegativeForceReversesBoth", -100, 30, -100 * std::sqrt(3.0) / 2, -50, false, false},
        DecomposeCase{"NegativeAngle", 100, -30, 100 * std::sqrt(3.0) / 2, -50, false, false}),
    [](const testing::TestParamInfo<DecomposeCase>& info) { return std::string(info.param.name); });

TEST(DecomposeForceTest, OnlyTheExactAnglesAreSetToZero) {
    // The rounded π leaves a remainder of the other component on the axes reached another way.
    EXPECT_NE(DecomposeForce(100, -90, kDecompositionPi).Fx, 0.0);
    EXPECT_NE(DecomposeForce(100, 450, kDecompositionPi).Fx, 0.0);
    EXPECT_NE(DecomposeForce(100, 540, kDecompositionPi).Fy, 0.0);
    EXPECT_NEAR(DecomposeForce(100, 450, kDecompositionPi).Fy, 100, kComponentTolerance);
}

TEST(FirstFreeForceFieldTest, TakesTheFirstFieldThatReadsZero) {
    EXPECT_EQ(FirstFreeForceField({" 500", "-300", "", "40"}), 2u);
    EXPECT_EQ(FirstFreeForceField({" 500", "0", ""}), 1u);   // a typed zero is free
    EXPECT_EQ(FirstFreeForceField({" 500", "  ", "7"}), 1u); // only blanks read 0
    EXPECT_EQ(FirstFreeForceField({"abc", "12"}), 0u);       // not a number reads 0
    EXPECT_EQ(FirstFreeForceField({" 86.6025     "}), std::nullopt);
    EXPECT_EQ(FirstFreeForceField(std::vector<std::string>(14, "1")), std::nullopt);
}

struct AngleCase {
    const char* name;
    double xb, yb; // from (10, 10)
    double angle;
};

class LineAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(LineAngleTest, IsCounterClockwiseOnTheScreen) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(LineAngle(10, 10, c.xb, c.yb, kDecompositionPi), c.angle, kAngleTolerance);
}

constexpr double kPi = kDecompositionPi;
INSTANTIATE_TEST_SUITE_P(
    Directions, LineAngleTest,
    testing::Values(AngleCase{"Right", 20, 10, 0}, AngleCase{"RightUp", 20, 0, kPi / 4},
                    AngleCase{"Up", 10, 0, kPi / 2}, AngleCase{"LeftUp", 0, 0, 3 * kPi / 4},
                    AngleCase{"Left", 0, 10, kPi}, AngleCase{"LeftDown", 0, 20, 5 * kPi / 4},
                    AngleCase{"Down", 10, 20, 1.5 * kPi}, AngleCase{"RightDown", 20, 20, 7 * kPi / 4},
                    AngleCase{"SamePoint", 10, 10, 0}),
    [](const testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

void expectPoint(double x, double y, double ex, double ey) {
    EXPECT_NEAR(x, ex, kPixelTolerance);
    EXPECT_NEAR(y, ey, kPixelTolerance);
}

TEST(ArrowSegmentsTest, HeadIsAnEighthLongAndPointsToTheHead) {
    // Head at (107, 54), tail 40 pixels to the right: head 5 long and 4 wide.
    const auto a = ArrowSegments(107, 54, 147, 54, kDecompositionPi);
    expectPoint(a[0].x1, a[0].y1, 112, 54); // shaft from the base of the head ...
    expectPoint(a[0].x2, a[0].y2, 147, 54); // ... to the tail
    expectPoint(a[1].x1, a[1].y1, 112, 52); // base of the head
    expectPoint(a[1].x2, a[1].y2, 112, 56);
    expectPoint(a[2].x1, a[2].y1, 107, 54); // both sides from the head's point
    expectPoint(a[2].x2, a[2].y2, 112, 52);
    expectPoint(a[3].x2, a[3].y2, 112, 56);
    for (const SketchSegment& s : a)
        EXPECT_EQ(s.colour, 14);
}

TEST(ArrowSegmentsTest, SlantedArrowKeepsItsHeadSymmetric) {
    const auto a = ArrowSegments(0, 0, 80, -60, kDecompositionPi); // 100 long
    const double base = std::hypot(a[1].x2 - a[1].x1, a[1].y2 - a[1].y1);
    EXPECT_NEAR(base, 0.8 * 12.5, 0.02); // the corners turn by 1.57, not quite π/2
    EXPECT_NEAR(std::hypot(a[2].x2, a[2].y2), std::hypot(a[3].x2, a[3].y2), 0.02);
    expectPoint(a[0].x1, a[0].y1, 10, -7.5); // the base lies 12.5 from the head on the shaft
}

struct ForceCase {
    const char* name;
    double Fx, Fy;
    double tailX, tailY;
};

class ForceComponentSegmentsTest : public testing::TestWithParam<ForceCase> {};

TEST_P(ForceComponentSegmentsTest, LargerComponentIsFortyPixelsLong) {
    const ForceCase& c = GetParam();
    const auto s = ForceComponentSegments(c.Fx, c.Fy, kDecompositionPi);
    ASSERT_EQ(s.size(), 6u);
    const SketchSegment down = s[0], across = s[1];
    expectPoint(s[2].x2, s[2].y2, c.tailX, c.tailY); // the shaft ends at the tail
    expectPoint(s[4].x1, s[4].y1, kForceHeadX, kForceHeadY);
    expectPoint(down.x1, down.y1, c.tailX, c.tailY);
    expectPoint(down.x2, down.y2, c.tailX, 55);
    expectPoint(across.x2, across.y2, 107, c.tailY);
    EXPECT_EQ(down.colour, 7);
    EXPECT_EQ(across.colour, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForceComponentSegmentsTest,
    testing::Values(ForceCase{"SixtyDegrees", 50, 86.6025, 107 + 40 * 50 / 86.6025, 14},
                    ForceCase{"FortyFiveDegrees", 70.7107, 70.7107, 147, 14},
                    ForceCase{"Vertical", 0, 100, 107, 14}, ForceCase{"Horizontal", 100, 0, 147, 54},
                    ForceCase{"NegativeForceFromTheOtherSide", -50, -86.6025, 107 - 40 * 50 / 86.6025, 94},
                    ForceCase{"SmallForce", .3, -.4, 137, 94}),
    [](const testing::TestParamInfo<ForceCase>& info) { return std::string(info.param.name); });

TEST(ForceComponentSegmentsTest, NothingForNoForce) {
    EXPECT_TRUE(ForceComponentSegments(0, 0, kDecompositionPi).empty());
    // A component whose scale leaves the range of numbers draws nothing rather than lines to infinity.
    EXPECT_TRUE(ForceComponentSegments(1e-310, 0, kDecompositionPi).empty());
}

TEST(DecompositionSketchTest, AxesAloneOrWithTheExample) {
    const auto full = DecompositionSketchSegments(false);
    const auto axes = DecompositionSketchSegments(true);
    ASSERT_EQ(axes.size(), 36u);
    ASSERT_EQ(full.size(), 72u);
    EXPECT_TRUE(std::equal(axes.begin(), axes.end(), full.begin()));
    for (const SketchSegment& s : full) {
        EXPECT_TRUE(s.x1 >= 0 && s.x1 < 216 && s.x2 >= 0 && s.x2 < 216);
        EXPECT_TRUE(s.y1 >= 0 && s.y1 < 105 && s.y2 >= 0 && s.y2 < 105);
    }
    EXPECT_EQ(axes.front(), (SketchSegment{13, 54, 199, 54, 11}));
    EXPECT_EQ(axes.back(), (SketchSegment{106, 11, 106, 95, 11}));
    EXPECT_EQ(full[36], (SketchSegment{113, 49, 157, 26, 14}));
}

TEST(DecompositionSketchTest, AngleArcRunsFromTheAxisToTheExampleForce) {
    const SketchArc arc = ExampleAngleArc();
    // On the screen the arc starts on the horizontal axis and ends on the line of the example force.
    EXPECT_NEAR(arc.y - arc.radius * std::sin(arc.start), kAxesY, 0.5);
    const double endX = arc.x + arc.radius * std::cos(arc.end), endY = arc.y - arc.radius * std::sin(arc.end);
    const double forceLineY = 53 - (53.0 - 26) / (157 - 106) * (endX - 106);
    EXPECT_NEAR(endY, forceLineY, 0.5);
}

} // namespace
} // namespace kovalt::beam
