// Load-case sketches: a bar pulled or pushed, a beam bent by two moments, a shaft twisted; loads in
// red, the bar hatched as in the profile drawings.
#include "stress_sketches.h"

#include "common/ui/look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace kovalt::sektrum {
namespace {

// Red for every load: arrows, moment arcs and torsion rings.
const QColor kLoad(200, 0, 0);
const QColor kSteel(196, 202, 212);

void arrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kLoad, 2));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // u is the unit direction of the arrow and n is perpendicular to it. They place the head's two
    // back corners.
    const QPointF u = d / len, n(-u.y(), u.x());
    p.setBrush(kLoad);
    p.setPen(Qt::NoPen);
    // The head is a filled triangle with its point on to, 7 px long and 7 px wide.
    p.drawPolygon(QPolygonF({to, to - u * 7 + n * 3.5, to - u * 7 - n * 3.5}));
}

void bar(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QBrush(kSteel));
    p.drawRect(r);
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(QColor(70, 70, 90), 0.7));
    // The hatch lines rise at 45° and are 5 px apart. They start one bar height left of the bar so
    // the lower-left corner is covered, and the clip cuts off whatever runs outside the bar.
    for (double x = r.left() - r.height(); x < r.right(); x += 5)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

// A moment arrow as an arc around (cx, cy), turning one way or the other.
void moment(QPainter& p, QPointF c, double r, bool clockwise) {
    p.setPen(QPen(kLoad, 1.8));
    p.setBrush(Qt::NoBrush);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc starts at 120° and sweeps 240° either way.
    p.drawArc(box, 120 * 16, (clockwise ? -240 : 240) * 16);
    // The end angle is 120 ∓ 240: -120° for clockwise and 360° for counter-clockwise. The
    // arrowhead sits there.
    const double end = qDegreesToRadians(clockwise ? 120.0 - 240 : 120.0 + 240);
    // The screen's y axis points down, so the sine is subtracted.
    const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    const QPointF tangent =
        clockwise ? QPointF(std::sin(end), std::cos(end)) : QPointF(-std::sin(end), -std::cos(end));
    p.setBrush(kLoad);
    p.setPen(Qt::NoPen);
    const QPointF n(-tangent.y(), tangent.x());
    // Triangle with its point 6 px ahead along the tangent and its base 7 px wide across it,
    // centred on the arc's end.
    p.drawPolygon(QPolygonF({tip + tangent * 6, tip - n * 3.5, tip + n * 3.5}));
}

QString formula(LoadSketch c) {
    switch (c) {
    case LoadSketch::Tension:
        return QString::fromUtf8("σz = F / A");
    case LoadSketch::Compression:
        return QString::fromUtf8("σd = F / A");
    case LoadSketch::Bending:
        return QString::fromUtf8("σb = Mb / W");
    case LoadSketch::Torsion:
        return QString::fromUtf8("τt = Mt / Wt");
    }
    // A value outside the four enumerators gets no formula.
    return {};
}

void sketch(QPainter& p, LoadSketch c, const QRectF& area) {
    const double cy = area.center().y(), w = area.width();
    // The bar fills the middle half of the area's width, 14 px high, centred vertically.
    const QRectF body(area.left() + w * 0.25, cy - 7, w * 0.5, 14);
    bar(p, body);
    switch (c) {
    case LoadSketch::Tension:
        // Tension arrows run from the bar's ends outward to 3 px inside the area's edges.
        // Compression reverses both arrows.
        arrow(p, QPointF(body.left(), cy), QPointF(area.left() + 3, cy));
        arrow(p, QPointF(body.right(), cy), QPointF(area.right() - 3, cy));
        break;
    case LoadSketch::Compression:
        arrow(p, QPointF(area.left() + 3, cy), QPointF(body.left(), cy));
        arrow(p, QPointF(area.right() - 3, cy), QPointF(body.right(), cy));
        break;
    case LoadSketch::Bending:
        // The two moments turn opposite ways and sit 4 px beyond the bar's ends, overlapping them
        // with their 11 px radius.
        moment(p, QPointF(body.left() - 4, cy), 11, false);
        moment(p, QPointF(body.right() + 4, cy), 11, true);
        break;
    case LoadSketch::Torsion:
        p.setPen(QPen(kLoad, 1.8));
        p.setBrush(Qt::NoBrush);
        // Narrow rings around the two ends stand for the twist. The short arrows run along the top
        // of the left ring and the bottom of the right ring, so the two turn opposite ways.
        p.drawEllipse(QPointF(body.left() - 6, cy), 5, 13);
        p.drawEllipse(QPointF(body.right() + 6, cy), 5, 13);
        arrow(p, QPointF(body.left() - 6, cy - 13), QPointF(body.left() - 1, cy - 12));
        arrow(p, QPointF(body.right() + 6, cy + 13), QPointF(body.right() + 1, cy + 12));
        break;
    }
}

} // namespace

QImage LoadCaseSketch(LoadSketch sketchCase, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The bottom 18 px hold the formula; the sketch gets the rest.
    const double formulaHeight = 18;
    sketch(p, sketchCase, QRectF(0, 0, size.width(), size.height() - formulaHeight));
    p.setPen(QColor(0, 0, 128));
    p.setFont(SuiteFont("Times New Roman", 10, true, true));
    p.drawText(QRectF(0, size.height() - formulaHeight, size.width(), formulaHeight), Qt::AlignCenter,
               formula(sketchCase));
    return image;
}

QImage InfoHeadingPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient shade(0, 0, size.width(), 0);
    shade.setColorAt(0, QColor(0, 0, 128));
    shade.setColorAt(1, QColor(90, 120, 200));
    p.fillRect(image.rect(), shade);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(SuiteFont("Times New Roman", 16, true, true));
    // The heading is drawn twice: first dark and shifted 2 px right and down as a shadow, then
    // white on top.
    p.setPen(QColor(0, 0, 40));
    p.drawText(image.rect().translated(2, 2), Qt::AlignCenter, "Profile - Spannungen");
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, "Profile - Spannungen");
    return image;
}

QImage LoadCasesPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const char* names[] = {"Zug", "Druck", "Biegung", "Torsion"};
    const LoadSketch cases[] = {LoadSketch::Tension, LoadSketch::Compression, LoadSketch::Bending,
                                LoadSketch::Torsion};
    // Each case gets a quarter of the width. For a width of 400: columns of 100 px, sketches 96 px
    // wide starting 2 px into their column.
    const int w = size.width() / 4, headingHeight = 18;
    for (int i = 0; i < 4; ++i) {
        p.setFont(SuiteFont("MS Sans Serif", 9, true));
        p.setPen(Qt::black);
        p.drawText(QRect(i * w, 0, w, headingHeight), Qt::AlignCenter, names[i]);
        p.drawImage(i * w + 2, headingHeight,
                    LoadCaseSketch(cases[i], QSize(w - 4, size.height() - headingHeight - 2)));
        // Separators are drawn only between columns, not before the first one.
        if (i > 0) {
            p.setPen(QPen(QColor(160, 160, 160), 1));
            p.drawLine(i * w, 2, i * w, size.height() - 2);
        }
    }
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one pixel on the right and bottom so the border's last row and
    // column fall inside the image.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

} // namespace kovalt::sektrum
