// The result diagrams: frame, curve, largest value, numbered points and title from the curve words.
#include "beam_uniaxial/core/result_diagrams.h"

#include "beam_uniaxial/core/solver_results.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

using Kind = DiagramItem::Kind;

// The blue strokes every diagram draws for its frame, before the strokes of its axis labels. The
// shear diagram adds 21, the moment diagram 23 and the deflection diagram 13.
constexpr size_t kFrameStrokes = 13;

// Keeps the items of one kind and colour in drawing order, so indexes into the result follow the
// order in which they were drawn.
std::vector<DiagramItem> ofKind(const std::vector<DiagramItem>& items, Kind kind, int colour) {
    std::vector<DiagramItem> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [&](const DiagramItem& i) { return i.kind == kind && i.colour == colour; });
    return found;
}

// Doubles are compared exactly because every expected end point is a whole number.
bool hasStroke(const std::vector<DiagramItem>& items, double x1, double y1, double x2, double y2,
               int colour) {
    return std::any_of(items.begin(), items.end(), [&](const DiagramItem& i) {
        return i.kind == Kind::Line && i.colour == colour && i.x1 == x1 && i.y1 == y1 && i.x2 == x2 &&
               i.y2 == y2;
    });
}

// A moment or deflection curve as the reader stores it: a line from (35, 65) to (535, 105), the
// largest value at (300, 100), and count numbered points at (100j, 70 + j).
template <size_t N> std::array<int16_t, N> momentWords(int count, int wordsRead) {
    // Word layout: w[0] holds the words read and w[1] the number of points. 502 x,y pairs start at
    // w[2], the largest value sits at w[1006] and w[1007], and numbered points begin at w[1008].
    std::array<int16_t, N> w{};
    w[0] = static_cast<int16_t>(wordsRead);
    w[1] = static_cast<int16_t>(count);
    for (int i = 0; i < 502; ++i) {
        w[2 + 2 * i] = static_cast<int16_t>(35 + i);
        // Integer division raises y from 65 to 105 over the pairs. For example, i = 250 gives 65 +
        // 10000 / 501 = 65 + 19 = 84.
        w[3 + 2 * i] = static_cast<int16_t>(65 + i * 40 / 501);
    }
    w[1006] = 300;
    w[1007] = 100;
    // Point j takes w[1006 + 2j] and w[1007 + 2j]. The loop fills points up to the end of the
    // array, whatever count says.
    for (int j = 1; 1007 + 2 * j < static_cast<int>(N); ++j) {
        w[1006 + 2 * j] = static_cast<int16_t>(100 * j);
        w[1007 + 2 * j] = static_cast<int16_t>(70 + j);
    }
    return w;
}

// Shear words have no count word: w[0] holds the words read, 503 x,y pairs start at w[1], and the
// largest value sits at w[1007] and w[1008]. The curve steps from y 40 to y 90 at its 251st point.
TEST(ResultDiagramsTest, ShearForceDiagram) {
    SolverResults r;
    auto& w = r.ShearCurvePoints;
    w[0] = 1008;
    for (int i = 0; i < 503; ++i) {
        w[1 + 2 * i] = static_cast<int16_t>(35 + i);
        w[2 + 2 * i] = static_cast<int16_t>(i < 250 ? 40 : 90);
    }
    w[1007] = 200;
    w[1008] = 90;
    const auto items = ShearForceDiagram(w);
    const auto frame = ofKind(items, Kind::Line, kDiagramBlue);
    EXPECT_EQ(frame.size(), kFrameStrokes + 21) << "the frame and the strokes of -Fq and +Fq";
    EXPECT_TRUE(hasStroke(items, 535, 65, 31, 65, kDiagramBlue)) << "zero line";
    EXPECT_TRUE(hasStroke(items, 535, 7, 539, 21, kDiagramBlue)) << "upper arrow head";
    EXPECT_TRUE(hasStroke(items, 556, 96, 560, 96, kDiagramBlue)) << "inside the chain of +Fq";
    const auto curve = ofKind(items, Kind::Line, kDiagramRed);
    // 503 points give 502 segments, each joining neighbours, as the stroke from (35, 40) to (36,
    // 40) shows.
    ASSERT_EQ(curve.size(), 502u);
    EXPECT_TRUE(hasStroke(items, 35, 40, 36, 40, kDiagramRed));
    EXPECT_TRUE(hasStroke(items, 536, 90, 537, 90, kDiagramRed));
    const auto circles = ofKind(items, Kind::Circle, kDiagramBlack);
    // The largest value is ringed with radius 4, and its Fqmax label sits 4 pixels below, at y =
    // 94.
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].x1, 200);
    EXPECT_EQ(circles[0].y1, 90);
    EXPECT_EQ(circles[0].radius, 4);
    const auto texts = ofKind(items, Kind::Text, kDiagramTextColour);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Fqmax");
    EXPECT_EQ(texts[0].x1, 200);
    EXPECT_EQ(texts[0].y1, 94);
    EXPECT_EQ(texts[1].text, "Querkräfte");
    EXPECT_EQ(texts[1].x1, -15);
    EXPECT_EQ(texts[1].y1, 5);
    EXPECT_EQ(items.back().text, "Querkräfte") << "the title is drawn last";
}

// All words of three numbered points are read. Point 3 is drawn at (300, 73), and the labels carry
// a leading space and stand 4 pixels above their circles.
TEST(ResultDiagramsTest, MomentDiagramWithNumberedPoints) {
    const auto w = momentWords<kMomentCurveWords + 1>(3, 1013);
    const auto items = BendingMomentDiagram(w);
    EXPECT_EQ(ofKind(items, Kind::Line, kDiagramBlue).size(), kFrameStrokes + 23);
    EXPECT_TRUE(hasStroke(items, 550, 20, 551, 26, kDiagramBlue)) << "the M of -Mb";
    EXPECT_EQ(ofKind(items, Kind::Line, kDiagramRed).size(), 501u);
    // The largest moment is crossed by two diagonals that reach 5 pixels each way from (300, 100).
    EXPECT_TRUE(hasStroke(items, 295, 95, 305, 105, kDiagramDarkBlue));
    EXPECT_TRUE(hasStroke(items, 295, 105, 305, 95, kDiagramDarkBlue));
    const auto numbered = ofKind(items, Kind::Circle, kDiagramDarkGreen);
    ASSERT_EQ(numbered.size(), 3u);
    EXPECT_EQ(numbered[2].x1, 300);
    EXPECT_EQ(numbered[2].y1, 73);
    std::vector<std::string> texts;
    for (const auto& t : ofKind(items, Kind::Text, kDiagramTextColour))
        texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Mbmax", " 1", " 2", " 3", "Biegemomente"}));
    const auto two =
        std::find_if(items.begin(), items.end(), [](const DiagramItem& i) { return i.text == " 2"; });
    EXPECT_EQ(two->x1, 200);
    EXPECT_EQ(two->y1, 68) << "the number stands above its circle";
}

// A words-read value of 1010 covers point 1's words at 1008 and 1009 but only the x of point 2, so
// one circle is drawn even though count says 40.
TEST(ResultDiagramsTest, NumberedPointsOnlyWhereTheirWordsWereRead) {
    // P says 40, but the file ended after the second point's x.
    const auto w = momentWords<kDeflectionCurveWords + 1>(40, 1010);
    const auto items = DeflectionDiagram(w);
    EXPECT_EQ(ofKind(items, Kind::Circle, kDiagramDarkGreen).size(), 1u);
    EXPECT_EQ(items.back().text, "Durchbiegungen");
    EXPECT_EQ(ofKind(items, Kind::Line, kDiagramBlue).size(), kFrameStrokes + 13);
    EXPECT_TRUE(hasStroke(items, 550, 35, 553, 35, kDiagramBlue)) << "the bar of -f";
    // With every word read and a count of 400, the points stop at the 46 the array holds.
    const auto full = momentWords<kDeflectionCurveWords + 1>(400, kDeflectionCurveWords);
    EXPECT_EQ(ofKind(DeflectionDiagram(full), Kind::Circle, kDiagramDarkGreen).size(), 46u)
        << "no more points than the array holds";
    // A negative count draws no numbered point.
    const auto none = momentWords<kDeflectionCurveWords + 1>(-2, 1020);
    EXPECT_TRUE(ofKind(DeflectionDiagram(none), Kind::Circle, kDiagramDarkGreen).empty());
}

// An all-zero array still yields 501 curve segments, all at (0, 0), and the full frame, but no
// numbered point.
TEST(ResultDiagramsTest, EmptyCurveCollapsesIntoTheCorner) {
    const std::array<int16_t, kMomentCurveWords + 1> w{};
    const auto items = BendingMomentDiagram(w);
    const auto curve = ofKind(items, Kind::Line, kDiagramRed);
    ASSERT_EQ(curve.size(), 501u);
    EXPECT_TRUE(std::all_of(curve.begin(), curve.end(), [](const DiagramItem& i) {
        return i.x1 == 0 && i.y1 == 0 && i.x2 == 0 && i.y2 == 0;
    }));
    EXPECT_TRUE(ofKind(items, Kind::Circle, kDiagramDarkGreen).empty());
    EXPECT_EQ(ofKind(items, Kind::Line, kDiagramBlue).size(), kFrameStrokes + 23) << "the frame stands";
}

} // namespace
} // namespace kovalt::zazidid
