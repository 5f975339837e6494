// The five case drawings: drive shaft, angle of twist, rectangular, solid and hollow shaft.
#include "torsion_drawings.h"

#include "common/ui/sketch.h"
#include "launcher/core/torsion_formulas.h"

#include <QPainterPath>
#include <array>

namespace kovalt::launcher {
namespace {

const QColor kPaper(255, 255, 248);

// A drawing on paper under its heading.
template <typename Draw> QImage drawing(const QString& heading, Draw draw) {
    // Every drawing has the same size (kTorsionDrawingSize). Its heading is drawn bold at 9
    // points, centred 4 px below the top edge, before the case's own lambda draws anything.
    QImage image(kTorsionDrawingSize, QImage::Format_RGB32);
    Sketch s(image, kPaper);
    s.setFont(9, true);
    s.text(QPointF(kTorsionDrawingSize.width() / 2.0, 4), heading, Qt::AlignHCenter | Qt::AlignTop);
    // The font is reset to plain 8 points, so each lambda starts from the same font; driveShaft
    // and twistAngle switch to bold themselves for their formula lines.
    s.setFont(8);
    draw(s);
    return image;
}

// A round shaft seen from the side, from x0 to x1 about the axis y; a bore of the given radius dashed.
void sideView(Sketch& s, double x0, double x1, double y, double radius, double bore = 0) {
    QPainterPath body;
    // The body spans x0..x1 and y ± radius; sideView(s, 24, 226, 82, 9) gives a 202 px wide body
    // from y 73 to 91.
    body.addRect(QRectF(x0, y - radius, x1 - x0, 2 * radius));
    s.painter().setPen(QPen(Qt::black, 1.3));
    s.painter().setBrush(Sketch::steelColour());
    s.painter().drawPath(body);
    // The dashed bore lines at y ± bore are only drawn for a positive bore; the default 0 gives a
    // solid shaft.
    if (bore > 0) {
        s.painter().setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
        s.painter().drawLine(QPointF(x0, y - bore), QPointF(x1, y - bore));
        s.painter().drawLine(QPointF(x0, y + bore), QPointF(x1, y + bore));
    }
    // The centre line reaches 6 px past each end of the body.
    s.centreLine(QPointF(x0 - 6, y), QPointF(x1 + 6, y));
}

// Cross-section on the left with the torque about it, side view of length l on the right.
void sectionLayout(Sketch& s, const QPainterPath& section, double sideRadius, double bore) {
    s.hatched(section);
    const QRectF r = section.boundingRect();
    // The torque arc is centred on the section's bounding box, with radii 14 and 10 beyond its
    // half width and half height; solidShaft's circle of radius 30 at (60, 88) gives radii 44 and
    // 40.
    s.torque(r.center(), r.width() / 2 + 14, r.height() / 2 + 10, -50, 100, "Mt");
    // The side view always sits at x 142..250 about y 88. Its length dimension "l" lies 12 px
    // below the lower edge, for example at y 120 for hollowShaft's side radius 20.
    sideView(s, 142, 250, 88, sideRadius, bore);
    s.dimension(QPointF(142, 88 + sideRadius + 12), QPointF(250, 88 + sideRadius + 12), "l", true);
}

// A vertical dimension left of the outline, with thin extension lines to its top and bottom.
void heightDimension(Sketch& s, double x, double top, double bottom, double from, const QString& label) {
    s.painter().setPen(QPen(Sketch::dimensionColour(), 0.6));
    // The extension lines run from just left of the dimension line to `from`, the x where the
    // outline is met; solidShaft passes x 20, top 58, bottom 118 and from 60, the circle 88 ± 30.
    s.painter().drawLine(QPointF(x - 4, top), QPointF(from, top));
    s.painter().drawLine(QPointF(x - 4, bottom), QPointF(from, bottom));
    s.dimension(QPointF(x, top), QPointF(x, bottom), label, true);
}

QImage driveShaft() {
    return drawing("Leistung und Drehmoment", [](Sketch& s) {
        sideView(s, 24, 226, 82, 9);
        QPainter& p = s.painter();
        p.setPen(QPen(Qt::black, 1.3));
        p.setBrush(QColor(150, 110, 70)); // the bearing block on its foot
        // The bearing block spans x 100..150 and y 62..118; its foot below spans 118..126 and is
        // wider on both sides.
        p.drawRect(QRectF(100, 62, 50, 56));
        p.drawRect(QRectF(87, 118, 76, 8));
        p.setBrush(QColor(120, 120, 140)); // the drive pulley
        p.drawRect(QRectF(190, 52, 16, 60));
        // The torque sits at the shaft's right end (x 226) with an inner radius of 9, the shaft's
        // own radius.
        s.torque(QPointF(226, 82), 9, 22, -70, 140, "Mt");
        s.arrow(QPointF(54, 44), QPointF(54, 70), Qt::black, 6, 1);
        s.text(QPointF(54, 42), "Antriebswelle", Qt::AlignHCenter | Qt::AlignBottom);
        // The units and the formula come from torsion_formulas and are not written here.
        s.text(QPointF(132, 140), torsion::kPowerTorqueUnits, Qt::AlignCenter, Sketch::dimensionColour());
        s.setFont(9, true);
        s.text(QPointF(132, 158), QString::fromUtf8(torsion::kPowerTorqueFormula), Qt::AlignCenter);
    });
}

// The end face of the twisted shaft: the radius that stood upright has turned through beta.
void twistedEnd(Sketch& s, const QPointF& centre, double rx, double ry) {
    QPainter& p = s.painter();
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(QColor(214, 218, 226));
    p.drawEllipse(centre, rx, ry);
    p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
    // The pre-twist line runs along the top edge from x 30, where twistAngle's clamping (16 + 14)
    // ends and the shaft begins, to the end face.
    p.drawLine(QPointF(30, centre.y() - ry),
               QPointF(centre.x(), centre.y() - ry)); // the line before twisting
    p.drawLine(centre, QPointF(centre.x(), centre.y() - ry));
    // The arrow tip for the turned radius lies at 0.8 rx to the right and 0.6 ry above the centre.
    const QPointF turned(centre.x() + rx * 0.8, centre.y() - ry * 0.6);
    p.setPen(QPen(Qt::black, 1.2));
    // The twisted surface line runs from the fixed end to the turned position on the end face.
    p.drawLine(QPointF(30, centre.y() - ry), QPointF(centre.x() + rx * 0.6, centre.y() - ry * 0.75));
    s.arrow(centre, turned, Sketch::dimensionColour(), 5, 1.2);
    s.text(QPointF(centre.x() + 2, centre.y() - ry - 2), QString::fromUtf8("β"),
           Qt::AlignLeft | Qt::AlignBottom, Sketch::dimensionColour());
}

QImage twistAngle() {
    return drawing("Verdrehwinkel", [](Sketch& s) {
        // The clamping block ends at x 30, exactly where the side view of the shaft starts.
        s.clamping(QRectF(16, 44, 14, 76));
        sideView(s, 30, 196, 82, 18);
        // The end face's vertical radius of 18 equals the shaft radius, so the ellipse fits the
        // side view's height.
        twistedEnd(s, QPointF(196, 82), 9, 18);
        s.torque(QPointF(204, 82), 10, 30, -70, 140, "Mt");
        // The length dimension lies 12 px below the shaft's lower edge (82 + 18).
        s.dimension(QPointF(30, 112), QPointF(196, 112), "L", true);
        s.setFont(8, true);
        s.text(QPointF(132, 142), "Grundformel:");
        s.text(QPointF(132, 157), QString::fromUtf8("β = 180 × Mt × L / (π × I × G)"));
    });
}

QImage rectangularShaft() {
    return drawing("Rechteck-Querschnitt", [](Sketch& s) {
        QPainterPath section;
        // The section is 36 wide and 72 tall, so h = 2b, which satisfies the "h ≥ b" note.
        section.addRect(QRectF(42, 50, 36, 72));
        sectionLayout(s, section, 18, 0);
        // "h" stands 12 px left of the section's left edge (42), and "b" stands 12 px below its
        // bottom (122).
        s.dimension(QPointF(30, 50), QPointF(30, 122), "h", true);
        s.dimension(QPointF(42, 134), QPointF(78, 134), "b", true);
        s.setFont(9, true);
        s.text(QPointF(196, 148), QString::fromUtf8("h ≥ b"), Qt::AlignCenter, Sketch::dimensionColour());
    });
}

QImage solidShaft() {
    return drawing("Vollwelle", [](Sketch& s) {
        QPainterPath section;
        section.addEllipse(QPointF(60, 88), 30, 30);
        sectionLayout(s, section, 18, 0);
        heightDimension(s, 20, 58, 118, 60, "d");
    });
}

QImage hollowShaft() {
    return drawing("Hohlwelle", [](Sketch& s) {
        QPainterPath section;
        // Both circles go into one path, so under QPainterPath's default odd-even fill the inner
        // circle of radius 17 is a hole.
        section.addEllipse(QPointF(60, 88), 32, 32);
        section.addEllipse(QPointF(60, 88), 17, 17);
        sectionLayout(s, section, 20, 11);
        // "D" spans 56..120, the outer circle 88 ± 32; "d" is then drawn across the bore, 60 ± 17.
        heightDimension(s, 18, 56, 120, 60, "D");
        s.dimension(QPointF(43, 88), QPointF(77, 88), "d");
    });
}

} // namespace

const QImage& TorsionDrawing(int torsionCase) {
    // The function-local static builds all five images on the first call; the order of the array
    // is case 1..5.
    static const std::array<QImage, 5> drawings = {driveShaft(), twistAngle(), rectangularShaft(),
                                                   solidShaft(), hollowShaft()};
    // Any number outside 1..5 falls back to case 1; for example 0 or 6 gives index 0, while 3
    // gives index 2 (rectangularShaft).
    const int index = torsionCase >= 1 && torsionCase <= 5 ? torsionCase - 1 : 0;
    return drawings[static_cast<size_t>(index)];
}

} // namespace kovalt::launcher
