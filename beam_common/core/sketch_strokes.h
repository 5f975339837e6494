// The primitives of the beam sketches: the beam bar from x = 70 (left end, d = L) to x = 570 (right
// end, d = 0) on the axis y = 105, support triangles, point-load arrows and line-load outlines.
// Both beam programs draw with them; colours, sizes and label places are their parameters.
#pragma once

#include "strokes.h"

#include <string>
#include <vector>

namespace kovalt::beam {

inline constexpr double kSketchAxisY = 105;
inline constexpr double kSketchRightEndX = 570;
inline constexpr double kSketchBeamUnits = 500;

/// Where and how a program's sketch draws its elements [sketch units, palette colours].
struct SketchStyle {
    double textShiftY;           ///< a text's top lies this far above the y it is written at
    int supportColour;           ///< triangle and letter
    double supportHalfBase;      ///< half the triangle's base
    double supportBaseY;         ///< y of the base (the apex touches the beam)
    int pointLoadColour;         ///< arrow and label
    double arrowHalfHead;        ///< half the width of an arrow's head
    double downHeadY, downTailY; ///< a positive load above the beam: head base and tail
    double upHeadY, upTailY;     ///< a negative load below the beam
    double downLabelDx, downLabelY;
    double upLabelDx, upLabelY;
    int lineLoadColour; ///< outline and label
    double lineLoadLabelDx;
};

/// One trapezoid: q1 at distance d, q2 at d + ql.
struct LineLoadRow {
    double q1, q2; ///< [N/mm]
    double ql, d;  ///< [mm]
};

/// Collects the strokes of one sketch.
class SketchStrokes {
  public:
    explicit SketchStrokes(const SketchStyle& style) : style_(style) {}

    std::vector<StrokeItem> items;

    void line(double x1, double y1, double x2, double y2, int colour);
    /// A text written at (x, y): its top-left corner one unit left of x, textShiftY above y.
    void text(double x, double y, const std::string& text, int colour);

    /// The bar: three lines from x = 70 to 570 at y = 105, 106 and 104, in colour 0.
    void beamBar();
    /// A triangle under the beam at the scaled distance s = d·500/L.
    void supportTriangle(double s);
    /// The triangle and its letter at (568 − s, 125).
    void support(double s, const std::string& letter);
    /// An arrow onto the beam at s with its label: above the beam for a positive force, below it for
    /// a negative one.
    void pointLoad(double s, double force, const std::string& label);
    /// The outlines of the rows scaled so that the largest intensity is 40 units high, each labelled
    /// labelPrefix + Str(row number from 1), above the beam when both intensities are at least 0. A
    /// row whose q1 and q2 are 0 or that does not fit is left out.
    void lineLoads(const std::vector<LineLoadRow>& rows, double length, const std::string& labelPrefix);

  private:
    void arrow(double x, double headY, double tailY);

    SketchStyle style_;
};

/// True when the scaled distance s lies where a sketch can draw it.
bool SketchDrawable(double s);

} // namespace kovalt::beam
