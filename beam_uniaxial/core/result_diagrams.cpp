// The result diagrams.
#include "result_diagrams.h"

#include "result_diagram_strokes.h"

#include "common/core/number_form.h"

#include <algorithm>

namespace kovalt::zazidid {
namespace {

using diagram::Quantity;

constexpr double kMarkRadius = 4;
constexpr double kCrossHalf = 5;
constexpr double kTitleX = -15, kTitleY = 5;
constexpr int kShearPoints = 503, kCurvePoints = 502;
constexpr int kShearLargest = 1007; // its x; y follows
constexpr int kCurveLargest = 1006;
constexpr int kNumberedCount = 1; // word of P in the moment and deflection curves

struct Drawing {
    std::vector<DiagramItem> items;

    void line(double x1, double y1, double x2, double y2, int colour) {
        items.push_back({DiagramItem::Kind::Line, x1, y1, x2, y2, 0, {}, colour});
    }
    void circle(double x, double y, int colour) {
        items.push_back({DiagramItem::Kind::Circle, x, y, x, y, kMarkRadius, {}, colour});
    }
    void text(double x, double y, std::string text) {
        items.push_back({DiagramItem::Kind::Text, x, y, x, y, 0, std::move(text), kDiagramTextColour});
    }
    void chains(std::span<const diagram::Chain> chains) {
        for (const diagram::Chain& chain : chains)
            for (size_t i = 1; i < chain.size(); ++i)
                line(chain[i - 1].x, chain[i - 1].y, chain[i].x, chain[i].y, kDiagramBlue);
    }
    // A stroke from each point to the next; point i lies at words first + 2i, first + 2i + 1.
    void curve(CurveWords w, int first, int count) {
        for (int i = 1; i < count; ++i) {
            const int a = first + 2 * (i - 1), b = first + 2 * i;
            line(w[a], w[a + 1], w[b], w[b + 1], kDiagramRed);
        }
    }
};

Drawing frame(Quantity quantity) {
    Drawing d;
    d.chains(diagram::FrameChains());
    d.chains(diagram::AxisLabelChains(quantity));
    return d;
}

// Moment and deflection: the curve, the cross at the largest value, the numbered points, the title.
std::vector<DiagramItem> curveWithNumberedPoints(CurveWords w, Quantity quantity, const char* largest,
                                                 const char* title) {
    Drawing d = frame(quantity);
    d.curve(w, 2, kCurvePoints);
    const double x = w[kCurveLargest], y = w[kCurveLargest + 1];
    d.line(x - kCrossHalf, y - kCrossHalf, x + kCrossHalf, y + kCrossHalf, kDiagramDarkBlue);
    d.line(x - kCrossHalf, y + kCrossHalf, x + kCrossHalf, y - kCrossHalf, kDiagramDarkBlue);
    d.text(x, y + kMarkRadius, largest);
    // Only points whose two words the file delivered: a count beyond them draws nothing that is
    // not there.
    const int wordsRead = std::min<int>(w[0], static_cast<int>(w.size()) - 1);
    const int numbered = w[kNumberedCount];
    for (int j = 1; j <= numbered && kCurveLargest + 1 + 2 * j <= wordsRead; ++j) {
        const double px = w[kCurveLargest + 2 * j], py = w[kCurveLargest + 1 + 2 * j];
        d.circle(px, py, kDiagramDarkGreen);
        d.text(px, py - kMarkRadius, Str(j));
    }
    d.text(kTitleX, kTitleY, title);
    return d.items;
}

} // namespace

std::vector<DiagramItem> ShearForceDiagram(CurveWords w) {
    Drawing d = frame(Quantity::Shear);
    d.curve(w, 1, kShearPoints);
    const double x = w[kShearLargest], y = w[kShearLargest + 1];
    d.circle(x, y, kDiagramBlack);
    d.text(x, y + kMarkRadius, "Fqmax");
    d.text(kTitleX, kTitleY, "Querkräfte");
    return d.items;
}

std::vector<DiagramItem> BendingMomentDiagram(CurveWords w) {
    return curveWithNumberedPoints(w, Quantity::Moment, "Mbmax", "Biegemomente");
}

std::vector<DiagramItem> DeflectionDiagram(CurveWords w) {
    return curveWithNumberedPoints(w, Quantity::Deflection, "fmax", "Durchbiegungen");
}

} // namespace kovalt::zazidid
