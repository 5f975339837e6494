// Strokes of the quantity pictures.
#include "quantity_sketch.h"

#include <QLineF>
#include <QPainterPath>
#include <cmath>

namespace kovalt::converter {

QuantitySketch::QuantitySketch(QImage& image) {
    image.fill(Qt::white);
    p_.begin(&image);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
}

void QuantitySketch::setFont(double pixels, bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setBold(bold);
    font.setItalic(italic);
    p_.setFont(font);
}

void QuantitySketch::text(const QPointF& centre, const QString& text, const QColor& colour) {
    p_.setPen(colour);
    const QRectF box(centre.x() - 50, centre.y() - 15, 100, 30);
    p_.drawText(box, Qt::AlignCenter, text);
}

void QuantitySketch::arrow(const QPointF& from, const QPointF& to, const QColor& colour, double head,
                           double width) {
    const QLineF shaftLine(to, from);
    if (shaftLine.length() <= 0) return;
    const QPointF unit = (from - to) / shaftLine.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to + unit * head;
    p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p_.drawLine(from, base);
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour);
    p_.drawPolygon(QPolygonF({to, base + normal * head * 0.45, base - normal * head * 0.45}));
}

void QuantitySketch::block(const QRectF& front, double depthX, double depthY, const QColor& colour) {
    const QPointF d(depthX, -depthY);
    p_.setPen(QPen(colour.darker(220), 1));
    p_.setBrush(colour.lighter(140));
    p_.drawPolygon(QPolygonF({front.topLeft(), front.topLeft() + d, front.topRight() + d, front.topRight()}));
    p_.setBrush(colour.darker(140));
    p_.drawPolygon(
        QPolygonF({front.topRight(), front.topRight() + d, front.bottomRight() + d, front.bottomRight()}));
    p_.setBrush(colour);
    p_.drawRect(front);
}

void QuantitySketch::hatchedRect(const QRectF& box, const QColor& colour) {
    p_.setPen(QPen(colour, 1));
    p_.setBrush(colour.lighter(190));
    p_.drawRect(box);
    p_.save();
    p_.setClipRect(box);
    for (double x = box.left() - box.height(); x < box.right(); x += 4)
        p_.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    p_.restore();
}

void QuantitySketch::centreLine(const QPointF& a, const QPointF& b) {
    QPen pen(QColor(0, 0, 150), 0.8);
    pen.setDashPattern({6, 2, 1, 2});
    p_.setPen(pen);
    p_.drawLine(a, b);
}

void QuantitySketch::clamping(const QRectF& wall) {
    p_.setPen(QPen(QColor(40, 40, 40), 1.5));
    p_.drawLine(wall.topLeft(), wall.bottomLeft());
    p_.setPen(QPen(QColor(40, 40, 40), 0.8));
    for (double y = wall.top(); y < wall.bottom(); y += 4)
        p_.drawLine(QPointF(wall.left(), y + 4), QPointF(wall.right(), y));
}

void QuantitySketch::curvedArrow(const QPointF& centre, double radius, double startDegrees,
                                 double spanDegrees, const QColor& colour) {
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p_.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::FlatCap));
    p_.setBrush(Qt::NoBrush);
    const double headDegrees = 30 * (spanDegrees > 0 ? 1 : -1) * 10 / std::max(radius, 1.0);
    p_.drawArc(circle, static_cast<int>(startDegrees * 16),
               static_cast<int>((spanDegrees - headDegrees) * 16));
    const auto at = [&](double degrees) {
        const double a = degrees * M_PI / 180;
        return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
    };
    const double end = startDegrees + spanDegrees;
    arrow(at(end - headDegrees), at(end), colour, 4, 1.2);
}

void QuantitySketch::shaft(const QRectF& body, const QColor& colour) {
    QLinearGradient shade(0, body.top(), 0, body.bottom());
    shade.setColorAt(0, colour.darker(130));
    shade.setColorAt(0.35, colour.lighter(125));
    shade.setColorAt(1, colour.darker(150));
    p_.setPen(QPen(QColor(40, 40, 40), 1));
    p_.setBrush(shade);
    p_.drawRect(body);
}

} // namespace kovalt::converter
