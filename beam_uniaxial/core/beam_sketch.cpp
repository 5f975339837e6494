// Beam sketch.
#include "beam_sketch.h"

#include "common/core/number_form.h"

#include <algorithm>
#include <cmath>

namespace kovalt::beam {
namespace {

class Sketch {
  public:
    std::vector<SketchItem> items;

    void line(double x1, double y1, double x2, double y2, int colour) {
        items.push_back({SketchItem::Kind::Line, x1, y1, x2, y2, {}, colour});
    }
    // The text's top-left corner lies one unit left of x and eight units above y.
    void text(double x, double y, const std::string& text, int colour) {
        items.push_back({SketchItem::Kind::Text, x - 1, y - 8, 0, 0, text, colour});
    }

    void wall(double left, double right) {
        line(left, 59, right, 59, kSketchBlack);
        line(right, 59, right, 151, kSketchBlack);
        line(right, 151, left, 151, kSketchBlack);
        line(left, 151, left, 59, kSketchBlack);
        for (double y = 60; y <= 135; y += 15)
            line(left + 1, y + 10, right - 1, y, kSketchDarkRed);
    }
    void supportTriangle(double s) {
        const double x = kSketchRightEndX - s;
        line(x, 105, x - 5, 115, kSketchRed);
        line(x, 105, x + 5, 115, kSketchRed);
        line(x - 5, 115, x + 5, 115, kSketchRed);
    }
    // The arrow's head touches the beam; its shaft runs away from the beam to tail.
    void loadArrow(double s, double headBase, double tail) {
        const double x = kSketchRightEndX - s;
        line(x, headBase, x, tail, kSketchDarkBlue);
        line(x - 4, headBase, x + 4, headBase, kSketchDarkBlue);
        line(x, 105, x - 4, headBase, kSketchDarkBlue);
        line(x, 105, x + 4, headBase, kSketchDarkBlue);
    }
};

bool drawable(double s) {
    return s >= 0 && s < 620;
}

std::string letterOf(int code) {
    return std::string(1, static_cast<char>(code));
}

void drawSupports(Sketch& sk, const SupportTexts& supports, double L, int& count, int offset) {
    for (int i = 0; i < kSupportFieldCount; ++i) {
        if (supports[i].empty()) continue;
        const double s = Val(supports[i]) * kSketchBeamUnits / L;
        if (drawable(s)) {
            sk.supportTriangle(s);
            sk.text(568 - s, 125, letterOf('A' + i + offset), kSketchRed);
        }
        ++count;
    }
}

void drawPointLoads(Sketch& sk, const PointLoadTexts& f, double L) {
    for (int k = 1; k <= kPointLoadFieldCount / 2; ++k) {
        const double force = Val(f[2 * k - 2]);
        if (force == 0) continue;
        const double s = Val(f[2 * k - 1]) * kSketchBeamUnits / L;
        if (!drawable(s)) continue;
        const double x = kSketchRightEndX - s;
        const std::string label = "F" + Str(k);
        if (force < 0) {
            sk.loadArrow(s, 115, 146);
            sk.text(x + 2, 140, label, kSketchDarkBlue);
        } else {
            sk.loadArrow(s, 95, 64);
            sk.text(x + 3, 70, label, kSketchDarkBlue);
        }
    }
}

void drawLineLoads(Sketch& sk, const LineLoadTexts& q, double L) {
    const int rows = kLineLoadFieldCount / 4;
    double qmax = 0;
    for (int r = 0; r < rows; ++r) {
        const double q1 = Val(q[4 * r]), q2 = Val(q[4 * r + 1]);
        if (q1 != 0 || q2 != 0) qmax = std::max({qmax, std::fabs(q1), std::fabs(q2)});
    }
    const double k = qmax > 0 ? 40 / qmax : 0;
    for (int r = 0; r < rows; ++r) {
        const double q1 = Val(q[4 * r]), q2 = Val(q[4 * r + 1]);
        if (q1 == 0 && q2 == 0) continue;
        const double ql = Val(q[4 * r + 2]), d = Val(q[4 * r + 3]);
        const double xa = kSketchRightEndX - (kSketchBeamUnits / L) * d;
        const double xb = kSketchRightEndX - (kSketchBeamUnits / L) * (d + ql);
        const double ya = kSketchAxisY - k * q1, yb = kSketchAxisY - k * q2;
        if (!(xa >= 0 && xa < 620 && xb >= 15 && xb < 620)) continue;
        sk.line(xa, 105, xa, ya, kSketchDarkBlue);
        sk.line(xa, ya, xb, yb, kSketchDarkBlue);
        sk.line(xb, 105, xb, yb, kSketchDarkBlue);
        sk.text(xa - 8, q1 >= 0 && q2 >= 0 ? 55 : 158, "Q" + Str(r + 1), kSketchDarkBlue);
    }
}

void drawEvalPoints(Sketch& sk, const BeamModule& m) {
    static const char* const labels[] = {"dx1", "dx2", "dx3 "};
    for (int k = 0; k < 3; ++k) {
        if (m.EvalPointGiven[k] != 1.0) continue;
        const double x = kSketchRightEndX - m.EvalPointX[k] * kSketchBeamUnits / m.BeamLength;
        if (!(x >= 0 && x < 620)) continue;
        sk.line(x, 100, x, 135, kSketchMagenta);
        sk.text(x - 8, 140, labels[k], kSketchMagenta);
    }
}

} // namespace

std::vector<SketchItem> BeamSketch(const BeamModule& m, const BeamInputTexts& texts) {
    Sketch sk;
    for (double y : {105.0, 106.0, 104.0})
        sk.line(70, y, 570, y, kSketchBlack);
    int offset = 0;
    if (m.LeftEndClamped == 1) {
        sk.wall(53, 70);
        sk.text(72, 125, "A", kSketchRed);
        offset = 1;
    }
    const double L = m.BeamLength;
    if (!(L > 0)) return sk.items;
    int supports = 0;
    drawSupports(sk, texts.supports, L, supports, offset);
    if (m.RightEndClamped == 1) {
        sk.wall(570, 587);
        sk.text(562, 125, letterOf('A' + offset + supports), kSketchRed);
    }
    drawPointLoads(sk, texts.pointLoads, L);
    drawLineLoads(sk, texts.lineLoads, L);
    drawEvalPoints(sk, m);
    return sk.items;
}

} // namespace kovalt::beam
