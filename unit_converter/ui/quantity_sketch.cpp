// Strokes of the quantity pictures.
#include "quantity_sketch.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kovalt::converter {

// Draws the top face (front's top edge shifted by d), then the side face, then the front face last
// so it covers their inner edges. d's y is negated because screen y grows downward, so a positive
// depthY raises the back faces.
void QuantitySketch::block(const QRectF& front, double depthX, double depthY, const QColor& colour) {
    QPainter& p = painter();
    const QPointF d(depthX, -depthY);
    p.setPen(QPen(colour.darker(220), 1));
    p.setBrush(colour.lighter(140));
    p.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + d, front.topRight() + d, front.topRight()}));
    p.setBrush(colour.darker(140));
    p.drawPolygon(
        QPolygonF({front.topRight(), front.topRight() + d, front.bottomRight() + d, front.bottomRight()}));
    p.setBrush(colour);
    p.drawRect(front);
}

void QuantitySketch::hatchedRect(const QRectF& box, const QColor& colour) {
    QPainter& p = painter();
    // Moves each channel three quarters of the way to white with integer division, e.g. 100
    // becomes (100 + 765) / 4 = 216.
    const auto light = [](int c) { return (c + 3 * 255) / 4; };
    p.setPen(QPen(colour, 1));
    p.setBrush(QColor(light(colour.red()), light(colour.green()), light(colour.blue())));
    p.drawRect(box);
    p.save();
    p.setClipRect(box);
    // Starting one height left of the box makes lines that enter through the bottom edge also
    // cover the lower-left corner. Each line rises one height over one height, so it runs at 45
    // degrees, and the lines are 4 pixels apart.
    for (double x = box.left() - box.height(); x < box.right(); x += 4)
        p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    p.restore();
}

void QuantitySketch::clampingOnTheRight(const QRectF& wall) {
    QPainter& p = painter();
    p.save();
    // Together with the next two lines this maps x to 2c − x about the wall's centre c. The kit's
    // clamping is then drawn mirrored.
    p.translate(wall.center().x(), 0);
    p.scale(-1, 1);
    p.translate(-wall.center().x(), 0);
    clamping(wall);
    p.restore();
}

void QuantitySketch::curvedArrow(const QPointF& centre, double radius, double startDegrees,
                                 double spanDegrees, const QColor& colour) {
    QPainter& p = painter();
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // The head takes about four pixels of the arc.
    const double headDegrees = (spanDegrees > 0 ? 1 : -1) * 240 / std::max(radius, 1.0);
    p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree. The arc stops where the head begins.
    p.drawArc(circle, qRound(startDegrees * 16), qRound((spanDegrees - headDegrees) * 16));
    const auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        // The sine is negated because screen y points down, matching drawArc's counter-clockwise
        // angles.
        return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
    };
    const double end = startDegrees + spanDegrees;
    arrow(at(end - headDegrees), at(end), colour, 4, 1.2);
}

void QuantitySketch::shaft(const QRectF& body, const QColor& colour) {
    QPainter& p = painter();
    // Shades from top to bottom: dark, a highlight at 35 % of the height, then darker.
    QLinearGradient shade(0, body.top(), 0, body.bottom());
    shade.setColorAt(0, colour.darker(130));
    shade.setColorAt(0.35, colour.lighter(125));
    shade.setColorAt(1, colour.darker(150));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(shade);
    p.drawRect(body);
}

} // namespace kovalt::converter
