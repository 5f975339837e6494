// The drawing style of the help pictures.
#include "sketch_kit.h"

#include "common/ui/look.h"

#include <QPainterPath>
#include <QtMath>

namespace kovalt::manovi::sketch {

Sketch::Sketch(QSize size, QColor ground) : image_(size, QImage::Format_RGB32) {
    image_.fill(ground);
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setFont(LetterFont());
}

QImage Sketch::finish() {
    painter_.end();
    return image_;
}

QFont LetterFont(double points, bool bold, bool italic) {
    return SuiteFont("Small Fonts", points, bold, italic);
}

void Letter(QPainter& p, QPointF at, const QString& text, Qt::Alignment align, QColor color, double points) {
    p.save();
    p.setFont(LetterFont(points));
    p.setPen(color);
    const QFontMetricsF metrics(p.font());
    const QSizeF size(metrics.horizontalAdvance(text) + 2, metrics.height());
    QRectF box(at, size);
    if (align & Qt::AlignHCenter) box.moveLeft(at.x() - size.width() / 2);
    if (align & Qt::AlignRight) box.moveRight(at.x());
    if (align & Qt::AlignVCenter) box.moveTop(at.y() - size.height() / 2);
    if (align & Qt::AlignBottom) box.moveBottom(at.y());
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void Arrow(QPainter& p, QPointF from, QPointF to, QColor color, double width) {
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const double angle = qAtan2(to.y() - from.y(), to.x() - from.x());
    const double head = 5, spread = 0.45;
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to - QPointF(head * qCos(angle - spread), head * qSin(angle - spread)));
    tip.lineTo(to - QPointF(head * qCos(angle + spread), head * qSin(angle + spread)));
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(tip);
    p.restore();
}

void Beam(QPainter& p, double x1, double x2, double y) {
    p.save();
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(x1, y - 2, x2 - x1, 4));
    p.restore();
}

void Support(QPainter& p, double x, double y, const QString& name) {
    p.save();
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    const double top = y + 2;
    const QPointF triangle[3] = {{x, top}, {x - 5, top + 8}, {x + 5, top + 8}};
    p.drawPolygon(triangle, 3);
    p.drawLine(QPointF(x - 7, top + 8), QPointF(x + 7, top + 8));
    for (double h = x - 6; h < x + 7; h += 3)
        p.drawLine(QPointF(h, top + 8), QPointF(h - 2, top + 10));
    p.restore();
    if (!name.isEmpty()) Letter(p, QPointF(x, top + 11), name, Qt::AlignHCenter | Qt::AlignTop);
}

void Dimension(QPainter& p, double x1, double x2, double y, const QString& text) {
    p.save();
    p.setPen(QPen(kMeasure, 0.8));
    p.drawLine(QPointF(x1, y - 3), QPointF(x1, y + 3));
    p.drawLine(QPointF(x2, y - 3), QPointF(x2, y + 3));
    p.restore();
    Arrow(p, QPointF((x1 + x2) / 2, y), QPointF(x1, y), kMeasure, 0.8);
    Arrow(p, QPointF((x1 + x2) / 2, y), QPointF(x2, y), kMeasure, 0.8);
    if (!text.isEmpty()) Letter(p, QPointF((x1 + x2) / 2, y - 1), text, Qt::AlignHCenter | Qt::AlignBottom);
}

void LineLoad(QPainter& p, double x1, double x2, double y, double h1, double h2) {
    p.save();
    const QPointF outline[4] = {{x1, y}, {x1, y - h1}, {x2, y - h2}, {x2, y}};
    p.setPen(QPen(kLoad, 1));
    p.setBrush(kLoadFill);
    p.drawPolygon(outline, 4);
    p.restore();
    const int arrows = qMax(2, static_cast<int>((x2 - x1) / 9));
    for (int i = 0; i <= arrows; ++i) {
        const double x = x1 + (x2 - x1) * i / arrows;
        const double h = h1 + (h2 - h1) * i / arrows;
        if (h > 4) Arrow(p, QPointF(x, y - h), QPointF(x, y), kLoad, 0.8);
    }
}

void MarkPoint(QPainter& p, QPointF at) {
    p.save();
    p.setPen(QPen(kMark, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, 3, 3);
    p.restore();
}

} // namespace kovalt::manovi::sketch
