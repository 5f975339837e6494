// A drawing surface for cross-sections: model coordinates in cm (y upward) mapped onto an image,
// with the elements every profile drawing uses: the hatched section, dimension lines with their
// letters, the centroid axes x and y, and centroid distances.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace kovalt::sektrum {

class ProfileCanvas {
  public:
    /// Draws into image (cleared to paper); the model rectangle `model` [cm] is fitted into the image
    /// with `margin` pixels free on every side for dimensions.
    ProfileCanvas(QImage& image, const QRectF& model, double margin);

    static QColor dimensionColour() { return QColor(0, 0, 170); }
    static QColor axisColour() { return QColor(170, 0, 0); }

    QPainter& painter() { return p_; }
    /// A model point in pixels.
    QPointF at(double x, double y) const;
    /// Pixels per cm.
    double scale() const { return scale_; }

    /// The section: filled, hatched at 45 degrees, outlined (odd-even fill, so inner rings are holes).
    void section(const QPainterPath& model, double hatchSpacing = 5);
    /// A horizontal dimension from x1 to x2 at height y [cm], drawn `offset` pixels below (+) or above
    /// (-) that height, with extension lines and its letter.
    void horizontal(double x1, double x2, double y, double offset, const QString& letter);
    /// A vertical dimension from y1 to y2 at x [cm], `offset` pixels to the right (+) or left (-).
    void vertical(double y1, double y2, double x, double offset, const QString& letter);
    /// A thickness: two arrows pointing at the wall from outside, letter beside; horizontal wall
    /// thickness between x1 and x2 at height y, or vertical between y1 and y2 at x.
    void thicknessAcross(double x1, double x2, double y, const QString& letter);
    void thicknessUpDown(double y1, double y2, double x, const QString& letter);
    /// The centroid axes through (cx, cy), reaching `reach` pixels beyond the model box.
    void axes(double cx, double cy, double reach = 12);
    /// A letter at a model point, pixel offset, in the dimension colour.
    void letter(double x, double y, const QString& text, QPointF pixelOffset = {}, const QColor& colour = {});

  private:
    void arrowHead(const QPointF& tip, const QPointF& from);
    void dimensionLine(const QPointF& a, const QPointF& b);

    QPainter p_;
    QRectF model_;
    double scale_ = 1, left_ = 0, bottom_ = 0;
};

/// A ring for a model path: a polygon through the points (cm).
QPainterPath Polygon(std::initializer_list<QPointF> points);

} // namespace kovalt::sektrum
