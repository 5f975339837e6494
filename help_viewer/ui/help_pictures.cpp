// The title, the lettered headings and the result-page buttons of the help pages.
#include "help_pictures.h"

#include "sketch_kit.h"

#include "common/ui/look.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace kovalt::manovi {

using namespace sketch;

QImage DrawTitlePicture(QSize size) {
    Sketch sketch(size, QColor(0, 0, 160));
    QPainter& p = sketch.painter();
    // The gradient runs from top to bottom, from the lighter blue to the darker one, across the
    // whole picture.
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, QColor(0, 40, 200));
    ground.setColorAt(1, QColor(0, 0, 120));
    p.fillRect(QRect(QPoint(0, 0), size), ground);
    // The name fills the band from 8 % to 70 % of the height, and its font scales with the height
    // of the picture.
    const QRectF name(0, size.height() * 0.08, size.width(), size.height() * 0.62);
    QFont big = SuiteFont("Times New Roman", size.height() * 0.3, true, true);
    p.setFont(big);
    p.setPen(QColor(40, 40, 60)); // a shadow lifts the grey lettering off the ground
    // The shadow is drawn first, 2 px down and to the right, so the grey lettering drawn next
    // covers all of it but its offset edge.
    p.drawText(name.translated(2, 2), Qt::AlignCenter, "KOVALT");
    p.setPen(QColor(210, 210, 210));
    p.drawText(name, Qt::AlignCenter, "KOVALT");
    p.setFont(SuiteFont("MS Sans Serif", size.height() * 0.13, true));
    p.drawText(QRectF(0, size.height() * 0.66, size.width(), size.height() * 0.3), Qt::AlignCenter,
               "Version 2.5");
    p.setPen(QPen(QColor(210, 210, 210), 1));
    // The line lies at 70 % of the height, where the band of the name ends, and spans the middle
    // 60 % of the width.
    p.drawLine(QPointF(size.width() * 0.2, size.height() * 0.7),
               QPointF(size.width() * 0.8, size.height() * 0.7));
    return sketch.finish();
}

QImage DrawHeadingPicture(QSize size, const QString& heading) {
    Sketch sketch(size);
    QPainter& p = sketch.painter();
    QFont font = SuiteFont("Times New Roman", 12, true, true);
    // The font shrinks one pixel at a time until the heading fits within the width less 4 px on
    // each side, but never below 9 px, so a very long heading can still overrun.
    while (font.pixelSize() > 9 && QFontMetricsF(font).horizontalAdvance(heading) > size.width() - 8)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    const QRectF area(4, 0, size.width() - 8, size.height());
    p.setPen(QColor(170, 210, 170));
    // A pale green copy offset by 1.2 px gives the lettering its shadow.
    p.drawText(area.translated(1.2, 1.2), Qt::AlignLeft | Qt::AlignVCenter, heading);
    p.setPen(QColor(0, 128, 0));
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, heading);
    // A swung stroke under the lettering, as drawn by hand.
    const double width = QFontMetricsF(font).horizontalAdvance(heading);
    // Half the ascent below the vertical centre is about the baseline of the centred text, and the
    // stroke runs 3 px below it.
    const double y = size.height() / 2.0 + QFontMetricsF(font).ascent() / 2 + 3;
    QPainterPath stroke;
    stroke.moveTo(4, y);
    // The stroke spans the width of the heading from x 4, dipping 2 px below y near its start and
    // rising 2 px above it near its end.
    stroke.cubicTo(4 + width * 0.3, y + 2, 4 + width * 0.7, y - 2, 4 + width, y + 1);
    p.setPen(QPen(QColor(0, 128, 0), 1.2));
    p.drawPath(stroke);
    return sketch.finish();
}

QImage DrawResultPageButton(QSize size, int digit, const QString& upper, const QString& lower) {
    Sketch sketch(size, QColor(192, 192, 192));
    QPainter& p = sketch.painter();
    // The half-pixel offset puts the 1 px lines on whole pixels. Light top and left edges with
    // dark bottom and right edges make the button look raised.
    const QRectF face(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(face.topLeft(), face.topRight());
    p.drawLine(face.topLeft(), face.bottomLeft());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(face.bottomLeft(), face.bottomRight());
    p.drawLine(face.topRight(), face.bottomRight());
    // The turning arrow around the digit.
    const double r = qMin(size.height() * 0.32, 11.0);
    const QPointF centre(r + 5, size.height() / 2.0);
    p.setPen(QPen(QColor(0, 0, 160), 1.6));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: the arc starts at 60° and sweeps 280°,
    // leaving its gap at the upper right, where the arrowhead sits.
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 60 * 16, 280 * 16);
    Arrow(p, centre + QPointF(r * 0.2, -r), centre + QPointF(r * 0.6, -r * 0.85), QColor(0, 0, 160), 1.6);
    Letter(p, centre, QString::number(digit), Qt::AlignCenter, QColor(0, 0, 160), 9);
    // Both word lines start 4 px right of the circle, one centred at 30 % of the height and the
    // other at 70 %.
    const double textLeft = centre.x() + r + 4;
    Letter(p, QPointF(textLeft, size.height() * 0.3), upper, Qt::AlignLeft | Qt::AlignVCenter, kInk, 7);
    Letter(p, QPointF(textLeft, size.height() * 0.7), lower, Qt::AlignLeft | Qt::AlignVCenter, kInk, 7);
    return sketch.finish();
}

} // namespace kovalt::manovi
