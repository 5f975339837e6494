// Picture box: the drawing primitives, all drawn into the persistent image.
#include "picture_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace kovalt {

// A painter on the picture's image with the picture's pen, draw mode and font.
class PicturePainter : public QPainter {
  public:
    PicturePainter(PictureBox& box, const QColor& color) : QPainter(&box.syncedImage()), box_(box) {
        setRenderHint(QPainter::Antialiasing, false);
        if (box.mode_ == PictureBox::DrawMode::XorPen)
            setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(color, box.drawWidth_ > 1 ? box.drawWidth_ : 0);
        pen.setCapStyle(box.drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
        setPen(pen);
        setFont(box.font());
    }
    ~PicturePainter() { box_.update(); }
    QPoint at(double x, double y) const {
        const QPointF p = box_.toPixel(x, y);
        return QPoint(static_cast<int>(std::floor(p.x() + 0.5)), static_cast<int>(std::floor(p.y() + 0.5)));
    }

  private:
    PictureBox& box_;
};

void PictureBox::line(double x1, double y1, double x2, double y2, std::optional<QColor> color) {
    PicturePainter p(*this, color.value_or(fore_));
    p.drawLine(p.at(x1, y1), p.at(x2, y2));
    curX_ = x2, curY_ = y2;
}

void PictureBox::box(double x1, double y1, double x2, double y2, std::optional<QColor> color, bool filled) {
    PicturePainter p(*this, color.value_or(fore_));
    const QRect r = QRect(p.at(x1, y1), p.at(x2, y2)).normalized();
    if (filled)
        p.fillRect(r, p.pen().color());
    else {
        if (fillSolid_) p.setBrush(fill_);
        p.drawRect(r.adjusted(0, 0, -1, -1)); // the outline runs through both corner points
    }
    curX_ = x2, curY_ = y2;
}

void PictureBox::circle(double x, double y, double radius, std::optional<QColor> color,
                        std::optional<double> start, std::optional<double> end, double aspect) {
    PicturePainter p(*this, color.value_or(fore_));
    const QPoint centre = p.at(x, y);
    double rx = radius * pixelsPerUnitX(), ry = rx * aspect;
    if (aspect > 1.0) ry = radius * pixelsPerUnitX(), rx = ry / aspect;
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
    curX_ = x, curY_ = y;
}

void PictureBox::pset(double x, double y, std::optional<QColor> color) {
    PicturePainter p(*this, color.value_or(fore_));
    p.drawPoint(p.at(x, y));
    curX_ = x, curY_ = y;
}

void PictureBox::printText(const QString& text, bool newLine) {
    {
        PicturePainter p(*this, fore_);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QFontMetricsF metrics(font());
        const QPoint topLeft = p.at(curX_, curY_);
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
