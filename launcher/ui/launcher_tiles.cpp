// Launcher tiles: a sketch of what the program computes above its name; the two small tiles
// carry a sign beside their word.
#include "launcher_tiles.h"
#include "common/ui/sketch.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace kovalt::launcher {
namespace {

// The frame is a vertical gradient from near white at the top to grey-blue at the bottom, with a
// 3-pixel border. The border rectangle is inset by 1.5 so that the whole pen width stays inside
// the image.
void frame(Sketch& s, QSize size) {
    QPainter& p = s.painter();
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(250, 250, 255));
    shade.setColorAt(1, QColor(206, 214, 232));
    p.fillRect(QRect(QPoint(0, 0), size), shade);
    p.setPen(QPen(QColor(255, 200, 0), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
}

// The support is a triangle with its apex at (x, y) and a 14-wide base 11 below it.
void support(Sketch& s, double x, double y) {
    QPolygonF triangle;
    triangle << QPointF(x, y) << QPointF(x - 7, y + 11) << QPointF(x + 7, y + 11);
    s.painter().setPen(QPen(Qt::black, 1.2));
    s.painter().setBrush(QColor(90, 90, 90));
    s.painter().drawPolygon(triangle);
}

// The beam is a 10-high bar centred on y, from y - 5 to y + 5.
void beam(Sketch& s, double x0, double x1, double y) {
    s.painter().setPen(QPen(Qt::black, 1.2));
    s.painter().setBrush(Sketch::steelColour());
    s.painter().drawRect(QRectF(x0, y - 5, x1 - x0, 10));
}

// The beam's underside is at 62 + 5 = 67, where the support apexes sit. The three supports make
// two spans, 40–131 and 131–222.
void uniaxialSketch(Sketch& s) {
    beam(s, 30, 232, 62);
    for (double x : {40.0, 131.0, 222.0})
        support(s, x, 67);
    s.arrow(QPointF(80, 22), QPointF(80, 56), Sketch::loadColour(), 7, 2);
    s.painter().setPen(QPen(Sketch::loadColour(), 1)); // a line load over the right span
    // A rectangle of zero height draws as a single horizontal line at y 40, from 140 to 210.
    s.painter().drawRect(QRectF(140, 40, 70, 0));
    // Seven load arrows at x = 142, 152, ..., 202; 212 fails the < 212 test.
    for (double x = 142; x < 212; x += 10)
        s.arrow(QPointF(x, 40), QPointF(x, 56), Sketch::loadColour(), 4, 1);
    QPainterPath curve; // the moment line beneath
    curve.moveTo(40, 92);
    curve.quadTo(80, 122, 131, 84);
    curve.quadTo(180, 120, 222, 92);
    s.painter().setPen(QPen(Sketch::dimensionColour(), 1.2));
    s.painter().setBrush(Qt::NoBrush);
    s.painter().drawPath(curve);
    s.painter().drawLine(QPointF(40, 92), QPointF(222, 92));
}

// Three hatched sections side by side: an I-profile, a tube and an angle, with the stress formula
// under the tube.
void sectionsSketch(Sketch& s) {
    QPainterPath iBeam;
    iBeam.addPolygon(QPolygonF({QPointF(20, 20), QPointF(74, 20), QPointF(74, 30), QPointF(52, 30),
                                QPointF(52, 84), QPointF(74, 84), QPointF(74, 94), QPointF(20, 94),
                                QPointF(20, 84), QPointF(42, 84), QPointF(42, 30), QPointF(20, 30)}));
    iBeam.closeSubpath();
    s.hatched(iBeam, 4);
    QPainterPath tube;
    // Both circles go into one path. A QPainterPath fills odd-even by default, so the inner circle
    // stays a hole and the tube is drawn as a ring.
    tube.addEllipse(QPointF(128, 57), 32, 32);
    tube.addEllipse(QPointF(128, 57), 20, 20);
    s.hatched(tube, 4);
    QPainterPath angle;
    angle.addPolygon(QPolygonF({QPointF(182, 20), QPointF(194, 20), QPointF(194, 82), QPointF(242, 82),
                                QPointF(242, 94), QPointF(182, 94)}));
    angle.closeSubpath();
    s.hatched(angle, 4);
    s.text(QPointF(128, 106), QString::fromUtf8("σ = F / A"), Qt::AlignCenter, Sketch::dimensionColour());
}

// The top face, the front face and the end face are drawn in separate grey tones to suggest depth.
// The supports sit at 72, the underside of the front face (60 + 12).
void biaxialSketch(Sketch& s) {
    QPainter& p = s.painter(); // a beam in perspective, loaded about both axes
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Sketch::steelColour());
    p.drawPolygon(QPolygonF({QPointF(30, 60), QPointF(210, 60), QPointF(226, 48), QPointF(46, 48)}));
    p.setBrush(QColor(160, 166, 178));
    p.drawRect(QRectF(30, 60, 180, 12));
    p.drawPolygon(QPolygonF({QPointF(210, 60), QPointF(226, 48), QPointF(226, 60), QPointF(210, 72)}));
    for (double x : {42.0, 198.0})
        support(s, x, 72);
    s.arrow(QPointF(118, 14), QPointF(118, 46), Sketch::loadColour(), 7, 2);
    s.arrow(QPointF(70, 30), QPointF(104, 52), Sketch::loadColour(), 7, 2);
    s.text(QPointF(124, 18), "Fy", Qt::AlignLeft | Qt::AlignVCenter, Sketch::loadColour());
    s.text(QPointF(66, 26), "Fx", Qt::AlignRight | Qt::AlignVCenter, Sketch::loadColour());
    s.arrow(QPointF(236, 104), QPointF(236, 82), Sketch::dimensionColour(), 5, 1);
    s.arrow(QPointF(236, 104), QPointF(256, 104), Sketch::dimensionColour(), 5, 1);
    s.text(QPointF(230, 84), "y", Qt::AlignRight | Qt::AlignVCenter, Sketch::dimensionColour());
    s.text(QPointF(254, 96), "x", Qt::AlignCenter, Sketch::dimensionColour());
}

// The roller's radius is 27 and its centre is at y 55, so it touches the top of the plane at 55 +
// 27 = 82.
void pressureSketch(Sketch& s) {
    QPainterPath plane;
    plane.addRect(QRectF(40, 82, 180, 18));
    s.hatched(plane, 5);
    QPainterPath roller;
    roller.addEllipse(QPointF(130, 55), 27, 27);
    s.painter().setPen(QPen(Qt::black, 1.3));
    s.painter().setBrush(Sketch::steelColour());
    s.painter().drawPath(roller);
    s.arrow(QPointF(130, 4), QPointF(130, 36), Sketch::loadColour(), 7, 2);
    s.text(QPointF(136, 10), "F", Qt::AlignLeft | Qt::AlignVCenter, Sketch::loadColour());
    QPainterPath pressure; // the pressure under the contact
    pressure.moveTo(112, 100);
    pressure.quadTo(130, 130, 148, 100);
    s.painter().setPen(QPen(Sketch::dimensionColour(), 1.2));
    // The alpha of 40 keeps the hatched plane visible beneath the pressure area.
    s.painter().setBrush(QColor(0, 0, 170, 40));
    s.painter().drawPath(pressure);
    s.text(QPointF(160, 114), "p", Qt::AlignLeft | Qt::AlignVCenter, Sketch::dimensionColour());
}

// The ellipse at x 222 shows the shaft's end face. The two torques run in opposite senses (span
// +100 and -100), one at each end.
void torsionSketch(Sketch& s) {
    QPainter& p = s.painter();
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(Sketch::steelColour());
    p.drawRect(QRectF(40, 47, 182, 22));
    p.drawEllipse(QPointF(222, 58), 6, 11);
    s.centreLine(QPointF(30, 58), QPointF(236, 58));
    s.torque(QPointF(40, 58), 9, 26, 140, 100, "");
    s.torque(QPointF(222, 58), 9, 26, 320, -100, "");
    s.text(QPointF(24, 24), "Mt", Qt::AlignCenter, Sketch::loadColour());
    s.text(QPointF(238, 94), "Mt", Qt::AlignCenter, Sketch::loadColour());
    s.text(QPointF(131, 104), QString::fromUtf8("τ = Mt / Wt"), Qt::AlignCenter, Sketch::dimensionColour());
}

// Number 7 gets a blue disc with "?". Any other number gets a red disc with an open ring and a
// stroke. The arc starts at 120° and spans 300°, given in Qt's sixteenths of a degree, so the 60°
// gap is centred at the top, where the vertical line comes down to the centre.
void smallSign(Sketch& s, int pictureNumber, const QRectF& r) {
    QPainter& p = s.painter();
    p.setPen(Qt::NoPen);
    if (pictureNumber == 7) {
        p.setBrush(QColor(30, 90, 200));
        p.drawEllipse(r);
        s.setFont(14, true);
        s.text(r.center(), "?", Qt::AlignCenter, Qt::white);
        return;
    }
    p.setBrush(QColor(190, 20, 20));
    p.drawEllipse(r);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring = r.adjusted(8, 8, -8, -8);
    p.drawArc(ring, 120 * 16, 300 * 16);
    p.drawLine(QPointF(r.center().x(), r.top() + 5), QPointF(r.center().x(), r.center().y()));
}

// The largest bold font from `points` down that fits the text into the width.
void fitFont(Sketch& s, const QString& text, double width, double points) {
    // The font shrinks by 0.5 points per step and never below 6. From 11 it tries 11, 10.5, ...,
    // 6, and at 6 the text is kept even if it is still too wide.
    s.setFont(points, true);
    while (points > 6 && s.painter().fontMetrics().horizontalAdvance(text) > width)
        s.setFont(points -= 0.5, true);
}

} // namespace

// Numbers without a tile, such as 5 and 8, give an empty text.
QString LauncherTileText(int pictureNumber) {
    switch (pictureNumber) {
    case 1:
        return QString::fromUtf8("Trägerberechnung - Einachsig");
    case 2:
        return "Profile - Spannungen";
    case 3:
        return "Verdrehung - Torsion";
    case 4:
        return QString::fromUtf8("Flächenpressung");
    case 6:
        return QString::fromUtf8("Trägerberechnung - Zweiachsig");
    case 7:
        return "Info + Hilfe";
    case 9:
        return "Beenden";
    default:
        return {};
    }
}

QString LauncherTileHeading(int pictureNumber) {
    if (pictureNumber == 1) return "Biegung";
    if (pictureNumber == 6) return "Doppelbiegung";
    return {};
}

// Sketch first clears the image to white; frame then covers it with the gradient.
QImage LauncherTile(int pictureNumber, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    Sketch s(image, Qt::white);
    frame(s, size);
    // The small tiles get a square sign of side height - 16 at (10, 8), which leaves 8 pixels
    // above and below. The text starts 12 pixels right of the sign (side + 22). Its width of
    // size.width() - side - 28 ends it 6 pixels before the right edge.
    if (pictureNumber == 7 || pictureNumber == 9) {
        const double side = size.height() - 16;
        smallSign(s, pictureNumber, QRectF(10, 8, side, side));
        fitFont(s, LauncherTileText(pictureNumber), size.width() - side - 28, 10);
        s.text(QPointF(side + 22, size.height() / 2.0), LauncherTileText(pictureNumber),
               Qt::AlignLeft | Qt::AlignVCenter, QColor(0, 0, 110));
        return image;
    }
    // A number with no case here keeps only the frame and its text.
    switch (pictureNumber) {
    case 1:
        uniaxialSketch(s);
        break;
    case 2:
        sectionsSketch(s);
        break;
    case 3:
        torsionSketch(s);
        break;
    case 4:
        pressureSketch(s);
        break;
    case 6:
        biaxialSketch(s);
        break;
    }
    // Only tiles 1 and 6 have a heading, drawn in small italic at the top left.
    if (!LauncherTileHeading(pictureNumber).isEmpty()) {
        s.setFont(7, false, true);
        s.text(QPointF(8, 6), LauncherTileHeading(pictureNumber), Qt::AlignLeft | Qt::AlignTop,
               QColor(80, 80, 80));
    }
    // The name is fitted to the width minus 7 pixels on each side and centred 8 pixels above the
    // bottom edge.
    fitFont(s, LauncherTileText(pictureNumber), size.width() - 14, 11);
    s.text(QPointF(size.width() / 2.0, size.height() - 8), LauncherTileText(pictureNumber),
           Qt::AlignHCenter | Qt::AlignBottom, QColor(0, 0, 110));
    return image;
}

} // namespace kovalt::launcher
