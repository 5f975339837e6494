// Sketches of the joints: thread, journal, prism guide, pin and rivet; bearing areas in section.
#include "contact_drawing.h"
#include "contact_sketch_bodies.h"

#include <QPainterPath>
#include <cmath>

namespace kovalt::dorna {
namespace {

// The thread in pixels: axis, pitch, major and minor radius of the bolt.
constexpr double kAxis = 105, kPitch = 20, kMajor = 40, kMinor = 20;
constexpr double kFirstCrest = 56;

// Distance of the bolt's flank from the axis at height y: crests on the major radius, roots on
// the minor radius, straight flanks between them.
double flank(double y) {
    const double phase = std::fmod(y - kFirstCrest, kPitch) / kPitch; // 0 at a crest
    const double fromCrest = std::fabs(phase - std::round(phase));    // 0 .. 0.5
    return kMajor - (kMajor - kMinor) * 2 * fromCrest;
}

QPainterPath bolt(double top, double bottom) {
    QPolygonF outline;
    for (double y = top; y <= bottom; y += 1)
        outline << QPointF(kAxis + flank(y), y);
    for (double y = bottom; y >= top; y -= 1)
        outline << QPointF(kAxis - flank(y), y);
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// One half of the nut in section; side +1 right of the axis, -1 left. Its thread fills the bolt's:
// flank on flank, no gap between them.
QPainterPath nutHalf(double top, double bottom, double outer, int side) {
    QPolygonF outline;
    for (double y = top; y <= bottom; y += 1)
        outline << QPointF(kAxis + side * flank(y), y);
    outline << QPointF(kAxis + side * outer, bottom) << QPointF(kAxis + side * outer, top);
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// A shaft seen from the side standing upright.
void uprightShaft(Sketch& s, const QRectF& body) {
    QPainter& p = s.painter();
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(Sketch::steelColour());
    p.drawRect(body);
    p.setBrush(Qt::NoBrush);
    s.centreLine(QPointF(body.center().x(), body.top() - 6), QPointF(body.center().x(), body.bottom() + 6));
}

} // namespace

void DrawThread(Sketch& s, const QStringList& t) {
    const double nutTop = kFirstCrest + 2 * kPitch, nutBottom = nutTop + 3 * kPitch;
    const double boltBottom = kFirstCrest + 7 * kPitch;
    QPainter& p = s.painter();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Sketch::steelColour());
    p.drawPath(bolt(kFirstCrest - 8, boltBottom));
    p.setBrush(Qt::NoBrush);
    s.centreLine(QPointF(kAxis, kFirstCrest - 14), QPointF(kAxis, boltBottom + 6));
    s.hatched(nutHalf(nutTop, nutBottom, 68, 1));
    s.hatched(nutHalf(nutTop, nutBottom, 68, -1));
    s.arrow(QPointF(kAxis, boltBottom + 2), QPointF(kAxis, boltBottom + 28), Sketch::loadColour(), 7, 2);
    s.setFont(8, true);
    s.text(QPointF(kAxis + 6, boltBottom + 22), t.value(0), Qt::AlignLeft | Qt::AlignVCenter,
           Sketch::loadColour());
    s.setFont(8);
    // H1 is narrow: its letter stands beside the dimension.
    DimensionAcross(s, kAxis + kMinor, kAxis + kMajor, nutTop - 10, nutTop, QString());
    s.text(QPointF(kAxis + kMajor + 4, nutTop - 10), t.value(1), Qt::AlignLeft | Qt::AlignVCenter,
           Sketch::dimensionColour());
    const double pitchRadius = (kMajor + kMinor) / 2;
    DimensionAcross(s, kAxis - pitchRadius, kAxis + pitchRadius, nutTop - 28, nutTop, t.value(2));
    DimensionDown(s, kAxis + 84, nutTop, nutBottom, kAxis + 68, t.value(3));
    DimensionDown(s, kAxis - 58, boltBottom - 2 * kPitch, boltBottom - kPitch, kAxis - kMajor, t.value(4));
}

void DrawJournal(Sketch& s, const QStringList& t) {
    const double top = 74, seat = 140, bottom = 192, outer = 35, bore = 20;
    uprightShaft(s, QRectF(105 - outer, top, 2 * outer, seat - top));
    Block(s, QRectF(20, seat, 85 - bore, bottom - seat));
    Block(s, QRectF(105 + bore, seat, 85 - bore, bottom - seat));
    s.centreLine(QPointF(105, seat), QPointF(105, bottom + 6));
    Force(s, QPointF(105, top), 32, t.value(0));
    DimensionAcross(s, 105 - outer, 105 + outer, 106, 106, t.value(1));
    DimensionAcross(s, 105 - bore, 105 + bore, bottom + 16, bottom, t.value(2));
}

void DrawPrismGuide(Sketch& s, const QStringList& t) {
    const double slideTop = 100, railTop = 130, grooveBottom = 150, railBottom = 168;
    QPainterPath rail;
    rail.moveTo(30, railTop);
    rail.lineTo(85, railTop);
    rail.lineTo(85, grooveBottom);
    rail.lineTo(125, grooveBottom);
    rail.lineTo(125, railTop);
    rail.lineTo(180, railTop);
    rail.lineTo(180, railBottom);
    rail.lineTo(30, railBottom);
    rail.closeSubpath();
    s.hatched(rail);
    Block(s, QRectF(55, slideTop, 100, railTop - slideTop));
    Force(s, QPointF(130, slideTop), 44, t.value(0));
    // Low in the groove, so that b1 stands clear of the slide's lower edge.
    DimensionAcross(s, 85, 125, grooveBottom - 3, grooveBottom - 3, t.value(1));
    DimensionAcross(s, 55, 155, slideTop - 10, slideTop, t.value(2));
    // Side view: the slide on its rail over the length l.
    SideView(s, QRectF(40, 206, 130, 14));
    Block(s, QRectF(24, 220, 162, 16));
    DimensionAcross(s, 40, 170, 194, 206, t.value(3));
}

void DrawPinOrRivet(Sketch& s, const QStringList& t) {
    const double upperTop = 108, joint = 132, lowerBottom = 156, pinLeft = 94, pinRight = 116;
    Block(s, QRectF(36, upperTop, 104, joint - upperTop));
    Block(s, QRectF(70, joint, 104, lowerBottom - joint));
    QPainter& p = s.painter();
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(Sketch::steelColour());
    // The shank between its set head above and its closing head below the plates.
    p.drawRect(QRectF(pinLeft, upperTop - 12, pinRight - pinLeft, lowerBottom - upperTop + 24));
    p.drawChord(QRectF(pinLeft - 8, upperTop - 20, pinRight - pinLeft + 16, 16), 0, 180 * 16);
    p.drawChord(QRectF(pinLeft - 8, lowerBottom + 4, pinRight - pinLeft + 16, 16), 180 * 16, 180 * 16);
    p.setBrush(Qt::NoBrush);
    s.centreLine(QPointF(105, upperTop - 24), QPointF(105, lowerBottom + 26));
    s.arrow(QPointF(36, 120), QPointF(8, 120), Sketch::loadColour(), 7, 2);
    s.arrow(QPointF(174, 144), QPointF(202, 144), Sketch::loadColour(), 7, 2);
    s.setFont(8, true);
    s.text(QPointF(16, 114), t.value(0), Qt::AlignHCenter | Qt::AlignBottom, Sketch::loadColour());
    s.text(QPointF(194, 150), t.value(0), Qt::AlignHCenter | Qt::AlignTop, Sketch::loadColour());
    s.setFont(8);
    DimensionAcross(s, pinLeft, pinRight, lowerBottom + 34, lowerBottom + 20, t.value(1));
    DimensionDown(s, 54, joint, lowerBottom, 70, t.value(2));
}

} // namespace kovalt::dorna
