// The strokes of the quantity pictures on top of the suite's drawing kit: blocks in perspective,
// coloured hatched sections, a wall on the right of a beam, small turning arrows and a shaft, at
// the scale of a 101 × 30 pixel picture.
#pragma once

#include "common/ui/sketch.h"

namespace kovalt::converter {

class QuantitySketch : public Sketch {
  public:
    /// Draws into the image, cleared to white.
    explicit QuantitySketch(QImage& image) : Sketch(image, Qt::white) {}

    /// Font of the given pixel height (the pictures are measured in pixels).
    void setFontPixels(double pixels, bool bold = false, bool italic = false) {
        setFont(pixels * 0.75, bold, italic);
    }
    /// Text centred on the point.
    void centred(const QPointF& centre, const QString& label, const QColor& colour) {
        text(centre, label, Qt::AlignCenter, colour);
    }
    /// A block in perspective: its front face, and the depth of its top and side faces.
    void block(const QRectF& front, double depthX, double depthY, const QColor& colour);
    /// A section filled in a light tone of the colour and hatched at 45 degrees in the colour.
    void hatchedRect(const QRectF& box, const QColor& colour);
    /// A clamping that holds a beam coming from the left: the kit's wall, mirrored.
    void clampingOnTheRight(const QRectF& wall);
    /// A small arc about centre (degrees counter-clockwise from three o'clock), head at its end.
    void curvedArrow(const QPointF& centre, double radius, double startDegrees, double spanDegrees,
                     const QColor& colour);
    /// A round shaft seen from the side, shaded as a cylinder.
    void shaft(const QRectF& body, const QColor& colour);
};

} // namespace kovalt::converter
