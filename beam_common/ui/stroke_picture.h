// Drawing a list of strokes, circles and texts into a picture box in its own units.
#pragma once

#include "beam_common/core/strokes.h"

#include <vector>

namespace kovalt {
class PictureBox;
}

namespace kovalt::beam {

/// Draws the items over what the picture shows; texts in the picture's font.
void DrawStrokes(PictureBox* picture, const std::vector<StrokeItem>& items);

} // namespace kovalt::beam
