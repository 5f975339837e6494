// Bodies, forces and dimensions of the contact sketches.
#include "contact_drawing.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace kovalt::dorna {

// A cylinder is only hatched. A sphere is filled with a radial gradient whose white centre sits a
// third of the radius up and left and spreads over 1.3 radii, so the rim shades to darkened steel.
void RoundBody(Sketch& s, const QPointF& centre, double radius, bool sphere) {
    QPainterPath outline;
    outline.addEllipse(centre, radius, radius);
    if (!sphere) {
        // Round bodies with a radius above 12 get hatching spaced 5; smaller ones get spacing 3.
        s.hatched(outline, radius > 12 ? 5 : 3);
        return;
    }
    QPainter& p = s.painter();
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, Sketch::steelColour().darker(130));
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(shade);
    p.drawPath(outline);
    // The brush is cleared so that later shapes are not filled with the gradient.
    p.setBrush(Qt::NoBrush);
}

void Block(Sketch& s, const QRectF& block) {
    QPainterPath outline;
    outline.addRect(block);
    // Blocks taller than 12 get hatching spaced 5, thinner ones spacing 3, matching RoundBody.
    s.hatched(outline, block.height() > 12 ? 5 : 3);
}

void SideView(Sketch& s, const QRectF& body) {
    QPainter& p = s.painter();
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(Sketch::steelColour());
    p.drawRect(body);
    p.setBrush(Qt::NoBrush);
    const double y = body.center().y();
    s.centreLine(QPointF(body.left() - 5, y), QPointF(body.right() + 5, y));
}

// The arrow starts length pixels above the point, or below it when fromBelow is set. The label
// sits 5 px right of the start and 4 px toward the point, in bold, and the font then goes back to
// plain 8.
void Force(Sketch& s, const QPointF& onto, double length, const QString& label, bool fromBelow) {
    const QPointF from = onto + QPointF(0, fromBelow ? length : -length);
    s.arrow(from, onto, Sketch::loadColour(), 7, 2);
    if (label.isEmpty()) return;
    s.setFont(8, true);
    s.text(from + QPointF(5, fromBelow ? -4 : 4), label, Qt::AlignLeft | Qt::AlignVCenter,
           Sketch::loadColour());
    s.setFont(8);
}

// The sine is negated because screen y grows downward, so 90° points up. At 145° the direction is
// about (-0.82, -0.57), which gives AlignRight | AlignBottom, so the label lies up and left of the
// arrow's end, outside the circle.
void Radius(Sketch& s, const QPointF& centre, double radius, double degrees, const QString& label) {
    const double a = degrees * std::numbers::pi / 180;
    const QPointF direction(std::cos(a), -std::sin(a));
    s.arrow(centre, centre + direction * radius, Sketch::dimensionColour(), 5, 1);
    const int align = (direction.x() >= 0 ? Qt::AlignLeft : Qt::AlignRight) |
                      (direction.y() >= 0 ? Qt::AlignTop : Qt::AlignBottom);
    s.text(centre + direction * (radius + 3), label, align, Sketch::dimensionColour());
}

void DimensionAcross(Sketch& s, double x1, double x2, double y, double fromY, const QString& label) {
    QPainter& p = s.painter();
    p.setPen(QPen(Sketch::dimensionColour(), 0.6));
    // The extension lines run from the body edge past the dimension line by 3 px, on the side away
    // from the body.
    const double beyond = fromY < y ? 3 : -3;
    p.drawLine(QPointF(x1, fromY), QPointF(x1, y + beyond));
    p.drawLine(QPointF(x2, fromY), QPointF(x2, y + beyond));
    s.dimension(QPointF(x1, y), QPointF(x2, y), label, fromY < y);
}

void DimensionDown(Sketch& s, double x, double y1, double y2, double fromX, const QString& label) {
    QPainter& p = s.painter();
    p.setPen(QPen(Sketch::dimensionColour(), 0.6));
    // Here too the extension lines reach 3 px beyond the dimension line, away from the body at
    // fromX.
    const double beyond = fromX < x ? 3 : -3;
    p.drawLine(QPointF(fromX, y1), QPointF(x + beyond, y1));
    p.drawLine(QPointF(fromX, y2), QPointF(x + beyond, y2));
    s.dimension(QPointF(x, y1), QPointF(x, y2), label, fromX > x);
}

} // namespace kovalt::dorna
