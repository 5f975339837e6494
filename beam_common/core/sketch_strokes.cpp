// Sketch primitives.
#include "sketch_strokes.h"

#include "common/core/number_form.h"

#include <algorithm>
#include <cmath>

namespace kovalt::beam {

// Only 0 up to, but not including, 620 passes.
bool SketchDrawable(double s) {
    return s >= 0 && s < 620;
}

void SketchStrokes::line(double x1, double y1, double x2, double y2, int colour) {
    items.push_back({StrokeItem::Kind::Line, x1, y1, x2, y2, 0, {}, colour});
}

// Stores the top-left corner: one unit left of x and textShiftY above y, as StrokeItem's Text kind
// expects.
void SketchStrokes::text(double x, double y, const std::string& text, int colour) {
    items.push_back({StrokeItem::Kind::Text, x - 1, y - style_.textShiftY, 0, 0, 0, text, colour});
}

// Three one-unit lines, at y 105, 106 and 104, make the bar three units thick.
void SketchStrokes::beamBar() {
    for (double y : {105.0, 106.0, 104.0})
        line(70, y, 570, y, 0);
}

// The apex sits on the axis at x = 570 − s. The two sides run down to the base corners x ±
// supportHalfBase at supportBaseY, and the base closes them.
void SketchStrokes::supportTriangle(double s) {
    const double x = kSketchRightEndX - s, w = style_.supportHalfBase, y = style_.supportBaseY;
    const int colour = style_.supportColour;
    line(x, kSketchAxisY, x - w, y, colour);
    line(x, kSketchAxisY, x + w, y, colour);
    line(x - w, y, x + w, y, colour);
}

void SketchStrokes::support(double s, const std::string& letter) {
    supportTriangle(s);
    text(568 - s, 125, letter, style_.supportColour);
}

// The arrow's head touches the beam; its shaft runs away from the beam to the tail.
void SketchStrokes::arrow(double x, double headY, double tailY) {
    // The shaft comes first, then the head's base. The two sides meet at the point on the beam
    // axis, whatever headY is.
    const double w = style_.arrowHalfHead;
    const int colour = style_.pointLoadColour;
    line(x, headY, x, tailY, colour);
    line(x - w, headY, x + w, headY, colour);
    line(x, kSketchAxisY, x - w, headY, colour);
    line(x, kSketchAxisY, x + w, headY, colour);
}

void SketchStrokes::pointLoad(double s, double force, const std::string& label) {
    const double x = kSketchRightEndX - s;
    // A zero force takes the positive branch and is drawn above the beam.
    if (force < 0) {
        arrow(x, style_.upHeadY, style_.upTailY);
        text(x + style_.upLabelDx, style_.upLabelY, label, style_.pointLoadColour);
    } else {
        arrow(x, style_.downHeadY, style_.downTailY);
        text(x + style_.downLabelDx, style_.downLabelY, label, style_.pointLoadColour);
    }
}

void SketchStrokes::lineLoads(const std::vector<LineLoadRow>& rows, double L,
                              const std::string& labelPrefix) {
    // qmax is the largest absolute intensity over all rows; with every row at zero it stays 0, and
    // k is then 0.
    double qmax = 0;
    for (const LineLoadRow& r : rows)
        if (r.q1 != 0 || r.q2 != 0) qmax = std::max({qmax, std::fabs(r.q1), std::fabs(r.q2)});
    // k makes qmax 40 units tall: qmax 8 gives k 5, and q1 = 8 then puts ya at 105 − 40 = 65.
    const double k = qmax > 0 ? 40 / qmax : 0;
    const int colour = style_.lineLoadColour;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LineLoadRow& r = rows[i];
        if (r.q1 == 0 && r.q2 == 0) continue;
        // Maps a distance from the right end onto the 500-unit bar: L 2000 and d 1000 give xa 320;
        // with ql 500, xb = 570 − 0.25·1500 = 195.
        const double xa = kSketchRightEndX - (kSketchBeamUnits / L) * r.d;
        const double xb = kSketchRightEndX - (kSketchBeamUnits / L) * (r.d + r.ql);
        const double ya = kSketchAxisY - k * r.q1, yb = kSketchAxisY - k * r.q2;
        // A row reaching outside the sketch is skipped whole. xb must be at least 15, while xa may
        // be as low as 0.
        if (!(xa >= 0 && xa < 620 && xb >= 15 && xb < 620)) continue;
        line(xa, kSketchAxisY, xa, ya, colour);
        line(xa, ya, xb, yb, colour);
        line(xb, kSketchAxisY, xb, yb, colour);
        // The label goes above the beam at y 55 only when neither intensity is negative; otherwise
        // it goes below, at 158.
        const double y = r.q1 >= 0 && r.q2 >= 0 ? 55 : 158;
        // Numbers come from the position in rows, skipped rows included, so a label always names
        // its row's place in the list.
        text(xa + style_.lineLoadLabelDx, y, labelPrefix + Str(static_cast<double>(i + 1)), colour);
    }
}

} // namespace kovalt::beam
