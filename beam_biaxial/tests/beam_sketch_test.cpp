// The sketch of one axis as strokes: the beam, the supports with their letters, point loads of
// both signs, line loads scaled per axis, and what does not fit left out.
#include "beam_biaxial/core/beam_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kovalt::zwilar {
namespace {

using Sketch = std::vector<beam::StrokeItem>;

bool hasLine(const Sketch& s, double x1, double y1, double x2, double y2, int colour) {
    return std::any_of(s.begin(), s.end(), [&](const beam::StrokeItem& i) {
        return i.kind == beam::StrokeItem::Kind::Line && i.colour == colour && std::abs(i.x1 - x1) < 1e-9 &&
               std::abs(i.y1 - y1) < 1e-9 && std::abs(i.x2 - x2) < 1e-9 && std::abs(i.y2 - y2) < 1e-9;
    });
}

const beam::StrokeItem* text(const Sketch& s, const std::string& t) {
    const auto it = std::find_if(s.begin(), s.end(), [&](const beam::StrokeItem& i) { return i.text == t; });
    return it == s.end() ? nullptr : &*it;
}

size_t count(const Sketch& s, int colour) {
    return std::count_if(s.begin(), s.end(), [&](const beam::StrokeItem& i) { return i.colour == colour; });
}

Model beamOf(double length) {
    Model m;
    m.BeamLength = length;
    return m;
}

TEST(BeamSketch, WithoutLengthOnlyTheBeam) {
    Model m;
    m.SupportUsedX[0] = 1;
    m.PointForceX[0] = 5;
    const Sketch s = BeamSketch(m, Axis::X);
    ASSERT_EQ(s.size(), 3u);
    for (double y : {104.0, 105.0, 106.0})
        EXPECT_TRUE(hasLine(s, 70, y, 570, y, kSketchBlack));
}

TEST(BeamSketch, SupportsWithLettersUnderTheirTriangles) {
    Model m = beamOf(1000);
    m.SupportDistY = {1000, 400, 0, 0, 0};
    m.SupportUsedY = {1, 1, 1, 0, 0};
    const Sketch s = BeamSketch(m, Axis::Y);
    EXPECT_TRUE(hasLine(s, 370, 105, 360, 120, kSketchBlue));
    EXPECT_TRUE(hasLine(s, 370, 105, 380, 120, kSketchBlue));
    EXPECT_TRUE(hasLine(s, 360, 120, 380, 120, kSketchBlue));
    const beam::StrokeItem* b = text(s, "B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x1, 367); // x − 3
    EXPECT_EQ(b->y1, 119);
    EXPECT_EQ(b->colour, kSketchBlue);
    ASSERT_TRUE(text(s, "A"));
    EXPECT_EQ(text(s, "A")->x1, 67);
    ASSERT_TRUE(text(s, "C"));
    EXPECT_EQ(text(s, "C")->x1, 567);
    EXPECT_FALSE(text(s, "D"));
    // The other axis has nothing of it.
    EXPECT_EQ(count(BeamSketch(m, Axis::X), kSketchBlue), 0u);
}

TEST(BeamSketch, PointLoadsAboveWhenPositiveBelowWhenNegative) {
    Model m = beamOf(500);
    m.PointForceX = {10, 0, -10, 0, 0, 0, 0};
    m.PointDistX = {100, 200, 300, 0, 0, 0, 0};
    const Sketch s = BeamSketch(m, Axis::X);
    // Positive at x = 470: shaft 30..80 and head down to the beam.
    EXPECT_TRUE(hasLine(s, 470, 80, 470, 30, kSketchDarkRed));
    EXPECT_TRUE(hasLine(s, 470, 105, 462, 80, kSketchDarkRed));
    // Negative at x = 270: shaft 135..185 and head up to the beam.
    EXPECT_TRUE(hasLine(s, 270, 135, 270, 185, kSketchDarkRed));
    EXPECT_TRUE(hasLine(s, 262, 135, 278, 135, kSketchDarkRed));
    ASSERT_TRUE(text(s, "F 1"));
    EXPECT_EQ(text(s, "F 1")->x1, 474);
    EXPECT_EQ(text(s, "F 1")->y1, 29);
    ASSERT_TRUE(text(s, "F 3"));
    EXPECT_EQ(text(s, "F 3")->x1, 271);
    EXPECT_EQ(text(s, "F 3")->y1, 144);
    EXPECT_FALSE(text(s, "F 2")); // a force of 0 is not drawn
}

TEST(BeamSketch, LineLoadsScaledToTheLargestIntensityOfTheirAxis) {
    Model m = beamOf(1000);
    m.LineLoadQ1X = {10, 5, 0, 0};
    m.LineLoadQ2X = {20, 0, 0, 0};
    m.LineLoadLengthX = {200, 400, 0, 0};
    m.LineLoadDistX = {0, 500, 0, 0};
    m.LineLoadQ1Y = {-1, 0, 0, 0};
    m.LineLoadQ2Y = {-2, 0, 0, 0};
    m.LineLoadLengthY = {1000, 0, 0, 0};
    const Sketch x = BeamSketch(m, Axis::X);
    EXPECT_TRUE(hasLine(x, 570, 105, 570, 85, kSketchDarkGreen)); // 10 → 20 units
    EXPECT_TRUE(hasLine(x, 570, 85, 470, 65, kSketchDarkGreen));  // 20 → 40 units
    EXPECT_TRUE(hasLine(x, 320, 105, 320, 95, kSketchDarkGreen)); // 5 → 10 units
    EXPECT_TRUE(hasLine(x, 120, 105, 120, 105, kSketchDarkGreen));
    ASSERT_TRUE(text(x, "Q 2"));
    EXPECT_EQ(text(x, "Q 2")->x1, 318);
    EXPECT_EQ(text(x, "Q 2")->y1, 49);
    // The y axis scales its own: −2 is 40 units below the beam, labelled below.
    const Sketch y = BeamSketch(m, Axis::Y);
    EXPECT_TRUE(hasLine(y, 570, 125, 70, 145, kSketchDarkGreen));
    ASSERT_TRUE(text(y, "Q 1"));
    EXPECT_EQ(text(y, "Q 1")->y1, 152);
}

// Loads that start at the same d: their labels stand side by side, not over each other.
TEST(BeamSketch, LabelsOfLineLoadsStartingTogetherDoNotCoverEachOther) {
    Model m = beamOf(1000);
    m.LineLoadQ1X = {10, 5, 8, 0};
    m.LineLoadQ2X = {20, 5, 8, 0};
    m.LineLoadLengthX = {200, 400, 300, 0};
    m.LineLoadDistX = {100, 100, 100, 0};
    const Sketch s = BeamSketch(m, Axis::X);
    const beam::StrokeItem* labels[3] = {text(s, "Q 1"), text(s, "Q 2"), text(s, "Q 3")};
    for (const beam::StrokeItem* label : labels)
        ASSERT_TRUE(label);
    EXPECT_EQ(labels[0]->x1, 518); // the first keeps its place
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            EXPECT_FALSE(SketchLabelBox(*labels[i]).overlaps(SketchLabelBox(*labels[j])))
                << labels[i]->text << " covers " << labels[j]->text;
    // Labels apart from each other keep their places.
    m.LineLoadDistX = {100, 500, 800, 0};
    EXPECT_EQ(text(BeamSketch(m, Axis::X), "Q 2")->x1, 318);
}

TEST(BeamSketch, WhatDoesNotFitIsLeftOut) {
    Model m = beamOf(100);
    m.SupportDistX = {-1, 0, 0, 0, 0};
    m.SupportUsedX = {1, 0, 0, 0, 0};
    m.PointForceX = {1, 0, 0, 0, 0, 0, 0};
    m.PointDistX = {125, 0, 0, 0, 0, 0, 0}; // s = 625
    m.LineLoadQ1X = {1, 0, 0, 0};
    m.LineLoadQ2X = {1, 0, 0, 0};
    m.LineLoadLengthX = {20, 0, 0, 0};
    m.LineLoadDistX = {100, 0, 0, 0}; // left end at x = −30
    EXPECT_EQ(BeamSketch(m, Axis::X).size(), 3u);
}

} // namespace
} // namespace kovalt::zwilar
