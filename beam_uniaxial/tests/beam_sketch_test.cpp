// The beam sketch: what is drawn where, in sketch units.
#include "beam_uniaxial/core/beam_sketch.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

class BeamSketchTest : public testing::Test {
  protected:
    BeamInputTexts t;
    BeamModule m;

    std::vector<SketchItem> sketch() {
        ReadBeamDataFields(t.fi, m);
        return BeamSketch(m, t);
    }
    static std::vector<std::string> texts(const std::vector<SketchItem>& items, int colour) {
        std::vector<std::string> found;
        for (const SketchItem& i : items)
            if (i.kind == SketchItem::Kind::Text && i.colour == colour) found.push_back(i.text);
        return found;
    }
    static const SketchItem* text(const std::vector<SketchItem>& items, const std::string& label) {
        auto it =
            std::find_if(items.begin(), items.end(), [&](const SketchItem& i) { return i.text == label; });
        return it == items.end() ? nullptr : &*it;
    }
    static bool hasLine(const std::vector<SketchItem>& items, double x1, double y1, double x2, double y2,
                        int colour) {
        return std::any_of(items.begin(), items.end(), [&](const SketchItem& i) {
            return i.kind == SketchItem::Kind::Line && i.colour == colour && std::abs(i.x1 - x1) < 1e-9 &&
                   std::abs(i.y1 - y1) < 1e-9 && std::abs(i.x2 - x2) < 1e-9 && std::abs(i.y2 - y2) < 1e-9;
        });
    }
};

TEST_F(BeamSketchTest, WithoutLengthOnlyTheBeamAndTheLeftWall) {
    m.LeftEndClamped = 1;
    m.RightEndClamped = 1;
    t.supports[0] = "100";
    const auto items = sketch();
    EXPECT_TRUE(hasLine(items, 70, 105, 570, 105, kSketchBlack));
    EXPECT_TRUE(hasLine(items, 70, 106, 570, 106, kSketchBlack));
    EXPECT_TRUE(hasLine(items, 54, 70, 69, 60, kSketchDarkRed)); // the first hatching stroke
    EXPECT_EQ(texts(items, kSketchRed), std::vector<std::string>{"A"});
    EXPECT_FALSE(hasLine(items, 570, 59, 587, 59, kSketchBlack)); // no right wall
    EXPECT_EQ(items.size(), 3u + 4u + 6u + 1u);
}

TEST_F(BeamSketchTest, LettersFollowTheRowsAndTheLeftWall) {
    t.fi[0] = "6000";
    t.supports = {"6000", "3000", "0"};
    m.RightEndClamped = 1;
    EXPECT_EQ(texts(sketch(), kSketchRed), (std::vector<std::string>{"A", "B", "C", "D"}));
    m.LeftEndClamped = 1;
    const auto items = sketch();
    EXPECT_EQ(texts(items, kSketchRed), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_TRUE(hasLine(items, 70, 105, 65, 115, kSketchRed));   // support at L stands at the left end
    EXPECT_TRUE(hasLine(items, 570, 105, 575, 115, kSketchRed)); // support at 0 at the right end
    EXPECT_EQ(text(items, "D")->x1, 568 - 0 - 1);                // the support at 0, after the wall's "A"
    EXPECT_EQ(text(items, "D")->y1, 117);
    EXPECT_EQ(text(items, "E")->x1, 561); // the right wall's letter
}

TEST_F(BeamSketchTest, ASupportOutsideIsNotDrawnButUsesItsLetter) {
    t.fi[0] = "1000";
    t.supports = {"1000", "-10", "500"};
    m.RightEndClamped = 1;
    EXPECT_EQ(texts(sketch(), kSketchRed), (std::vector<std::string>{"A", "C", "D"}));
}

TEST_F(BeamSketchTest, PointLoadsPointAtTheBeamFromTheirSide) {
    t.fi[0] = "1000";
    t.pointLoads = {"500", "200", "-300", "", "0", "600"};
    const auto items = sketch();
    // F 1 downward at d = 200: x = 470, head tip on the axis, shaft above.
    EXPECT_TRUE(hasLine(items, 470, 105, 466, 95, kSketchDarkBlue));
    EXPECT_TRUE(hasLine(items, 470, 95, 470, 64, kSketchDarkBlue));
    EXPECT_EQ(text(items, "F 1")->x1, 472);
    EXPECT_EQ(text(items, "F 1")->y1, 62);
    // F 2 upward with an empty distance: at the right end, below the beam.
    EXPECT_TRUE(hasLine(items, 570, 115, 570, 146, kSketchDarkBlue));
    EXPECT_EQ(text(items, "F 2")->x1, 571);
    EXPECT_EQ(text(items, "F 2")->y1, 132);
    EXPECT_EQ(text(items, "F 3"), nullptr); // a force of 0 is never drawn
}

TEST_F(BeamSketchTest, LineLoadsAreScaledToTheLargestIntensity) {
    t.fi[0] = "1000";
    t.lineLoads = {"10", "20", "400", "100", "5", "0", "100", "0"};
    const auto items = sketch();
    // Row 1: from x = 520 (q1 = 10, 20 units high) to x = 320 (q2 = 20, 40 units high).
    EXPECT_TRUE(hasLine(items, 520, 105, 520, 85, kSketchDarkBlue));
    EXPECT_TRUE(hasLine(items, 520, 85, 320, 65, kSketchDarkBlue));
    EXPECT_TRUE(hasLine(items, 320, 105, 320, 65, kSketchDarkBlue));
    // Row 2: q1 = 5 at 10 units, its zero end on the beam.
    EXPECT_TRUE(hasLine(items, 570, 95, 520, 105, kSketchDarkBlue));
    EXPECT_EQ(text(items, "Q 1")->x1, 511);
    EXPECT_EQ(text(items, "Q 1")->y1, 47);
}

TEST_F(BeamSketchTest, NegativeLineLoadsBelowAndFarOnesLeftOut) {
    t.fi[0] = "1000";
    t.lineLoads = {"-2", "-2", "100",  "0",     // row 1 below the beam
                   "1",  "1",  "1200", "0",     // row 2 reaches beyond 1.11 L
                   "1",  "1",  "10",   "-100"}; // row 3 starts at -0.1 L
    const auto items = sketch();
    EXPECT_TRUE(hasLine(items, 570, 105, 570, 145, kSketchDarkBlue));
    EXPECT_EQ(text(items, "Q 1")->y1, 150);
    EXPECT_EQ(text(items, "Q 2"), nullptr);
    EXPECT_EQ(text(items, "Q 3"), nullptr);
}

TEST_F(BeamSketchTest, EvaluationPointsOnlyWhenGiven) {
    t.fi = {"1000", "0", "", "500", "", ""};
    const auto items = sketch();
    EXPECT_TRUE(hasLine(items, 570, 100, 570, 135, kSketchMagenta));
    EXPECT_EQ(texts(items, kSketchMagenta), (std::vector<std::string>{"dx1", "dx3 "}));
    EXPECT_EQ(text(items, "dx3 ")->x1, 320 - 9);
    EXPECT_EQ(text(items, "dx3 ")->y1, 132);
}

} // namespace
} // namespace kovalt::zazidid
