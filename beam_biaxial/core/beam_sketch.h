// The sketch of one axis as strokes and texts in sketch units: the beam from x = 70 (left end,
// d = L) to x = 570 (right end, d = 0) on the axis y = 105, the supports as blue triangles with
// their letters, point loads as dark-red arrows and line loads as dark-green outlines scaled to
// the axis's largest intensity. Drawn from the model that the input check has filled.
#pragma once

#include "model.h"

#include <string>
#include <vector>

namespace kovalt::zwilar {

/// Palette colours of the sketches.
enum SketchColour : int {
    kSketchBlack = 0,     ///< beam
    kSketchDarkGreen = 2, ///< line loads and their labels
    kSketchDarkRed = 4,   ///< point loads and their labels
    kSketchBlue = 9,      ///< supports and their letters
};

inline constexpr double kSketchAxisY = 105;
inline constexpr double kSketchRightEndX = 570;
inline constexpr double kSketchBeamUnits = 500;

/// One straight stroke, or one line of text with its top-left corner at (x1, y1).
struct SketchItem {
    enum class Kind { Line, Text } kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    int colour = kSketchBlack;
};
using Sketch = std::vector<SketchItem>;

// The primitives, at the scaled distance s = d·500/L (x = 570 − s).
void DrawSupportTriangle(Sketch& sketch, double s);
void DrawUpwardLoadArrow(Sketch& sketch, double s);
void DrawDownwardLoadArrow(Sketch& sketch, double s);
/// Text with its top-left corner at (x − 1, y − 6).
void DrawSketchText(Sketch& sketch, double x, double y, const std::string& text, int colour);

/// The whole sketch of the axis. With L = 0 (a check that ended early) the bare beam.
Sketch BeamSketch(const Model& model, Axis axis);

} // namespace kovalt::zwilar
