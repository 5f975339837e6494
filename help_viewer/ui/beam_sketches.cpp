// Sketches of beams under load: the short guide's line load, supports and point load, the sign and
// placing of line loads, the stepped shear-force line, and the worked example.
#include "help_pictures.h"

#include "sketch_kit.h"

namespace kovalt::manovi {

using namespace sketch;

namespace {

// A trapezoidal line load on a beam on A and B: q2 at its left end, q1 at its right end, its
// length ql and its distance d from q1 to the right end of the beam. Returns the beam's axis.
double loadedBeam(QPainter& p, const QRectF& area) {
    const double y = area.top() + area.height() * 0.55;
    const double left = area.left() + 8, right = area.right() - 8;
    const double x2 = left + (right - left) * 0.22, x1 = left + (right - left) * 0.62;
    LineLoad(p, x2, x1, y - 2, area.height() * 0.28, area.height() * 0.16);
    Beam(p, left, right, y);
    Support(p, left + 6, y, "A");
    Support(p, right - 6, y, "B");
    Letter(p, QPointF(x2 - 2, y - area.height() * 0.26), "q2", Qt::AlignRight | Qt::AlignVCenter, kLineLoad);
    Letter(p, QPointF(x1 + 2, y - area.height() * 0.18), "q1", Qt::AlignLeft | Qt::AlignVCenter, kLineLoad);
    MarkPoint(p, QPointF(x1, y - 2));
    Dimension(p, x2, x1, y - area.height() * 0.28 - 6, "ql");
    Dimension(p, x1, right - 6, y + 27, "");
    Letter(p, QPointF(x1 - 2, y + 27), "d", Qt::AlignRight | Qt::AlignVCenter);
    return y;
}

} // namespace

QImage DrawGuideLoads(QSize size) {
    Sketch sketch(size);
    QPainter& p = sketch.painter();
    const double half = size.width() / 2.0, h = size.height();
    Letter(p, QPointF(half / 2, 1), "Streckenlasten", Qt::AlignHCenter | Qt::AlignTop, kInk, 7.5);
    loadedBeam(p, QRectF(0, 12, half - 4, 63));
    // The caption keeps to the left half, broken into lines under the beam.
    p.setFont(LetterFont(6.5));
    kovalt::Sketch(p).textIn(QRectF(2, 80, half - 10, h - 81), "d = Abstand von q1 zum rechten Trägerende",
                             Qt::AlignLeft | Qt::AlignBottom, kMark);
    p.setPen(QPen(kMeasure, 0.5, Qt::DotLine));
    p.drawLine(QPointF(half, 4), QPointF(half, h - 4));
    // Right half: three supports measured from the right end, and a point load. The beam lies low
    // enough for the load's dimension to pass under the heading, and far enough right for "dA".
    Letter(p, QPointF(half + 4, 1), "Lagerungen", Qt::AlignLeft | Qt::AlignTop, kInk, 7.5);
    Letter(p, QPointF(size.width() - 4, 1), "Einzelkräfte", Qt::AlignRight | Qt::AlignTop, kInk, 7.5);
    const double y = 40, left = half + 24, right = size.width() - 8;
    const double xa = left + 6, xb = left + (right - left) * 0.42, xc = left + (right - left) * 0.78;
    const double xf = left + (right - left) * 0.6;
    Beam(p, left, right, y);
    Support(p, xa, y, "A");
    Support(p, xb, y, "B");
    Support(p, xc, y, "C");
    Arrow(p, QPointF(xf, y - 18), QPointF(xf, y - 3));
    Letter(p, QPointF(xf - 2, y - 12), "+F", Qt::AlignRight | Qt::AlignVCenter, kLoad);
    Dimension(p, xf, right, y - 22, "");
    Letter(p, QPointF(xf + 3, y - 12), "d", Qt::AlignLeft | Qt::AlignVCenter);
    const struct {
        double x, at;
        const char* name;
    } spans[3] = {{xc, y + 26, "dC"}, {xb, y + 36, "dB"}, {xa, y + 46, "dA"}};
    for (const auto& span : spans) {
        Dimension(p, span.x, right, span.at, "");
        Letter(p, QPointF(span.x - 7, span.at), span.name, Qt::AlignRight | Qt::AlignVCenter);
    }
    p.setPen(QPen(kMeasure, 0.6, Qt::DashLine));
    p.drawLine(QPointF(right, y - 24), QPointF(right, y + 48));
    return sketch.finish();
}

QImage DrawLineLoadSign(QSize size) {
    Sketch sketch(size);
    loadedBeam(sketch.painter(), QRectF(0, 2, size.width(), size.height() - 10));
    return sketch.finish();
}

QImage DrawLineLoadPlacing(QSize size) {
    Sketch sketch(size);
    QPainter& p = sketch.painter();
    const double half = size.width() / 2.0, h = size.height(), y = h * 0.55;
    // Left: a load drawn as a box between ±q2 and ±q1, and a load ending at the beam's right end.
    Beam(p, 8, half - 10, y);
    Support(p, 14, y, "A");
    Support(p, half - 22, y, "B");
    p.setPen(QPen(kLineLoad, 1));
    p.setBrush(kLoadFill);
    p.drawRect(QRectF(30, y - 24, 46, 20));
    Letter(p, QPointF(53, y - 14), "Last", Qt::AlignCenter, kLineLoad);
    Letter(p, QPointF(28, y - 24), "±q2", Qt::AlignRight | Qt::AlignVCenter, kLineLoad);
    Letter(p, QPointF(78, y - 24), "±q1", Qt::AlignLeft | Qt::AlignVCenter, kLineLoad);
    MarkPoint(p, QPointF(76, y - 4));
    LineLoad(p, half - 70, half - 10, y - 2, 12, 20);
    MarkPoint(p, QPointF(half - 10, y - 2));
    Letter(p, QPointF(half - 12, y - 26), "q1", Qt::AlignRight | Qt::AlignVCenter, kLineLoad);
    // "d=0" stands above the beam's end, clear of B below and of the second beam beside it.
    Letter(p, QPointF(half - 6, y - 4), "d=0", Qt::AlignLeft | Qt::AlignBottom, kMark);
    // Right: a triangular load near A whose q1 end lies 1230 from the right end; its dimension
    // runs below the letter B.
    const double left = half + 20, right = size.width() - 8, x1 = left + (right - left) * 0.35;
    Beam(p, left, right, y);
    Support(p, left + 6, y, "A");
    Support(p, right - 6, y, "B");
    LineLoad(p, left + 8, x1, y - 2, 22, 0);
    MarkPoint(p, QPointF(x1, y - 2));
    Letter(p, QPointF(x1 + 3, y - 8), "q1", Qt::AlignLeft | Qt::AlignVCenter, kLineLoad);
    Dimension(p, x1, right, y + 30, "d=1230");
    return sketch.finish();
}

QImage DrawShearSteps(QSize size) {
    Sketch sketch(size);
    QPainter& p = sketch.painter();
    const double w = size.width(), h = size.height(), axis = h * 0.45, left = 6, right = w - 30;
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(left, axis), QPointF(right, axis));
    // A stepped shear-force line: positive, a step through zero, negative, a step back.
    const QPointF steps[] = {{left, axis},
                             {left, axis - h * 0.22},
                             {left + (right - left) * 0.38, axis - h * 0.22},
                             {left + (right - left) * 0.38, axis + h * 0.18},
                             {left + (right - left) * 0.72, axis + h * 0.18},
                             {left + (right - left) * 0.72, axis - h * 0.1},
                             {right, axis - h * 0.1},
                             {right, axis}};
    p.setPen(QPen(kMark, 1.4));
    p.drawPolyline(steps, 8);
    Letter(p, QPointF(w * 0.55, h - 1), "Vorzeichenwechsel", Qt::AlignHCenter | Qt::AlignBottom);
    Arrow(p, QPointF(w * 0.5, h - 11), steps[2] + QPointF(2, h * 0.23), kInk, 0.8);
    Arrow(p, QPointF(w * 0.62, h - 11), steps[4] + QPointF(-2, -h * 0.16), kInk, 0.8);
    Arrow(p, QPointF(w - 6, axis - 2), QPointF(w - 6, axis - h * 0.4));
    Letter(p, QPointF(w - 9, axis - h * 0.32), "-Fq", Qt::AlignRight | Qt::AlignVCenter, kLoad);
    Arrow(p, QPointF(w - 6, axis + 2), QPointF(w - 6, axis + h * 0.4));
    Letter(p, QPointF(w - 9, axis + h * 0.32), "+Fq", Qt::AlignRight | Qt::AlignVCenter, kLoad);
    return sketch.finish();
}

QImage DrawTriangleExample(QSize size) {
    Sketch sketch(size);
    QPainter& p = sketch.painter();
    const double w = size.width(), h = size.height(), y = h * 0.55, xa = 16, xb = w - 16;
    LineLoad(p, xa, xb, y - 2, 0, h * 0.38);
    Letter(p, QPointF(xb + 2, y - h * 0.4), "q", Qt::AlignLeft | Qt::AlignVCenter, kLineLoad);
    Beam(p, xa - 6, xb + 6, y);
    Support(p, xa, y, "A");
    Support(p, xb, y, "B");
    Dimension(p, xa, xb, h - 4, "l");
    // The x arrow starts left of the letter B.
    Arrow(p, QPointF(xb - 12, y + 16), QPointF(xb - 52, y + 16), kInk, 0.8);
    Letter(p, QPointF(xb - 54, y + 16), "x", Qt::AlignRight | Qt::AlignVCenter);
    return sketch.finish();
}

} // namespace kovalt::manovi
