// Picture box: the drawing primitives, all drawn into the persistent image.
#include "picture_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kovalt {

namespace {

/// Pixel positions are kept within this many pixels either side of the origin: far enough outside
/// every image that a line cut there keeps all its pixels, near enough for the painter's fixed-point
/// arithmetic.
constexpr double kPixelLimit = 1e6;

bool inPixelRange(const QPointF& p) {
    return std::fabs(p.x()) <= kPixelLimit && std::fabs(p.y()) <= kPixelLimit; // false for NaN
}

int pixelCoordinate(double value) {
    return static_cast<int>(std::floor(std::clamp(value, -kPixelLimit, kPixelLimit) + 0.5));
}

QPoint rounded(const QPointF& p) {
    return QPoint(pixelCoordinate(p.x()), pixelCoordinate(p.y()));
}

struct Segment {
    QPointF from, to;
};

QPointF transposed(const QPointF& p) {
    return QPointF(p.y(), p.x());
}

QPointF timesPowerOfTwo(const QPointF& p, int exponent) {
    return QPointF(std::ldexp(p.x(), exponent), std::ldexp(p.y(), exponent));
}

bool within(const QPointF& p, const QPointF& lo, const QPointF& hi) {
    return p.x() >= lo.x() && p.x() <= hi.x() && p.y() >= lo.y() && p.y() <= hi.y();
}

/// The part of the segment a–b within the box lo–hi, for a segment that runs at least as far along
/// x as along y, with all coordinates below 1 in magnitude. The line is dy·x − dx·y = c with c from
/// the exact products of the coordinates, so that a segment between two far points meets the box
/// where the true line does. End points within the box are kept as they are.
std::optional<Segment> cutAlongX(const QPointF& a, const QPointF& b, const QPointF& lo, const QPointF& hi) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    if (dx == 0) return within(a, lo, hi) ? std::optional(Segment{a, a}) : std::nullopt;
    const double w = b.x() * a.y();
    const double c = std::fma(a.x(), b.y(), -w) - std::fma(b.x(), a.y(), -w);
    double first = std::max(lo.x(), std::min(a.x(), b.x()));
    double last = std::min(hi.x(), std::max(a.x(), b.x()));
    if (dy != 0) {
        const double atLo = (c + dx * lo.y()) / dy, atHi = (c + dx * hi.y()) / dy;
        first = std::max(first, std::min(atLo, atHi));
        last = std::min(last, std::max(atLo, atHi));
    } else if (a.y() < lo.y() || a.y() > hi.y()) {
        return std::nullopt;
    }
    if (!(first <= last)) return std::nullopt;
    if (dx < 0) std::swap(first, last);
    const auto onLine = [&](double x) { return QPointF(x, std::clamp((dy * x - c) / dx, lo.y(), hi.y())); };
    return Segment{within(a, lo, hi) ? a : onLine(first), within(b, lo, hi) ? b : onLine(last)};
}

/// The part of the segment a–b within the box lo–hi; none when no part lies in it or a
/// coordinate is not finite.
std::optional<Segment> cutToBox(const QPointF& a, const QPointF& b, const QPointF& lo, const QPointF& hi) {
    const double largest =
        std::max({std::fabs(a.x()), std::fabs(a.y()), std::fabs(b.x()), std::fabs(b.y()), std::fabs(lo.x()),
                  std::fabs(lo.y()), std::fabs(hi.x()), std::fabs(hi.y())});
    if (!std::isfinite(largest)) return std::nullopt;
    // Scaled by a power of two below 1, so that no difference or product overflows.
    int exponent = 0;
    std::frexp(largest, &exponent);
    const QPointF sa = timesPowerOfTwo(a, -exponent), sb = timesPowerOfTwo(b, -exponent);
    const QPointF slo = timesPowerOfTwo(lo, -exponent), shi = timesPowerOfTwo(hi, -exponent);
    std::optional<Segment> cut;
    if (std::fabs(sb.x() - sa.x()) >= std::fabs(sb.y() - sa.y())) {
        cut = cutAlongX(sa, sb, slo, shi);
    } else if ((cut = cutAlongX(transposed(sa), transposed(sb), transposed(slo), transposed(shi)))) {
        cut = Segment{transposed(cut->from), transposed(cut->to)};
    }
    if (!cut) return std::nullopt;
    // End points kept as they were come back unchanged.
    return Segment{within(a, lo, hi) ? a : timesPowerOfTwo(cut->from, exponent),
                   within(b, lo, hi) ? b : timesPowerOfTwo(cut->to, exponent)};
}

} // namespace

QPainter& PictureBox::drawingPainter(const QColor& color) {
    syncImageSize();
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        // A drawing ends at the latest when control returns to the event loop.
        QMetaObject::invokeMethod(
            this, [this] { endDrawing(); }, Qt::QueuedConnection);
        update();
    }
    QPainter& p = *painter_;
    p.setCompositionMode(mode_ == DrawMode::XorPen ? QPainter::RasterOp_SourceXorDestination
                                                   : QPainter::CompositionMode_SourceOver);
    QPen pen(color, drawWidth_ > 1 ? drawWidth_ : 0);
    pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    return p;
}

void PictureBox::endDrawing() const {
    painter_.reset();
}

std::optional<QPoint> PictureBox::pixelAt(double x, double y) const {
    const QPointF p = toPixel(x, y);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return std::nullopt;
    return rounded(p);
}

std::optional<QLineF> PictureBox::pixelLine(const QPointF& from, const QPointF& to) const {
    const QPointF a = toPixel(from.x(), from.y()), b = toPixel(to.x(), to.y());
    if (inPixelRange(a) && inPixelRange(b)) return QLineF(rounded(a), rounded(b));
    // Cut in user units, where the end points are exact, to the range of pixels. An end point that
    // is kept is rounded as above; a cut end stays where the line crosses the edge of the range, so
    // that the painter follows the true line however far both ends lie.
    const QPointF corner1 = toUser(QPointF(-kPixelLimit, -kPixelLimit));
    const QPointF corner2 = toUser(QPointF(kPixelLimit, kPixelLimit));
    const QPointF lo(std::min(corner1.x(), corner2.x()), std::min(corner1.y(), corner2.y()));
    const QPointF hi(std::max(corner1.x(), corner2.x()), std::max(corner1.y(), corner2.y()));
    const std::optional<Segment> cut = cutToBox(from, to, lo, hi);
    if (!cut) return std::nullopt;
    const auto end = [&](const QPointF& user, const QPointF& pixel) -> std::optional<QPointF> {
        if (inPixelRange(pixel)) return QPointF(rounded(pixel));
        const QPointF p = toPixel(user.x(), user.y());
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return std::nullopt;
        return QPointF(std::clamp(p.x(), -kPixelLimit, kPixelLimit),
                       std::clamp(p.y(), -kPixelLimit, kPixelLimit));
    };
    const std::optional<QPointF> cutFrom = end(cut->from, a), cutTo = end(cut->to, b);
    if (!cutFrom || !cutTo) return std::nullopt;
    return QLineF(*cutFrom, *cutTo);
}

void PictureBox::line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
    QPainter& p = drawingPainter(color.value_or(fore_));
    if (const std::optional<QLineF> pixels = pixelLine(QPointF(x1, y1), QPointF(x2, y2))) p.drawLine(*pixels);
    curX_ = x2;
    curY_ = y2;
}

void PictureBox::polyline(std::span<const QPointF> points, std::optional<QColor> color) {
    if (points.empty()) return;
    QPainter& p = drawingPainter(color.value_or(fore_));
    std::vector<QLineF> lines;
    lines.reserve(points.size());
    for (size_t i = 1; i < points.size(); ++i)
        if (const std::optional<QLineF> pixels = pixelLine(points[i - 1], points[i]))
            lines.push_back(*pixels);
    // The painter draws a batch of lines as it draws each alone, except wide exclusive-or
    // lines, whose common ends it would not invert twice.
    if (drawWidth_ > 1 && mode_ == DrawMode::XorPen)
        for (const QLineF& l : lines)
            p.drawLine(l);
    else
        p.drawLines(lines.data(), static_cast<int>(lines.size()));
    curX_ = points.back().x();
    curY_ = points.back().y();
}

void PictureBox::box(double x1, double y1, double x2, double y2, std::optional<QColor> color, bool filled) {
    QPainter& p = drawingPainter(color.value_or(fore_));
    const std::optional<QPoint> corner1 = pixelAt(x1, y1), corner2 = pixelAt(x2, y2);
    if (corner1 && corner2) {
        // Clamped corners cut an upright box as the image would.
        const QRect r = QRect(*corner1, *corner2).normalized();
        if (filled)
            p.fillRect(r, p.pen().color());
        else {
            if (fillSolid_) p.setBrush(fill_);
            p.drawRect(r.adjusted(0, 0, -1, -1)); // the outline runs through both corner points
        }
    }
    curX_ = x2;
    curY_ = y2;
}

void PictureBox::circle(double x, double y, double radius, std::optional<QColor> color,
                        std::optional<double> start, std::optional<double> end, double aspect) {
    QPainter& p = drawingPainter(color.value_or(fore_));
    curX_ = x;
    curY_ = y;
    const std::optional<QPoint> pixel = pixelAt(x, y);
    double rx = radius * pixelsPerUnitX(), ry = rx * aspect;
    if (aspect > 1.0) {
        ry = radius * pixelsPerUnitX();
        rx = ry / aspect;
    }
    if (!pixel || !std::isfinite(rx) || !std::isfinite(ry)) return;
    const QPoint centre = *pixel;
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    if (!start && !end) {
        if (fillSolid_) p.setBrush(fill_);
        p.drawEllipse(bounds);
    } else {
        const double a = std::fabs(start.value_or(0.0)), b = std::fabs(end.value_or(2 * std::numbers::pi));
        double span = b - a;
        if (span <= 0) span += 2 * std::numbers::pi;
        p.drawArc(bounds, qRound(a * 180 / std::numbers::pi * 16),
                  qRound(span * 180 / std::numbers::pi * 16));
        auto radiusTo = [&](double angle) {
            p.drawLine(centre, QPoint(qRound(centre.x() + rx * std::cos(angle)),
                                      qRound(centre.y() - ry * std::sin(angle))));
        };
        if (start && *start < 0) radiusTo(a);
        if (end && *end < 0) radiusTo(b);
    }
}

void PictureBox::pset(double x, double y, std::optional<QColor> color) {
    QPainter& p = drawingPainter(color.value_or(fore_));
    if (const std::optional<QPoint> pixel = pixelAt(x, y)) p.drawPoint(*pixel);
    curX_ = x;
    curY_ = y;
}

void PictureBox::psets(std::span<const QPointF> points, std::optional<QColor> color) {
    if (points.empty()) return;
    QPainter& p = drawingPainter(color.value_or(fore_));
    std::vector<QPoint> pixels;
    pixels.reserve(points.size());
    for (const QPointF& point : points)
        if (const std::optional<QPoint> pixel = pixelAt(point.x(), point.y())) pixels.push_back(*pixel);
    // As for lines: wide exclusive-or points one by one.
    if (drawWidth_ > 1 && mode_ == DrawMode::XorPen)
        for (const QPoint& pixel : pixels)
            p.drawPoint(pixel);
    else
        p.drawPoints(pixels.data(), static_cast<int>(pixels.size()));
    curX_ = points.back().x();
    curY_ = points.back().y();
}

void PictureBox::printText(const QString& text, bool newLine) {
    {
        QPainter& p = drawingPainter(fore_);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setFont(font());
        const QFontMetricsF metrics(font());
        if (const std::optional<QPoint> topLeft = pixelAt(curX_, curY_))
            p.drawText(QPointF(topLeft->x(), topLeft->y() + metrics.ascent()), text);
    }
    if (newLine) {
        curX_ = left_;
        curY_ += textHeight(text);
    } else {
        curX_ += textWidth(text);
    }
}

double PictureBox::textWidth(const QString& text) const {
    return QFontMetricsF(font()).horizontalAdvance(text) / pixelsPerUnitX();
}

double PictureBox::textHeight(const QString&) const {
    return QFontMetricsF(font()).height() / pixelsPerUnitY();
}

} // namespace kovalt
