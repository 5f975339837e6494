// Case pictures: a small sign above the case's name.
#include "torsion_case_pictures.h"
#include "common/ui/sketch.h"

#include <QPainterPath>

namespace kovalt::launcher {
namespace {

// A 40-by-8 bar centred on c.
void shaftSign(Sketch& s, const QPointF& c) {
    QPainter& p = s.painter();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Sketch::steelColour());
    p.drawRect(QRectF(c.x() - 20, c.y() - 4, 40, 8));
}

// Cases 1 and 2 draw the shaft and return early. Case 1 adds a 12-by-18 block across the shaft.
// Case 2 puts a clamping whose right face, at c.x - 20, meets the shaft's left end, with its
// torque turning the other way. Cases 3 and 4 hatch a rectangle or a circle. Every other number, 5
// among them, gets a ring, because the second circle becomes a hole under odd-even filling.
void drawSign(Sketch& s, int torsionCase, const QPointF& c) {
    QPainterPath section;
    switch (torsionCase) {
    case 1:
        shaftSign(s, c);
        s.painter().setBrush(QColor(150, 110, 70));
        s.painter().drawRect(QRectF(c.x() - 6, c.y() - 9, 12, 18));
        s.torque(QPointF(c.x() + 22, c.y()), 4, 10, 120, 120, "");
        return;
    case 2:
        s.clamping(QRectF(c.x() - 26, c.y() - 10, 6, 20));
        shaftSign(s, c);
        s.torque(QPointF(c.x() + 22, c.y()), 4, 10, 220, -110, "");
        return;
    case 3:
        section.addRect(QRectF(c.x() - 6, c.y() - 11, 12, 22));
        break;
    case 4:
        section.addEllipse(c, 11, 11);
        break;
    default:
        section.addEllipse(c, 11, 11);
        section.addEllipse(c, 6, 6);
        break;
    }
    s.hatched(section, 3.5);
    s.torque(c, 16, 13, 130, 100, "");
}

} // namespace

// Numbers outside 1 to 5 give an empty name.
QString TorsionCaseName(int torsionCase) {
    switch (torsionCase) {
    case 1:
        return "Leistung - Drehmoment";
    case 2:
        return "Verdrehwinkel";
    case 3:
        return "Rechteck-Profil";
    case 4:
        return "Rund-Profil";
    case 5:
        return "Hohlwelle";
    default:
        return {};
    }
}

// The sign is centred 15 pixels down. The name is wrapped into the area from y 28 to one pixel
// above the bottom edge, 2 pixels in from each side.
QImage TorsionCasePicture(int torsionCase, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    Sketch s(image, QColor(255, 255, 248));
    drawSign(s, torsionCase, QPointF(size.width() / 2.0, 15));
    s.setFont(7.5, true);
    s.textIn(QRectF(2, 28, size.width() - 4, size.height() - 29), TorsionCaseName(torsionCase),
             Qt::AlignHCenter | Qt::AlignVCenter);
    return image;
}

} // namespace kovalt::launcher
