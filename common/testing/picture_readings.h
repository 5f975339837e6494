// Readings of drawn pictures that the window tests share: a pixel at a point given in a picture's
// own units, the pixels of one colour, and how many colours a picture holds.
#pragma once

#include <QColor>
#include <QImage>

namespace kovalt {

class PictureBox;

/// The image in one pixel format, so that pictures saved and shown compare pixel by pixel.
QImage rgb(const QImage& image);

/// The colour of the pixel at (x, y) given in the picture's scale units.
QColor pixelAt(const PictureBox* picture, double x, double y);

/// How many pixels of the picture have exactly the colour.
int countPixels(const PictureBox* picture, const QColor& colour);

/// How many different colours every second pixel of every second row holds: 1 for a flat picture.
int colourCount(const QImage& image);

} // namespace kovalt
