// The sketch style of the launcher's pictures.
#include "sketch.h"

#include "common/ui/look.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace kovalt {

// The QPainter member is active on the image for the Sketch's whole lifetime, so the image must
// outlive the Sketch.
Sketch::Sketch(QImage& image, const QColor& background) : p_(&image) {
    p_.fillRect(image.rect(), background);
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    setFont(8);
}

void Sketch::setFont(double points, bool bold, bool italic) {
    QFont font = SuiteFont("MS Sans Serif", points, bold, italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    p_.setFont(font);
}

// The text is drawn in a 1000-pixel square centred on `at`. Each alignment flag cuts the square at
// the reference point on that side. With AlignLeft | AlignVCenter, for example, the box runs from
// at.x to at.x + 500 and is centred vertically on at.y, so the text starts exactly at `at`.
void Sketch::text(const QPointF& at, const QString& text, int align, const QColor& colour) {
    const QRectF big(at.x() - 500, at.y() - 500, 1000, 1000);
    QRectF box = big;
    if (align & Qt::AlignLeft) box.setLeft(at.x());
    if (align & Qt::AlignRight) box.setRight(at.x());
    if (align & Qt::AlignTop) box.setTop(at.y());
    if (align & Qt::AlignBottom) box.setBottom(at.y());
    p_.setPen(colour);
    p_.drawText(box, align, text);
}

void Sketch::textIn(const QRectF& box, const QString& text, int align, const QColor& colour) {
    p_.setPen(colour);
    p_.drawText(box, align | Qt::TextWordWrap, text);
}

void Sketch::arrow(const QPointF& from, const QPointF& to, const QColor& colour, double head, double width) {
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    // The shaft stops one head length before the tip, so its round cap does not poke through the
    // point of the head.
    const QPointF back(to.x() - head * std::cos(angle), to.y() - head * std::sin(angle));
    p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(from, back);
    // The head's two back corners lie 0.45 radians on each side of the shaft direction. The brush
    // is reset afterwards so later outlines are not filled.
    const double spread = 0.45;
    QPolygonF tip;
    tip << to << QPointF(to.x() - head * std::cos(angle - spread), to.y() - head * std::sin(angle - spread))
        << QPointF(to.x() - head * std::cos(angle + spread), to.y() - head * std::sin(angle + spread));
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour);
    p_.drawPolygon(tip);
    p_.setBrush(Qt::NoBrush);
}

void Sketch::dimension(const QPointF& a, const QPointF& b, const QString& label, bool labelLeft) {
    const QColor colour = dimensionColour();
    const QPointF mid = (a + b) / 2;
    // Two arrows run from the midpoint outward, which puts a head at each end.
    arrow(mid, a, colour, 5, 1);
    arrow(mid, b, colour, 5, 1);
    // A line counts as vertical when it rises more than it runs. For a vertical line, labelLeft
    // puts the label 4 pixels to the left; for a horizontal line, it puts the label below, and
    // otherwise above.
    const bool vertical = std::fabs(b.x() - a.x()) < std::fabs(b.y() - a.y());
    if (vertical)
        text(mid + QPointF(labelLeft ? -4 : 4, 0), label,
             (labelLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, colour);
    else
        text(mid + QPointF(0, labelLeft ? 2 : -2), label,
             Qt::AlignHCenter | (labelLeft ? Qt::AlignTop : Qt::AlignBottom), colour);
}

// Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock. Because
// screen y grows downward, `at` subtracts the sine term. The head runs from 12° before the end to
// the end, in the direction of the span. For start 140 and span 100, the head goes from 228° to
// 240° and the label sits at 190°, 9 pixels outside the ellipse.
void Sketch::torque(const QPointF& centre, double rx, double ry, double startDegrees, double spanDegrees,
                    const QString& label, const QColor& colour) {
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    p_.setPen(QPen(colour, 1.6));
    p_.drawArc(bounds, qRound(startDegrees * 16), qRound(spanDegrees * 16));
    const auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return QPointF(centre.x() + rx * std::cos(a), centre.y() - ry * std::sin(a));
    };
    const double end = startDegrees + spanDegrees;
    const double step = spanDegrees > 0 ? 12 : -12;
    arrow(at(end - step), at(end), colour, 7, 1.6);
    const double middle = (startDegrees + end) / 2 * std::numbers::pi / 180;
    const QPointF outside(centre.x() + (rx + 9) * std::cos(middle), centre.y() - (ry + 9) * std::sin(middle));
    text(outside, label, Qt::AlignCenter, colour);
}

void Sketch::centreLine(const QPointF& a, const QPointF& b) {
    QPen pen(QColor(80, 80, 80), 0.8, Qt::DashDotLine);
    p_.setPen(pen);
    p_.drawLine(a, b);
}

// Each hatch line rises as far as it runs (dx = dy = height), which gives 45°. Starting at left -
// height lets the lines cover the lower left corner. Restoring the painter removes the clip before
// the outline is stroked, so the outline is drawn at its full width. Afterwards the pen is left
// black and the brush empty.
void Sketch::hatched(const QPainterPath& outline, double spacing) {
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(steelColour());
    p_.drawPath(outline);
    p_.setClipPath(outline);
    p_.setPen(QPen(QColor(70, 70, 90), 0.8));
    const QRectF r = outline.boundingRect();
    for (double x = r.left() - r.height(); x < r.right(); x += spacing)
        p_.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p_.restore();
    p_.setPen(QPen(Qt::black, 1.3));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(outline);
}

// Hatch lines every 5 pixels, sloped by the wall's width and clipped to the wall. The right edge
// is then drawn heavy as the face that holds the part.
void Sketch::clamping(const QRectF& wall) {
    p_.save();
    p_.setClipRect(wall);
    p_.setPen(QPen(QColor(60, 60, 60), 0.8));
    for (double y = wall.top() - wall.width(); y < wall.bottom(); y += 5)
        p_.drawLine(QPointF(wall.left(), y + wall.width()), QPointF(wall.right(), y));
    p_.restore();
    p_.setPen(QPen(Qt::black, 1.6));
    p_.drawLine(wall.topRight(), wall.bottomRight());
}

} // namespace kovalt
