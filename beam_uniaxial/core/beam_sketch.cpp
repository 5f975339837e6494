// Beam sketch.
#include "beam_sketch.h"

#include "common/core/number_form.h"

namespace kovalt::zazidid {
namespace {

// zazidid's sketch: red supports on a base 10 wide, dark blue loads with small heads.
constexpr beam::SketchStyle kStyle{
    .textShiftY = 8,
    .supportColour = kSketchRed,
    .supportHalfBase = 5,
    .supportBaseY = 115,
    .pointLoadColour = kSketchDarkBlue,
    .arrowHalfHead = 4,
    .downHeadY = 95,
    .downTailY = 64,
    .upHeadY = 115,
    .upTailY = 146,
    .downLabelDx = 3,
    .downLabelY = 70,
    .upLabelDx = 2,
    .upLabelY = 140,
    .lineLoadColour = kSketchDarkBlue,
    .lineLoadLabelDx = -8,
};

// Adds to the shared stroke builder the hatched wall drawn at a clamped end.
class Sketch : public beam::SketchStrokes {
  public:
    Sketch() : beam::SketchStrokes(kStyle) {}

    // Black rectangle from y 59 to 151, then six dark red hatch lines (y = 60, 75, … 135), each
    // rising 10 units from left to right.
    void wall(double left, double right) {
        line(left, 59, right, 59, kSketchBlack);
        line(right, 59, right, 151, kSketchBlack);
        line(right, 151, left, 151, kSketchBlack);
        line(left, 151, left, 59, kSketchBlack);
        for (double y = 60; y <= 135; y += 15)
            line(left + 1, y + 10, right - 1, y, kSketchDarkRed);
    }
};

// Turns a character code into a one-letter string: 'A' + 2 gives "C".
std::string letterOf(int code) {
    return std::string(1, static_cast<char>(code));
}

void drawSupports(Sketch& sk, const SupportTexts& supports, double L, int& count, int offset) {
    for (int i = 0; i < kSupportFieldCount; ++i) {
        if (supports[i].empty()) continue;
        // Positions are scaled to sketch units by the beam length. count grows for every non-empty
        // field, drawn or not, and the right wall's letter depends on it.
        const double s = Val(supports[i]) * beam::kSketchBeamUnits / L;
        if (beam::SketchDrawable(s)) sk.support(s, letterOf('A' + i + offset));
        ++count;
    }
}

void drawPointLoads(Sketch& sk, const PointLoadTexts& f, double L) {
    // Rows are numbered from 1: row k has its force at 2k - 2 and its position at 2k - 1, and is
    // labelled F1..F14. Rows with zero force are skipped.
    for (int k = 1; k <= kPointLoadFieldCount / 2; ++k) {
        const double force = Val(f[2 * k - 2]);
        if (force == 0) continue;
        const double s = Val(f[2 * k - 1]) * beam::kSketchBeamUnits / L;
        if (beam::SketchDrawable(s)) sk.pointLoad(s, force, "F" + Str(k));
    }
}

void drawLineLoads(Sketch& sk, const LineLoadTexts& q, double L) {
    std::vector<beam::LineLoadRow> rows;
    // All nine rows are passed, empty ones included.
    for (int r = 0; r < kLineLoadFieldCount / 4; ++r)
        rows.push_back({Val(q[4 * r]), Val(q[4 * r + 1]), Val(q[4 * r + 2]), Val(q[4 * r + 3])});
    sk.lineLoads(rows, L, "Q");
}

void drawEvalPoints(Sketch& sk, const BeamModule& m) {
    static const char* const labels[] = {"dx1", "dx2", "dx3 "};
    for (int k = 0; k < 3; ++k) {
        if (m.EvalPointGiven[k] != 1.0) continue;
        // dx is measured from the right end, so it is subtracted from the right-end x.
        const double x = beam::kSketchRightEndX - m.EvalPointX[k] * beam::kSketchBeamUnits / m.BeamLength;
        // Points that fall outside 0 ≤ x < 620 are not drawn.
        if (!(x >= 0 && x < 620)) continue;
        sk.line(x, 100, x, 135, kSketchMagenta);
        sk.text(x - 8, 140, labels[k], kSketchMagenta);
    }
}

} // namespace

std::vector<SketchItem> BeamSketch(const BeamModule& m, const BeamInputTexts& texts) {
    Sketch sk;
    sk.beamBar();
    int offset = 0;
    // A clamped left end takes the letter A; offset 1 then shifts the support letters, so the
    // first support field becomes B.
    if (m.LeftEndClamped == 1) {
        sk.wall(53, 70);
        sk.text(72, 125, "A", kSketchRed);
        offset = 1;
    }
    const double L = m.BeamLength;
    // Without a positive length only the bar and any left wall are returned, before any division
    // by L.
    if (!(L > 0)) return sk.items;
    int supports = 0;
    drawSupports(sk, texts.supports, L, supports, offset);
    if (m.RightEndClamped == 1) {
        sk.wall(570, 587);
        // The right wall takes the letter after the counted supports: left end clamped and
        // supports in fields 0..2 give 'A' + 1 + 3 = 'E'.
        sk.text(562, 125, letterOf('A' + offset + supports), kSketchRed);
    }
    drawPointLoads(sk, texts.pointLoads, L);
    drawLineLoads(sk, texts.lineLoads, L);
    drawEvalPoints(sk, m);
    return sk.items;
}

} // namespace kovalt::zazidid
