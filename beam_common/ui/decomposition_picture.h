// Drawing the decomposition sketch into a black picture of 216 × 105 pixels: the fixed figure, and
// the computed force with its projections.
#pragma once

#include <cstdint>

namespace kovalt {
class PictureBox;
}

namespace kovalt::beam {

/// Makes picture the black sketch picture of the decomposition, one unit a pixel.
void SetUpDecompositionPicture(PictureBox& picture);

/// Clears the picture and draws the axes with their labels; the example figure only while
/// DrawingComputedForce is 0.
void DrawDecompositionSketch(PictureBox& Bild1, int16_t DrawingComputedForce);

/// The computed force Fx, Fy [N] with its head at the crossing of the axes and its projections;
/// pi is the program's value of π for the angles of the arrow.
void DrawForceComponents(PictureBox& Bild1, double Fx, double Fy, double pi);

} // namespace kovalt::beam
