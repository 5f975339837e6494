// The beam sketch as a list of strokes and texts in sketch units: the beam from x = 70 (left end,
// d = L) to x = 570 (right end, d = 0) on the axis y = 105, clamped ends as hatched walls, lettered
// support triangles, point-load arrows, line loads scaled to the largest intensity and the
// evaluation points. Drawn from the current input, never from a calculation.
#pragma once

#include "beam_input.h"

#include "beam_common/core/sketch_strokes.h"

#include <string>
#include <vector>

namespace kovalt::zazidid {

/// Palette colours of the sketch.
enum SketchColour : int {
    kSketchBlack = 0,    ///< beam, wall outlines
    kSketchDarkBlue = 1, ///< loads and their labels
    kSketchDarkRed = 4,  ///< hatching of the walls
    kSketchMagenta = 5,  ///< evaluation points
    kSketchRed = 12,     ///< supports and their letters
};

/// One straight stroke, or one line of text with its top-left corner at (x1, y1).
using SketchItem = beam::StrokeItem;

/// The sketch of the input. module must be fresh from ReadBeamDataFields (its clamp flags as they
/// stand); the tables are read from their texts. Whatever does not fit is left out silently.
std::vector<SketchItem> BeamSketch(const BeamModule& module, const BeamInputTexts& texts);

} // namespace kovalt::zazidid
