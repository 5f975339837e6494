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

/// Pixel positions are clamped to this many pixels either side of the image: far enough outside
/// that clipping draws the same pixels, near enough for the painter's fixed-point arithmetic.
constexpr double kPixelLimit = 1e6;

int pixelCoordinate(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::floor(std::clamp(value, -kPixelLimit, kPixelLimit) + 0.5));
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

QPoint PictureBox::pixelAt(double x, double y) const {
    const QPointF p = toPixel(x, y);
    return QPoint(pixelCoordinate(p.x()), pixelCoordinate(p.y()));
}

void PictureBox::line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
    QPainter& p = drawingPainter(color.value_or(fore_));
    p.drawLine(pixelAt(x1, y1), pixelAt(x2, y2));
    curX_ = x2;
    curY_ = y2;
}

void PictureBox::polyline(std::span<const QPointF> points, std::optional<QColor> color) {
    if (points.empty()) return;
    QPainter& p = drawingPainter(color.value_or(fore_));
    std::vector<QLine> lines;
    lines.reserve(points.size());
    QPoint from = pixelAt(points[0].x(), points[0].y());
    for (size_t i = 1; i < points.size(); ++i) {
        const QPoint to = pixelAt(points[i].x(), points[i].y());
        lines.emplace_back(from, to);
        from = to;
    }
    // The painter draws a batch of lines as it draws each alone, except wide exclusive-or
    // lines, whose common ends it would not invert twice.
    if (drawWidth_ > 1 && mode_ == DrawMode::XorPen)
        for (const QLine& l : lines)
            p.drawLine(l);
    else
        p.drawLines(lines.data(), static_cast<int>(lines.size()));
    curX_ = points.back().x();
    curY_ = points.back().y();
}

void PictureBox::box(double x1, double y1, double x2, double y2, std::optional<QColor> color, bool filled) {
    QPainter& p = drawingPainter(color.value_or(fore_));
    const QRect r = QRect(pixelAt(x1, y1), pixelAt(x2, y2)).normalized();
    if (filled)
        p.fillRect(r, p.pen().color());
    else {
        if (fillSolid_) p.setBrush(fill_);
        p.drawRect(r.adjusted(0, 0, -1, -1)); // the outline runs through both corner points
    }
    curX_ = x2;
    curY_ = y2;
}

void PictureBox::circle(double x, double y, double radius, std::optional<QColor> color,
                        std::optional<double> start, std::optional<double> end, double aspect) {
    QPainter& p = drawingPainter(color.value_or(fore_));
    const QPoint centre = pixelAt(x, y);
    double rx = radius * pixelsPerUnitX(), ry = rx * aspect;
    if (aspect > 1.0) {
        ry = radius * pixelsPerUnitX();
        rx = ry / aspect;
    }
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
    curX_ = x;
    curY_ = y;
}

void PictureBox::pset(double x, double y, std::optional<QColor> color) {
    drawingPainter(color.value_or(fore_)).drawPoint(pixelAt(x, y));
    curX_ = x;
    curY_ = y;
}

void PictureBox::psets(std::span<const QPointF> points, std::optional<QColor> color) {
    if (points.empty()) return;
    QPainter& p = drawingPainter(color.value_or(fore_));
    std::vector<QPoint> pixels;
    pixels.reserve(points.size());
    for (const QPointF& point : points)
        pixels.push_back(pixelAt(point.x(), point.y()));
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
        const QPoint topLeft = pixelAt(curX_, curY_);
        p.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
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
