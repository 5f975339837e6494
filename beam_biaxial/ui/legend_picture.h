// The legend picture "index" of zwilar's results window: what the letters and indices of the
// captions and curves mean.
#pragma once

namespace kovalt {
class PictureBox;
}

namespace kovalt::zwilar {

/// Draws the fixed explanation into the picture (its whole area, in pixels).
void DrawLegend(PictureBox* picture);

} // namespace kovalt::zwilar
