// The drawing kit of the suite's pictures.
#include "sketch.h"

#include "look.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <numbers>

namespace kovalt {

// Keeps its own painter on the image in own_ and points p_ at it; the painter ends when the Sketch
// is destroyed. Pixel sets hinting, the small face and the pen, then returns; Smooth turns on both
// smoothing hints and sets the window face at 8 points.
Sketch::Sketch(QImage& image, const QColor& background, Rendering rendering) {
    own_.emplace(&image);
    p_ = &*own_;
    // The whole image is cleared before anything is drawn, so no earlier content shows through.
    p_->fillRect(image.rect(), background);
    if (rendering == Rendering::Pixel) {
        p_->setRenderHint(QPainter::Antialiasing, false);
        p_->setFont(SuiteFont("Small Fonts", 6.75));
        p_->setPen(QBColor(0));
        return;
    }
    p_->setRenderHint(QPainter::Antialiasing);
    p_->setRenderHint(QPainter::TextAntialiasing);
    setFont(8);
}

// Borrows the caller's painter: own_ stays empty, and no pen, font or hint is changed.
Sketch::Sketch(QPainter& painter) : p_(&painter) {}

QImage Sketch::Canvas(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QBColor(15));
    return image;
}

// Goes through p_, so it works the same for an owned or a borrowed painter.
void Sketch::setFont(double points, bool bold, bool italic) {
    QFont font = SuiteFont("MS Sans Serif", points, bold, italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    p_->setFont(font);
}

// A 1000 px square centred on the point serves as the layout box, and each alignment flag moves
// its edge onto the point. For example, at (100, 50) with AlignRight|AlignVCenter the box runs
// from x −400 to 100, so the text ends at x 100, centred on y 50.
void Sketch::text(const QPointF& at, const QString& text, int align, const QColor& colour) {
    const QRectF big(at.x() - 500, at.y() - 500, 1000, 1000);
    QRectF box = big;
    if (align & Qt::AlignLeft) box.setLeft(at.x());
    if (align & Qt::AlignRight) box.setRight(at.x());
    if (align & Qt::AlignTop) box.setTop(at.y());
    if (align & Qt::AlignBottom) box.setBottom(at.y());
    p_->setPen(colour);
    p_->drawText(box, align, text);
}

void Sketch::textIn(const QRectF& box, const QString& text, int align, const QColor& colour) {
    p_->setPen(colour);
    p_->drawText(box, align | Qt::TextWordWrap, text);
}

void Sketch::arrow(const QPointF& from, const QPointF& to, const QColor& colour, double head, double width) {
    // The shaft stops head px short of the tip so that its round cap cannot poke past the point.
    // For example, from (0,0) to (10,0) with head 6 the shaft ends at (4,0) and the tip corners
    // lie near (4.6, ±2.6), 0.45 rad either side of the shaft.
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF back(to.x() - head * std::cos(angle), to.y() - head * std::sin(angle));
    p_->setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p_->drawLine(from, back);
    const double spread = 0.45;
    QPolygonF tip;
    tip << to << QPointF(to.x() - head * std::cos(angle - spread), to.y() - head * std::sin(angle - spread))
        << QPointF(to.x() - head * std::cos(angle + spread), to.y() - head * std::sin(angle + spread));
    p_->setPen(Qt::NoPen);
    p_->setBrush(colour);
    p_->drawPolygon(tip);
    // Clears the brush so that later shapes drawn with this painter are not filled.
    p_->setBrush(Qt::NoBrush);
}

// Two arrows run outward from the midpoint. A line counts as vertical when its y extent is larger;
// its label then stands 4 px left or right of the midpoint. On a horizontal line, labelLeft puts
// the label 2 px below instead of above.
void Sketch::dimension(const QPointF& a, const QPointF& b, const QString& label, bool labelLeft) {
    const QColor colour = dimensionColour();
    const QPointF mid = (a + b) / 2;
    arrow(mid, a, colour, 5, 1);
    arrow(mid, b, colour, 5, 1);
    const bool vertical = std::fabs(b.x() - a.x()) < std::fabs(b.y() - a.y());
    if (vertical)
        text(mid + QPointF(labelLeft ? -4 : 4, 0), label,
             (labelLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, colour);
    else
        text(mid + QPointF(0, labelLeft ? 2 : -2), label,
             Qt::AlignHCenter | (labelLeft ? Qt::AlignTop : Qt::AlignBottom), colour);
}

void Sketch::torque(const QPointF& centre, double rx, double ry, double startDegrees, double spanDegrees,
                    const QString& label, const QColor& colour) {
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    p_->setPen(QPen(colour, 1.6));
    // Qt measures arcs in sixteenths of a degree.
    p_->drawArc(bounds, qRound(startDegrees * 16), qRound(spanDegrees * 16));
    // Subtracting the sine term makes angles run counter-clockwise on screen, where y grows
    // downward, so points match the arc drawn by drawArc.
    const auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return QPointF(centre.x() + rx * std::cos(a), centre.y() - ry * std::sin(a));
    };
    const double end = startDegrees + spanDegrees;
    // The head's shaft starts 12 degrees back along the span, so the head follows the direction of
    // turning for either sign.
    const double step = spanDegrees > 0 ? 12 : -12;
    arrow(at(end - step), at(end), colour, 7, 1.6);
    const double middle = (startDegrees + end) / 2 * std::numbers::pi / 180;
    // The label sits 9 px outside the ellipse at the arc's middle angle.
    const QPointF outside(centre.x() + (rx + 9) * std::cos(middle), centre.y() - (ry + 9) * std::sin(middle));
    text(outside, label, Qt::AlignCenter, colour);
}

void Sketch::centreLine(const QPointF& a, const QPointF& b) {
    QPen pen(QColor(80, 80, 80), 0.8, Qt::DashDotLine);
    p_->setPen(pen);
    p_->drawLine(a, b);
}

// The clip path lives only between save and restore. Each hatch line rises r.height over r.height,
// which is 45 degrees, and starting r.height left of the box covers the lower left corner. After
// the restore, the black outline pen and the empty brush stay set on the painter.
void Sketch::hatched(const QPainterPath& outline, double spacing) {
    p_->save();
    p_->setPen(Qt::NoPen);
    p_->setBrush(steelColour());
    p_->drawPath(outline);
    p_->setClipPath(outline);
    p_->setPen(QPen(QColor(70, 70, 90), 0.8));
    const QRectF r = outline.boundingRect();
    for (double x = r.left() - r.height(); x < r.right(); x += spacing)
        p_->drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p_->restore();
    p_->setPen(QPen(Qt::black, 1.3));
    p_->setBrush(Qt::NoBrush);
    p_->drawPath(outline);
}

// The same 45 degree hatch at a 5 px step, clipped to the wall; only the right face is drawn as a
// heavy line.
void Sketch::clamping(const QRectF& wall) {
    p_->save();
    p_->setClipRect(wall);
    p_->setPen(QPen(QColor(60, 60, 60), 0.8));
    for (double y = wall.top() - wall.width(); y < wall.bottom(); y += 5)
        p_->drawLine(QPointF(wall.left(), y + wall.width()), QPointF(wall.right(), y));
    p_->restore();
    p_->setPen(QPen(Qt::black, 1.6));
    p_->drawLine(wall.topRight(), wall.bottomRight());
}

void Sketch::textAt(int x, int y, const QString& text, const QColor& colour) {
    p_->save();
    p_->setPen(colour);
    // drawText at a point places the baseline there, so adding the ascent makes y the top of the
    // text.
    p_->drawText(QPoint(x, y + QFontMetrics(p_->font()).ascent()), text);
    p_->restore();
}

// The head is 6 px long and 6 px wide across the unit normal n. When tip and from coincide there
// is no direction, and nothing is drawn.
void Sketch::head(QPointF tip, QPointF from, const QColor& colour) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0) return;
    const QPointF u = d / length, n(-u.y(), u.x());
    const QPointF base = tip - u * 6;
    p_->save();
    p_->setPen(colour);
    p_->setBrush(colour);
    p_->drawPolygon(QPolygonF({tip, base + n * 3, base - n * 3}));
    p_->restore();
}

void Sketch::pointer(QPoint tail, QPoint tip, const QColor& colour) {
    p_->save();
    p_->setPen(colour);
    p_->drawLine(tail, tip);
    head(tip, tail, colour);
    p_->restore();
}

// The end marks are 6 px tall. An Above label is centred with its baseline 2 px over the line. A
// Left label ends 2 px before xLeft, lowered by half its ascent.
void Sketch::dimensionAcross(int xRight, int xLeft, int y, const QString& label, const QColor& colour,
                             LabelAt at) {
    p_->save();
    p_->setPen(colour);
    p_->drawLine(xRight, y - 3, xRight, y + 3);
    p_->drawLine(xLeft, y - 3, xLeft, y + 3);
    p_->drawLine(xLeft, y, xRight, y);
    head(QPointF(xLeft, y), QPointF(xRight, y), colour);
    head(QPointF(xRight, y), QPointF(xLeft, y), colour);
    const QFontMetrics metrics(p_->font());
    const int w = metrics.horizontalAdvance(label);
    if (at == LabelAt::Above)
        p_->drawText(QPoint((xLeft + xRight - w) / 2, y - 2), label);
    else
        p_->drawText(QPoint(xLeft - w - 2, y + metrics.ascent() / 2), label);
    p_->restore();
}

void Sketch::beam(int x1, int x2, int y) {
    p_->save();
    p_->setPen(QBColor(0));
    // Three one-pixel lines, y−1 to y+1, give the 3 px bar.
    for (int dy = -1; dy <= 1; ++dy)
        p_->drawLine(x1, y + dy, x2, y + dy);
    p_->restore();
}

void Sketch::support(int x, int y, const QString& letter) {
    p_->save();
    p_->setPen(QBColor(12));
    p_->drawLine(x, y, x - 5, y + 9);
    p_->drawLine(x, y, x + 5, y + 9);
    p_->drawLine(x - 5, y + 9, x + 5, y + 9);
    if (!letter.isEmpty()) {
        const QFontMetrics metrics(p_->font());
        const int w = metrics.horizontalAdvance(letter);
        // The letter's box starts 10 px below the apex, just under the 9 px triangle, and is 2 px
        // wider than the letter.
        p_->drawText(QRect(x - w / 2 - 1, y + 10, w + 2, metrics.height()), Qt::AlignCenter, letter);
    }
    p_->restore();
}

void Sketch::wall(const QRect& wall) {
    p_->save();
    p_->setPen(QBColor(4));
    // The clip shrinks by one pixel so that the hatch leaves the outline free. The loop runs on to
    // bottom+width so the rising lines also fill the lower corner.
    p_->setClipRect(wall.adjusted(1, 1, -1, -1));
    for (int y = wall.top(); y < wall.bottom() + wall.width(); y += 6)
        p_->drawLine(wall.left(), y + wall.width() / 2, wall.right(), y - wall.width() / 2);
    p_->setClipping(false);
    p_->setPen(QBColor(0));
    p_->setBrush(Qt::NoBrush);
    // drawRect on a QRect covers one pixel more than the rect, hence the −1 adjustment.
    p_->drawRect(wall.adjusted(0, 0, -1, -1));
    p_->restore();
}

void Sketch::lineLoad(int xRight, int xLeft, int yBase, int heightRight, int heightLeft) {
    p_->save();
    p_->setPen(QBColor(1));
    const QPoint right(xRight, yBase - heightRight), left(xLeft, yBase - heightLeft);
    p_->drawLine(xRight, yBase, right.x(), right.y());
    p_->drawLine(right, left);
    p_->drawLine(xLeft, yBase, left.x(), left.y());
    // A few arrows inside a load wide enough for them show that it presses on the beam.
    for (int i = 1; i < 4 && xRight - xLeft >= 48; ++i) {
        const int x = xLeft + (xRight - xLeft) * i / 4;
        const int h = heightLeft + (heightRight - heightLeft) * i / 4;
        if (h > 6) pointer(QPoint(x, yBase - h + 1), QPoint(x, yBase - 2), QBColor(1));
    }
    p_->restore();
}

void Sketch::rightEndLine(int x, int top, int bottom) {
    p_->save();
    // Pen width 0 is a cosmetic one-pixel line at any scale.
    p_->setPen(QPen(QBColor(8), 0, Qt::DashLine));
    p_->drawLine(x, top, x, bottom);
    p_->restore();
}

} // namespace kovalt
