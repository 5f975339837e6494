// The help pictures drawn with the suite's drawing kit.
#include "sketch_kit.h"

#include "common/ui/look.h"

namespace kovalt::manovi::sketch {

namespace {
// Scale read by every new Sketch. It is 1 unless a SketchResolution is alive, and the newest one
// wins.
double resolution = 1;

QImage canvas(QSize size) {
    const double scale = SketchResolution::current();
    // The image has scale device pixels per sketch pixel: 100 × 50 at a scale of 3 becomes 300 ×
    // 150. RGB32 has no alpha, so the ground fills the picture.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale); // the painter draws in the sketch's own pixels
    return image;
}
} // namespace

// The previous scale is kept so that nested SketchResolution objects restore in reverse order when
// they end.
SketchResolution::SketchResolution(double scale) : outer_(resolution) {
    resolution = scale;
}

SketchResolution::~SketchResolution() {
    resolution = outer_;
}

double SketchResolution::current() {
    return resolution;
}

// image_ is declared before kit_, so the image already exists when the kit is built on it.
Sketch::Sketch(QSize size, QColor ground)
    : image_(canvas(size)), kit_(image_, ground, kovalt::Sketch::Rendering::Smooth) {
    kit_.painter().setFont(LetterFont());
}

// The painter is ended before the image is handed out; nothing may be drawn after finish.
QImage Sketch::finish() {
    kit_.painter().end();
    return image_;
}

QFont LetterFont(double points, bool bold, bool italic) {
    return SuiteFont("Small Fonts", points, bold, italic);
}

void Letter(QPainter& p, QPointF at, const QString& text, Qt::Alignment align, QColor color, double points) {
    p.save();
    p.setFont(LetterFont(points));
    // The kit takes the alignment as an int. save/restore keeps the caller's font.
    kovalt::Sketch(p).text(at, text, static_cast<int>(align), color);
    p.restore();
}

void Arrow(QPainter& p, QPointF from, QPointF to, QColor color, double width) {
    p.save();
    // Every arrow gets a head size of 5; only the colour and the line width vary.
    kovalt::Sketch(p).arrow(from, to, color, 5, width);
    p.restore();
}

// The kit works in whole pixels, so the fractional coordinates are rounded here and in the helpers
// below.
void Beam(QPainter& p, double x1, double x2, double y) {
    kovalt::Sketch(p).beam(qRound(x1), qRound(x2), qRound(y));
}

void Support(QPainter& p, double x, double y, const QString& name) {
    p.save();
    p.setFont(LetterFont());
    // The triangle is passed 2 px below the beam axis.
    kovalt::Sketch(p).support(qRound(x), qRound(y) + 2, name);
    p.restore();
}

void Dimension(QPainter& p, double x1, double x2, double y, const QString& text) {
    p.save();
    p.setFont(LetterFont());
    // The larger x goes first, so x1 and x2 may come in either order.
    kovalt::Sketch(p).dimensionAcross(qRound(qMax(x1, x2)), qRound(qMin(x1, x2)), qRound(y), text, kMeasure);
    p.restore();
}

// The kit's outline and arrows on a light ground, so that a load stands out on a small picture.
void LineLoad(QPainter& p, double x1, double x2, double y, double h1, double h2) {
    p.save();
    // The fill is painted first without a pen, so the kit's outline and arrows land on top of it.
    // The kit takes the end at x2 and its height h2 first.
    const QPointF outline[4] = {{x1, y}, {x1, y - h1}, {x2, y - h2}, {x2, y}};
    p.setPen(Qt::NoPen);
    p.setBrush(kLoadFill);
    p.drawPolygon(outline, 4);
    kovalt::Sketch(p).lineLoad(qRound(x2), qRound(x1), qRound(y), qRound(h2), qRound(h1));
    p.restore();
}

void MarkPoint(QPainter& p, QPointF at) {
    p.save();
    p.setPen(QPen(kMark, 1.2));
    p.setBrush(Qt::NoBrush);
    // A 3 px radius ring, unfilled, so that the marked point stays visible.
    p.drawEllipse(at, 3, 3);
    p.restore();
}

} // namespace kovalt::manovi::sketch
