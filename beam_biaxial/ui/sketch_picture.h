// The pictures Bild1 and bild2 that show the beam sketches of the two axes, on the main window and
// on the results window: their look and scale, and the drawing of a sketch into them.
#pragma once

class QWidget;

namespace kovalt {
class PictureBox;
}

namespace kovalt::zwilar {

/// Gives a picture the look of a sketch: 4440 × 975 twips at (leftTw, topTw), sunken border,
/// white, "Small Fonts" 6.75 pt, sketch units from (0, 0).
void SetUpSketchPicture(PictureBox* picture, double leftTw, double topTw);

/// The sketch picture of a window by its name ("Bild1", "bild2"), matched ignoring case.
PictureBox* SketchPicture(QWidget* window, const char* name);

} // namespace kovalt::zwilar
