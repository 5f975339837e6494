// The cross-section drawing surface: one look for the icons and the large profile drawings.
#include "profile_canvas.h"

#include "common/ui/look.h"

#include <QtMath>
#include <algorithm>

namespace kovalt::sektrum {
namespace {
// The background colour of every drawing; the constructor fills the whole image with it.
const QColor kPaper(255, 255, 248);
const QColor kSteel(196, 202, 212);
constexpr double kHead = 5; // arrow head [px]
} // namespace

// Closes the ring explicitly, so the outline also has its last edge when it is stroked.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The scale is the smaller of the two fit ratios, and the model is centred in the other direction.
// Example: a 200×150 image with margin 20 and a 10×8 cm model gives scale min(16, 13.75) = 13.75,
// left (200-137.5)/2 = 31.25 and bottom (150+110)/2 = 130.
ProfileCanvas::ProfileCanvas(QImage& image, const QRectF& model, double margin) : p_(&image), model_(model) {
    image.fill(kPaper);
    p_.setRenderHint(QPainter::Antialiasing);
    const double w = image.width() - 2 * margin, h = image.height() - 2 * margin;
    scale_ = std::min(w / model.width(), h / model.height());
    left_ = (image.width() - model.width() * scale_) / 2;
    bottom_ = (image.height() + model.height() * scale_) / 2;
    p_.setFont(SuiteFont("MS Sans Serif", 8, true, true));
}

// The y axis is flipped: the model's smallest y maps to bottom_. In the example above, (0,0) maps
// to (31.25,130) and (10,8) maps to (168.75,20).
QPointF ProfileCanvas::at(double x, double y) const {
    return {left_ + (x - model_.left()) * scale_, bottom_ - (y - model_.top()) * scale_};
}

void ProfileCanvas::section(const QPainterPath& model, double hatchSpacing) {
    QPainterPath path;
    // The path is rebuilt with the odd-even rule whatever rule the model path has, so each inner
    // ring such as a tube's bore is left unfilled.
    path.setFillRule(Qt::OddEvenFill);
    // Curves are flattened in pixels, so that circles stay round.
    const QTransform toPixels(scale_, 0, 0, -scale_, left_ - model_.left() * scale_,
                              bottom_ + model_.top() * scale_);
    for (const QPolygonF& ring : model.toSubpathPolygons(toPixels)) {
        path.addPolygon(ring);
        path.closeSubpath();
    }
    // save and restore keep the clip, the no-pen setting and the steel brush to the fill and
    // hatching only.
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.setBrush(kSteel);
    p_.drawPath(path);
    p_.setClipPath(path);
    p_.setPen(QPen(QColor(70, 70, 90), 0.8));
    const QRectF box = path.boundingRect();
    // d starts at minus the box height so that the 45-degree lines also cover the lower-left
    // corner. A 100×60 px box at spacing 5 gets lines for d from -60 to 95, that is 32 lines.
    for (double d = -box.height(); d < box.width(); d += hatchSpacing)
        p_.drawLine(QPointF(box.left() + d, box.bottom()), QPointF(box.left() + d + box.height(), box.top()));
    p_.restore();
    // The outline is drawn after restore, so it is not clipped and lies over the hatching.
    p_.setPen(QPen(Qt::black, 1.4));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
}

// u is the unit vector from `from` towards the tip; the base lies 5 px back, with half-width
// 0.35·5 = 1.75 px. A zero length returns before the division. The brush is left set to the pen
// colour.
void ProfileCanvas::arrowHead(const QPointF& tip, const QPointF& from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const QPointF base = tip - u * kHead;
    p_.setBrush(p_.pen().color());
    p_.drawPolygon(QPolygonF({tip, base + n * kHead * 0.35, base - n * kHead * 0.35}));
}

void ProfileCanvas::dimensionLine(const QPointF& a, const QPointF& b) {
    p_.setPen(QPen(dimensionColour(), 0.9));
    p_.drawLine(a, b);
    // Both heads point outward, one at each end of the line.
    arrowHead(a, b);
    arrowHead(b, a);
}

// The extension lines run from the model point 3 px past the dimension line, on the side given by
// the sign of offset; the 40×14 label box lies below a line drawn with positive offset and above
// one drawn with negative offset.
void ProfileCanvas::horizontal(double x1, double x2, double y, double offset, const QString& text) {
    const QPointF a = at(x1, y) + QPointF(0, offset), b = at(x2, y) + QPointF(0, offset);
    p_.setPen(QPen(dimensionColour(), 0.5));
    const double over = offset > 0 ? 3 : -3;
    p_.drawLine(at(x1, y), a + QPointF(0, over));
    p_.drawLine(at(x2, y), b + QPointF(0, over));
    dimensionLine(a, b);
    const QPointF mid = (a + b) / 2;
    const QRectF box(mid.x() - 20, offset > 0 ? mid.y() : mid.y() - 14, 40, 14);
    p_.setPen(dimensionColour());
    p_.drawText(box, Qt::AlignHCenter | (offset > 0 ? Qt::AlignTop : Qt::AlignBottom), text);
}

void ProfileCanvas::vertical(double y1, double y2, double x, double offset, const QString& text) {
    const QPointF a = at(x, y1) + QPointF(offset, 0), b = at(x, y2) + QPointF(offset, 0);
    p_.setPen(QPen(dimensionColour(), 0.5));
    const double over = offset > 0 ? 3 : -3;
    p_.drawLine(at(x, y1), a + QPointF(over, 0));
    p_.drawLine(at(x, y2), b + QPointF(over, 0));
    dimensionLine(a, b);
    const QPointF mid = (a + b) / 2;
    // The 30-px label box sits right of the line for positive offset and left of it for negative
    // offset.
    const QRectF box(offset > 0 ? mid.x() + 2 : mid.x() - 32, mid.y() - 7, 30, 14);
    p_.setPen(dimensionColour());
    p_.drawText(box, Qt::AlignVCenter | (offset > 0 ? Qt::AlignLeft : Qt::AlignRight), text);
}

// The arrows come from 10 px outside and point inward, so x1 must be the left edge and x2 the
// right one; the label sits to the right of b.
void ProfileCanvas::thicknessAcross(double x1, double x2, double y, const QString& text) {
    const QPointF a = at(x1, y), b = at(x2, y);
    p_.setPen(QPen(dimensionColour(), 0.9));
    p_.drawLine(a - QPointF(10, 0), a);
    p_.drawLine(b + QPointF(10, 0), b);
    arrowHead(a, a - QPointF(10, 0));
    arrowHead(b, b + QPointF(10, 0));
    p_.setPen(dimensionColour());
    p_.drawText(QRectF(b.x() + 4, b.y() - 14, 30, 14), Qt::AlignLeft | Qt::AlignBottom, text);
}

void ProfileCanvas::thicknessUpDown(double y1, double y2, double x, const QString& text) {
    // Pixel y grows downward, so +10 starts the lower arrow below a; this needs y1 < y2.
    const QPointF a = at(x, y1), b = at(x, y2); // a below b
    p_.setPen(QPen(dimensionColour(), 0.9));
    p_.drawLine(a + QPointF(0, 10), a);
    p_.drawLine(b - QPointF(0, 10), b);
    arrowHead(a, a + QPointF(0, 10));
    arrowHead(b, b - QPointF(0, 10));
    p_.setPen(dimensionColour());
    p_.drawText(QRectF(b.x() + 3, b.y() - 16, 30, 14), Qt::AlignLeft | Qt::AlignBottom, text);
}

void ProfileCanvas::axes(double cx, double cy, double reach) {
    const QPointF c = at(cx, cy);
    // model_.left()/top() hold the smallest model x and y, so the axes span the whole model box
    // plus reach pixels at each end.
    const QPointF left = at(model_.left(), cy) - QPointF(reach, 0);
    const QPointF right = at(model_.right(), cy) + QPointF(reach, 0);
    const QPointF bottom = at(cx, model_.top()) + QPointF(0, reach);
    const QPointF top = at(cx, model_.bottom()) - QPointF(0, reach);
    QPen pen(axisColour(), 0.9, Qt::DashDotLine);
    p_.setPen(pen);
    p_.drawLine(left, right);
    p_.drawLine(bottom, top);
    p_.setPen(axisColour());
    p_.drawText(QRectF(right.x() - 10, right.y() - 15, 12, 12), Qt::AlignCenter, "x");
    p_.drawText(QRectF(top.x() + 2, top.y() - 2, 12, 12), Qt::AlignCenter, "y");
    p_.setBrush(axisColour());
    // The centroid is marked by a dot of radius 2 px in the axis colour.
    p_.drawEllipse(c, 2, 2);
}

void ProfileCanvas::letter(double x, double y, const QString& text, QPointF pixelOffset,
                           const QColor& colour) {
    const QPointF c = at(x, y) + pixelOffset;
    // The default QColor is invalid, which selects the dimension colour.
    p_.setPen(colour.isValid() ? colour : dimensionColour());
    p_.drawText(QRectF(c.x() - 20, c.y() - 7, 40, 14), Qt::AlignCenter, text);
}

} // namespace kovalt::sektrum
