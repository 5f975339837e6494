// The sketch of one axis as strokes in sketch units, drawn with the beam layer's primitives in
// zwilar's style: supports as blue triangles with their letters, point loads as dark-red arrows,
// line loads as dark-green outlines scaled to the axis's largest intensity. Drawn from the model
// that the input check has filled.
#pragma once

#include "model.h"

#include "beam_common/core/sketch_strokes.h"

#include <vector>

namespace kovalt::zwilar {

/// Palette colours of the sketches.
enum SketchColour : int {
    kSketchBlack = 0,     ///< beam
    kSketchDarkGreen = 2, ///< line loads and their labels
    kSketchDarkRed = 4,   ///< point loads and their labels
    kSketchBlue = 9,      ///< supports and their letters
};

/// Sizes, label places and colours of zwilar's sketches.
const beam::SketchStyle& SketchStyle();

/// Where a label of the sketch lies [sketch units]: its top-left corner is the item's (x1, y1); its
/// width allows for the widest letters of the sketch's small face.
struct LabelBox {
    double left, top, right, bottom;
    bool overlaps(const LabelBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};
LabelBox SketchLabelBox(const beam::StrokeItem& label);

/// The whole sketch of the axis. With L = 0 (a check that ended early) the bare beam. Labels of
/// line loads that would cover each other stand side by side.
std::vector<beam::StrokeItem> BeamSketch(const Model& model, Axis axis);

} // namespace kovalt::zwilar
