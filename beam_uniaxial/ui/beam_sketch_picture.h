// The picture Bild1 that shows the beam sketch, on the main window and on the result pages: its
// look and scale, and the drawing of the sketch into it.
#pragma once

#include "beam_uniaxial/core/beam_sketch.h"

#include <vector>

class QWidget;

namespace kovalt {
class PictureBox;
}

namespace kovalt::zazidid {

/// Gives a picture the look of the sketch: 7125 × 1695 twips at (leftTw, topTw), sunken border,
/// white, "Small Fonts" 6.75 pt, sketch units from (15, 45).
void SetUpSketchPicture(PictureBox* picture, double leftTw, double topTw);

/// The sketch picture of a window: its picture box named "Bild1", the name matched ignoring case.
PictureBox* SketchPicture(QWidget* window);

/// Clears the picture and draws the sketch.
void DrawSketch(PictureBox* picture, const std::vector<SketchItem>& items);

} // namespace kovalt::zazidid
