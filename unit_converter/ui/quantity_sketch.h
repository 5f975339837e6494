// The strokes of the quantity pictures: text, arrows, blocks in perspective, hatched sections,
// clampings and turning arrows, at the scale of a 101 × 30 pixel picture.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace kovalt::converter {

class QuantitySketch {
  public:
    /// Draws into the image, cleared to white.
    explicit QuantitySketch(QImage& image);

    QPainter& painter() { return p_; }

    void setFont(double pixels, bool bold = false, bool italic = false);
    /// Text centred on the point.
    void text(const QPointF& centre, const QString& text, const QColor& colour);
    /// A line with a filled head at `to` (head length and line width in pixels).
    void arrow(const QPointF& from, const QPointF& to, const QColor& colour, double head, double width);
    /// A block in perspective: its front face, and the depth of its top and side faces.
    void block(const QRectF& front, double depthX, double depthY, const QColor& colour);
    /// A section filled in the colour's light tone and hatched at 45 degrees in the colour.
    void hatchedRect(const QRectF& box, const QColor& colour);
    /// A dash-dot centre line.
    void centreLine(const QPointF& a, const QPointF& b);
    /// A wall with its hatching on the side away from the beam (the beam comes from the left).
    void clamping(const QRectF& wall);
    /// An arc about centre (degrees counter-clockwise from three o'clock) with its head at the end.
    void curvedArrow(const QPointF& centre, double radius, double startDegrees, double spanDegrees,
                     const QColor& colour);
    /// A round shaft seen from the side, shaded as a cylinder.
    void shaft(const QRectF& body, const QColor& colour);

  private:
    QPainter p_;
};

} // namespace kovalt::converter
