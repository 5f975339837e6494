// The sketch primitives with the places and colours of a program's sketch: triangles, arrows and
// labels where the style puts them, line loads scaled to the largest intensity.
#include "beam_common/core/sketch_strokes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kovalt::beam {
namespace {

// A style unlike zazidid's in every value, so that a value taken from the wrong field shows.
constexpr SketchStyle kWide{.textShiftY = 6,
                            .supportColour = 9,
                            .supportHalfBase = 10,
                            .supportBaseY = 120,
                            .pointLoadColour = 4,
                            .arrowHalfHead = 8,
                            .downHeadY = 80,
                            .downTailY = 30,
                            .upHeadY = 135,
                            .upTailY = 185,
                            .downLabelDx = 5,
                            .downLabelY = 35,
                            .upLabelDx = 2,
                            .upLabelY = 150,
                            .lineLoadColour = 2,
                            .lineLoadLabelDx = -1};

bool hasLine(const std::vector<StrokeItem>& items, double x1, double y1, double x2, double y2, int colour) {
    return std::any_of(items.begin(), items.end(), [&](const StrokeItem& i) {
        return i.kind == StrokeItem::Kind::Line && i.colour == colour && i.x1 == x1 && i.y1 == y1 &&
               i.x2 == x2 && i.y2 == y2;
    });
}

const StrokeItem* textItem(const std::vector<StrokeItem>& items, const std::string& text) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const StrokeItem& i) { return i.text == text; });
    return it == items.end() ? nullptr : &*it;
}

TEST(SketchStrokesTest, SupportTriangleAndLetterFollowTheStyle) {
    SketchStrokes sk(kWide);
    sk.support(100, "B"); // apex at x = 470
    EXPECT_TRUE(hasLine(sk.items, 470, 105, 460, 120, 9));
    EXPECT_TRUE(hasLine(sk.items, 470, 105, 480, 120, 9));
    EXPECT_TRUE(hasLine(sk.items, 460, 120, 480, 120, 9));
    const StrokeItem* letter = textItem(sk.items, "B");
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->x1, 467); // under the triangle: (x - 3, 119)
    EXPECT_EQ(letter->y1, 119);
}

TEST(SketchStrokesTest, PointLoadsPointAtTheBeamFromAboveOrBelow) {
    SketchStrokes sk(kWide);
    sk.pointLoad(200, 1500, "F 1"); // x = 370, above
    sk.pointLoad(300, -700, "F 2"); // x = 270, below
    EXPECT_TRUE(hasLine(sk.items, 370, 80, 370, 30, 4));
    EXPECT_TRUE(hasLine(sk.items, 362, 80, 378, 80, 4));
    EXPECT_TRUE(hasLine(sk.items, 370, 105, 362, 80, 4));
    EXPECT_TRUE(hasLine(sk.items, 270, 135, 270, 185, 4));
    EXPECT_TRUE(hasLine(sk.items, 270, 105, 278, 135, 4));
    ASSERT_NE(textItem(sk.items, "F 1"), nullptr);
    EXPECT_EQ(textItem(sk.items, "F 1")->x1, 374);
    EXPECT_EQ(textItem(sk.items, "F 1")->y1, 29);
    EXPECT_EQ(textItem(sk.items, "F 2")->x1, 271);
    EXPECT_EQ(textItem(sk.items, "F 2")->y1, 144);
}

TEST(SketchStrokesTest, LineLoadsScaleToTheLargestIntensityAndSkipEmptyRows) {
    SketchStrokes sk(kWide);
    // L = 1000 mm: 0.5 units per mm. Row 1 from d = 0 (q1 = 2) to 400 (q2 = 4); row 2 empty; row 3
    // from d = 600 (q1 = -1) to 800 (q2 = -1).
    sk.lineLoads({{2, 4, 400, 0}, {0, 0, 100, 100}, {-1, -1, 200, 600}}, 1000, "Q");
    EXPECT_TRUE(hasLine(sk.items, 570, 105, 570, 85, 2)); // q1 = 2 is 20 units of 40
    EXPECT_TRUE(hasLine(sk.items, 570, 85, 370, 65, 2));  // q2 = 4 is the largest: 40 units
    EXPECT_TRUE(hasLine(sk.items, 270, 105, 270, 115, 2));
    ASSERT_NE(textItem(sk.items, "Q 1"), nullptr);
    EXPECT_EQ(textItem(sk.items, "Q 1")->x1, 568); // (xa - 2, 49) above
    EXPECT_EQ(textItem(sk.items, "Q 1")->y1, 49);
    EXPECT_EQ(textItem(sk.items, "Q 2"), nullptr);
    ASSERT_NE(textItem(sk.items, "Q 3"), nullptr);
    EXPECT_EQ(textItem(sk.items, "Q 3")->y1, 152); // below for negative intensities
}

TEST(SketchStrokesTest, WhatDoesNotFitIsLeftOut) {
    EXPECT_TRUE(SketchDrawable(0));
    EXPECT_TRUE(SketchDrawable(619.9));
    EXPECT_FALSE(SketchDrawable(620));
    EXPECT_FALSE(SketchDrawable(-0.1));
    SketchStrokes sk(kWide);
    sk.lineLoads({{1, 1, 2000, 0}}, 1000, "Q"); // its far end lies beyond the left end
    EXPECT_TRUE(sk.items.empty());
}

} // namespace
} // namespace kovalt::beam
