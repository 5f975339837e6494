// The small case pictures: a sign of the two bodies above the case's name.
#include "contact_drawing.h"
#include "contact_sketches.h"

#include "surface_pressure/core/contact_case.h"

#include <QPainterPath>

namespace kovalt::dorna {
namespace {

// Each sign is placed around c. In the two-round cases the upper body (radius 6, centre 6 above c)
// and the lower body (radius 7, centre 7 below) touch at c. In the plane cases the body of radius
// 9, centred 3 above c, ends at c.y()+6, where the block begins.
void drawSign(Sketch& s, int contactCase, const QPointF& c) {
    QPainter& p = s.painter();
    switch (contactCase) {
    case CylinderOnCylinder:
        RoundBody(s, c + QPointF(0, -6), 6);
        RoundBody(s, c + QPointF(0, 7), 7);
        return;
    case SphereOnSphere:
        RoundBody(s, c + QPointF(0, -6), 6, true);
        RoundBody(s, c + QPointF(0, 7), 7, true);
        return;
    case CylinderOnPlane:
        Block(s, QRectF(c.x() - 18, c.y() + 6, 36, 6));
        RoundBody(s, c + QPointF(0, -3), 9);
        return;
    case SphereOnPlane:
        Block(s, QRectF(c.x() - 18, c.y() + 6, 36, 6));
        RoundBody(s, c + QPointF(0, -3), 9, true);
        return;
    // A steel bolt 8 wide and 24 high, with slanted lines every 3 px for the thread turns. Two
    // blocks touch its sides at c.x() ± 4.
    case Thread: {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Sketch::steelColour());
        p.drawRect(QRectF(c.x() - 4, c.y() - 12, 8, 24));
        for (double y = c.y() - 11; y < c.y() + 12; y += 3)
            p.drawLine(QPointF(c.x() - 4, y), QPointF(c.x() + 4, y + 1.5));
        Block(s, QRectF(c.x() - 14, c.y() - 4, 10, 9));
        Block(s, QRectF(c.x() + 4, c.y() - 4, 10, 9));
        return;
    }
    // A square steel shaft, 14 wide, whose bottom edge at c.y()+2 rests on the tops of two blocks
    // 6 px apart.
    case Journal:
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Sketch::steelColour());
        p.drawRect(QRectF(c.x() - 7, c.y() - 12, 14, 14));
        Block(s, QRectF(c.x() - 18, c.y() + 2, 15, 9));
        Block(s, QRectF(c.x() + 3, c.y() + 2, 15, 9));
        return;
    // One block on top, two side blocks beneath it, and a full-width strip along the bottom that
    // overlaps their lower half.
    case PrismGuide:
        Block(s, QRectF(c.x() - 10, c.y() - 8, 20, 8));
        Block(s, QRectF(c.x() - 18, c.y(), 13, 10));
        Block(s, QRectF(c.x() + 5, c.y(), 13, 10));
        Block(s, QRectF(c.x() - 18, c.y() + 5, 36, 5));
        return;
    // Every other case number ends here: two plates offset sideways with a steel bar through both.
    default:
        Block(s, QRectF(c.x() - 18, c.y() - 6, 24, 6));
        Block(s, QRectF(c.x() - 6, c.y(), 24, 6));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Sketch::steelColour());
        p.drawRect(QRectF(c.x() - 3, c.y() - 10, 6, 20));
        return;
    }
}

} // namespace

// The sign sits centred at y = 15 and the name fills the box from y = 29 down. Some signs leave
// the steel brush on the painter, so it is cleared before the text is drawn.
QImage CasePicture(int contactCase, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    Sketch s(image, QColor(255, 255, 248));
    drawSign(s, contactCase, QPointF(size.width() / 2.0, 15));
    s.painter().setBrush(Qt::NoBrush);
    s.setFont(7.5, true);
    s.textIn(QRectF(2, 29, size.width() - 4, size.height() - 30), CasePictureName(contactCase),
             Qt::AlignHCenter | Qt::AlignVCenter);
    return image;
}

} // namespace kovalt::dorna
