// The sketch of one axis.
#include "beam_sketch.h"

#include "common/core/number_form.h"

#include <algorithm>
#include <cmath>

namespace kovalt::zwilar {
namespace {

/// Elements whose scaled distance is not in 0 .. 620 do not fit the picture.
constexpr double kDrawableLimit = 620;
/// The largest line-load intensity of an axis is drawn this high [units].
constexpr double kLineLoadHeight = 40;

void line(Sketch& sketch, double x1, double y1, double x2, double y2, int colour) {
    sketch.push_back({SketchItem::Kind::Line, x1, y1, x2, y2, {}, colour});
}

bool drawable(double s) {
    return s >= 0 && s < kDrawableLimit;
}

/// An arrow at x whose tip touches the beam axis: head base at headY (8 units to either side),
/// shaft on to tailY.
void loadArrow(Sketch& sketch, double x, double headY, double tailY) {
    line(sketch, x, headY, x, tailY, kSketchDarkRed);
    line(sketch, x - 8, headY, x + 8, headY, kSketchDarkRed);
    line(sketch, x, kSketchAxisY, x - 8, headY, kSketchDarkRed);
    line(sketch, x, kSketchAxisY, x + 8, headY, kSketchDarkRed);
}

void drawSupports(Sketch& sketch, const ConstAxisOf& ax, double scale) {
    for (int i = 0; i < kSupportSlots; ++i) {
        if (ax.SupportUsed[i] != 1 || ax.SupportDist[i] < 0) continue;
        const double s = ax.SupportDist[i] * scale;
        if (!drawable(s)) continue;
        DrawSupportTriangle(sketch, s);
        DrawSketchText(sketch, 568 - s, 125, std::string(1, static_cast<char>('A' + i)), kSketchBlue);
    }
}

void drawPointLoads(Sketch& sketch, const ConstAxisOf& ax, double scale) {
    for (int i = 0; i < kPointLoadRows; ++i) {
        if (ax.PointForce[i] == 0) continue;
        const double s = ax.PointDist[i] * scale, x = kSketchRightEndX - s;
        if (!drawable(s)) continue;
        const std::string label = "F" + Str(i + 1);
        if (ax.PointForce[i] > 0) {
            DrawDownwardLoadArrow(sketch, s);
            DrawSketchText(sketch, x + 5, 35, label, kSketchDarkRed);
        } else {
            DrawUpwardLoadArrow(sketch, s);
            DrawSketchText(sketch, x + 2, 150, label, kSketchDarkRed);
        }
    }
}

void drawLineLoads(Sketch& sketch, const ConstAxisOf& ax, double scale) {
    double qmax = 0;
    for (int r = 0; r < kLineLoadRows; ++r)
        if (ax.LineLoadQ1[r] != 0 || ax.LineLoadQ2[r] != 0)
            qmax = std::max({qmax, std::fabs(ax.LineLoadQ1[r]), std::fabs(ax.LineLoadQ2[r])});
    const double k = qmax > 0 ? kLineLoadHeight / qmax : 0;
    for (int r = 0; r < kLineLoadRows; ++r) {
        const double q1 = ax.LineLoadQ1[r], q2 = ax.LineLoadQ2[r];
        if (q1 == 0 && q2 == 0) continue;
        const double xa = kSketchRightEndX - scale * ax.LineLoadDist[r];
        const double xb = kSketchRightEndX - scale * (ax.LineLoadDist[r] + ax.LineLoadLength[r]);
        if (!(xa >= 0 && xa < kDrawableLimit && xb >= 15 && xb < kDrawableLimit)) continue;
        const double ya = kSketchAxisY - k * q1, yb = kSketchAxisY - k * q2;
        line(sketch, xa, kSketchAxisY, xa, ya, kSketchDarkGreen);
        line(sketch, xa, ya, xb, yb, kSketchDarkGreen);
        line(sketch, xb, kSketchAxisY, xb, yb, kSketchDarkGreen);
        DrawSketchText(sketch, xa - 1, q1 >= 0 && q2 >= 0 ? 55 : 158, "Q" + Str(r + 1), kSketchDarkGreen);
    }
}

} // namespace

void DrawSupportTriangle(Sketch& sketch, double s) {
    const double x = kSketchRightEndX - s;
    line(sketch, x, 105, x - 10, 120, kSketchBlue);
    line(sketch, x, 105, x + 10, 120, kSketchBlue);
    line(sketch, x - 10, 120, x + 10, 120, kSketchBlue);
}

void DrawUpwardLoadArrow(Sketch& sketch, double s) {
    loadArrow(sketch, kSketchRightEndX - s, 135, 185);
}

void DrawDownwardLoadArrow(Sketch& sketch, double s) {
    loadArrow(sketch, kSketchRightEndX - s, 80, 30);
}

void DrawSketchText(Sketch& sketch, double x, double y, const std::string& text, int colour) {
    sketch.push_back({SketchItem::Kind::Text, x - 1, y - 6, 0, 0, text, colour});
}

Sketch BeamSketch(const Model& model, Axis axis) {
    Sketch sketch;
    for (double y : {105.0, 106.0, 104.0})
        line(sketch, 70, y, 570, y, kSketchBlack);
    const double L = model.BeamLength;
    if (!(L > 0)) return sketch;
    const double scale = kSketchBeamUnits / L;
    const ConstAxisOf ax = AxisData(model, axis);
    drawSupports(sketch, ax, scale);
    drawPointLoads(sketch, ax, scale);
    drawLineLoads(sketch, ax, scale);
    return sketch;
}

} // namespace kovalt::zwilar
