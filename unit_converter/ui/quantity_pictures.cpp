// The quantity pictures, one small technical sketch each: outlines dark, loads red, motions and
// quantities in their own colour, the quantity's letter beside its sketch.
#include "quantity_pictures.h"
#include "quantity_sketch.h"

#include "unit_converter/core/quantity_table.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace kovalt::converter {
namespace {

void ruler(QuantitySketch& s) {
    QPainter& p = s.painter();
    QLinearGradient face(0, 7, 0, 23);
    face.setColorAt(0, QColor(214, 214, 214));
    face.setColorAt(1, QColor(160, 160, 160));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(face);
    // The half-pixel coordinates put 1-pixel outlines and lines on pixel centres.
    p.drawRect(QRectF(3.5, 7.5, 94, 15));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // There are 46 ticks, 2 pixels apart, from x 6.5 to 96.5. Every tenth tick is 7 long, every
    // fifth 5, the others 3. The labels 0 to 4 sit 20 pixels apart, that is, under every tenth
    // tick.
    for (int i = 0; i <= 45; ++i) {
        const double x = 6.5 + 2 * i;
        const double length = i % 10 == 0 ? 7 : (i % 5 == 0 ? 5 : 3);
        p.drawLine(QPointF(x, 8), QPointF(x, 8 + length));
    }
    s.setFontPixels(6);
    for (int i = 0; i <= 4; ++i)
        s.centred(QPointF(6.5 + 20 * i, 19), QString::number(i), QColor(40, 40, 40));
}

void area(QuantitySketch& s) {
    QPainter& p = s.painter();
    const QRectF box(22.5, 4.5, 56, 21);
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(210, 30, 30));
    p.drawRect(box);
    p.save();
    p.setClipRect(box.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Qt::white, 1.2));
    // Each stripe rises at 45° (it climbs the box height, 21, over 21 to the right). Starting one
    // height left of the box lets the first stripes enter from the lower left. Stripes are 6
    // apart, and the clip, inset by 1, keeps them off the outline.
    for (double x = box.left() - box.height(); x < box.right(); x += 6)
        p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    // Undoes the clip and white pen, so that later drawing on the same painter is not cut to the
    // box.
    p.restore();
}

void volume(QuantitySketch& s) {
    s.block(QRectF(30, 10, 30, 17), 12, 6, QColor(40, 90, 200));
}

void weight(QuantitySketch& s) {
    QPainter& p = s.painter();
    p.setPen(QPen(QColor(70, 70, 70), 2.5));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree: 0 to 180 × 16 draws the upper half of the ellipse.
    p.drawArc(QRectF(42, 1.5, 17, 12), 0, 180 * 16); // the handle
    QLinearGradient metal(32, 0, 70, 0);
    metal.setColorAt(0, QColor(120, 120, 120));
    metal.setColorAt(0.4, QColor(205, 205, 205));
    metal.setColorAt(1, QColor(100, 100, 100));
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.setBrush(metal);
    // A trapezoid, narrower at the top (38–63) than at the bottom (31–70); the horizontal gradient
    // is brightest at 40% of its span.
    p.drawPolygon(QPolygonF({QPointF(38, 8.5), QPointF(63, 8.5), QPointF(70, 28.5), QPointF(31, 28.5)}));
    s.setFontPixels(7.5, true);
    s.centred(QPointF(50.5, 19), "5 kg", QColor(20, 20, 20));
}

void pressure(QuantitySketch& s) {
    QPainter& p = s.painter();
    const QColor blue(40, 90, 200);
    p.setPen(QPen(blue.darker(150), 1));
    p.setBrush(blue);
    p.drawRect(QRectF(22.5, 10.5, 58, 10)); // the long bar
    p.drawRect(QRectF(80.5, 5.5, 14, 20));  // the block at its right end
    for (double y : {12.0, 15.5, 19.0})
        s.arrow(QPointF(5, y), QPointF(21.5, y), QColor(200, 0, 0), 4, 1);
    s.setFontPixels(9, true, true);
    s.centred(QPointF(46, 4.5), "p", QColor(0, 0, 120));
}

/// A long arrow to the right with the quantity's letter above it (speed, force).
void longArrow(QuantitySketch& s, const QColor& colour, const QString& letter, const QColor& letterColour) {
    // Cases 5 and 7 of draw share this sketch and differ only in colours and letter.
    s.arrow(QPointF(8, 18), QPointF(94, 18), colour, 9, 3);
    s.setFontPixels(10, true, true);
    s.centred(QPointF(50, 7), letter, letterColour);
}

void lamp(QuantitySketch& s) {
    QPainter& p = s.painter();
    const QPointF centre(48, 12);
    // The glow's alpha falls from 255 at the centre to 0 at radius 15, so its edge fades into the
    // background.
    QRadialGradient glow(centre, 15);
    glow.setColorAt(0, QColor(255, 255, 150, 255));
    glow.setColorAt(0.6, QColor(255, 230, 0, 140));
    glow.setColorAt(1, QColor(255, 230, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 15, 15);
    p.setPen(QPen(QColor(200, 150, 0), 1));
    p.setBrush(QColor(255, 235, 40));
    p.drawEllipse(centre, 7.5, 7.5);
    p.setPen(QPen(QColor(230, 180, 0), 1));
    for (int i = 0; i < 8; ++i) {
        const QPointF d(std::cos(i * std::numbers::pi / 4), std::sin(i * std::numbers::pi / 4));
        // With y pointing down, d.y() > 0.5 skips directions 1, 2 and 3 (sines of about 0.71, 1
        // and 0.71), leaving 5 rays. Each ray runs from 10 to 14 pixels out, beyond the 7.5 radius
        // of the bulb.
        if (d.y() > 0.5) continue; // no rays into the socket
        p.drawLine(centre + 10 * d, centre + 14 * d);
    }
    p.setPen(QPen(QColor(20, 40, 120), 1));
    p.setBrush(QColor(50, 80, 190));
    p.drawRect(QRectF(43.5, 19.5, 9, 8)); // the socket
    p.drawLine(QPointF(43.5, 22.5), QPointF(52.5, 22.5));
    p.drawLine(QPointF(43.5, 25), QPointF(52.5, 25));
    s.setFontPixels(10, true, true);
    s.centred(QPointF(72, 15), "P", QColor(0, 0, 120));
}

void cantilever(QuantitySketch& s) {
    QPainter& p = s.painter();
    s.clampingOnTheRight(QRectF(82, 2, 8, 26));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(190, 196, 206));
    // The beam runs from 20.5 to 82, ending at the clamping's left edge; the force arrow meets its
    // free end at x 22.
    p.drawRect(QRectF(20.5, 15.5, 61.5, 5)); // the beam
    s.arrow(QPointF(22, 1), QPointF(22, 14.5), QColor(210, 0, 0), 5, 1.6);
    s.setFontPixels(8, true, true);
    s.centred(QPointF(12, 8), "F", QColor(210, 0, 0));
    s.curvedArrow(QPointF(80, 18), 10, 100, 150, QColor(0, 150, 0));
    s.centred(QPointF(62, 7), "M", QColor(0, 130, 0));
}

void section(QuantitySketch& s, const QString& letter) {
    const QRectF box(36.5, 4.5, 26, 21);
    s.hatchedRect(box, QColor(140, 0, 0));
    // Cases 9 and 10 share this sketch. The two centre lines cross at the box's centre (49.5, 15)
    // and reach past the box on each side.
    s.centreLine(QPointF(box.center().x(), 1), QPointF(box.center().x(), 29));
    s.centreLine(QPointF(28, box.center().y()), QPointF(71, box.center().y()));
    s.setFontPixels(11, true, true);
    s.centred(QPointF(84, 15), letter, QColor(140, 0, 0));
}

void stresses(QuantitySketch& s) {
    QPainter& p = s.painter();
    const QColor red(210, 0, 0);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(190, 196, 206));
    // On the left, a bar pulled by two opposite forces; on the right, a shaft twisted by two
    // curved arrows.
    p.drawRect(QRectF(12.5, 6.5, 24, 6)); // the pulled bar
    s.arrow(QPointF(12, 9.5), QPointF(2, 9.5), red, 4, 1.4);
    s.arrow(QPointF(37, 9.5), QPointF(47, 9.5), red, 4, 1.4);
    s.setFontPixels(6.5, true, true);
    s.centred(QPointF(4, 3), "F", red);
    s.centred(QPointF(45, 3), "F", red);
    s.setFontPixels(8, false, true);
    s.centred(QPointF(24.5, 22), QString::fromUtf8("σz"), QColor(0, 0, 140));
    s.shaft(QRectF(65.5, 5.5, 20, 8), QColor(190, 196, 206));
    s.curvedArrow(QPointF(65.5, 9.5), 6, 60, 240, red);
    // The start angles 60 and −120 differ by 180°, so the two moments at the shaft's ends turn
    // opposite ways.
    s.curvedArrow(QPointF(85.5, 9.5), 6, -120, 240, red);
    s.setFontPixels(6.5, true, true);
    s.centred(QPointF(56, 22), "M", red);
    s.centred(QPointF(95, 22), "M", red);
    s.setFontPixels(8, false, true);
    s.centred(QPointF(75.5, 23), QString::fromUtf8("τt"), QColor(0, 0, 140));
}

void density(QuantitySketch& s) {
    s.block(QRectF(30, 11, 17, 17), 8, 7, QColor(140, 0, 0));
    s.arrow(QPointF(72, 2), QPointF(72, 27), QColor(0, 150, 0), 7, 2.5);
}

void title(QuantitySketch& s) {
    s.setFontPixels(9.5, true, true);
    s.centred(QPointF(50.5, 8), "Vuduzezod -", QColor(0, 0, 190));
    s.centred(QPointF(50.5, 21.5), QString::fromUtf8("Größen"), QColor(0, 140, 0));
}

QImage draw(int index) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QuantitySketch s(image);
    // The index is the quantity's code − 1; an index with no case returns the image unpainted.
    switch (index) {
    case 0:
        ruler(s);
        break;
    case 1:
        area(s);
        break;
    case 2:
        volume(s);
        break;
    case 3:
        weight(s);
        break;
    case 4:
        pressure(s);
        break;
    case 5:
        longArrow(s, QColor(0, 0, 128), "v", QColor(0, 0, 128));
        break;
    case 6:
        lamp(s);
        break;
    case 7:
        longArrow(s, QColor(0, 150, 0), "F", QColor(0, 110, 0));
        break;
    case 8:
        cantilever(s);
        break;
    case 9:
        section(s, "I");
        break;
    case 10:
        section(s, "W");
        break;
    case 11:
        stresses(s);
        break;
    case 12:
        density(s);
        break;
    case kStartPicture:
        title(s);
        break;
    }
    return image;
}

} // namespace

const QImage& PictureStore(int index) {
    static const QImage none;
    // Each picture is drawn on its first request and kept for the rest of the program, so the
    // returned reference stays valid. The 16 slots cover indices 0 to 15.
    static std::array<QImage, 16> store;
    // Indices outside 0–12 that are not the start picture get the shared null image, which is
    // never stored.
    const bool known = (index >= 0 && index <= 12) || index == kStartPicture;
    if (!known) return none;
    QImage& picture = store[static_cast<size_t>(index)];
    // A drawn image is not null, so each picture is drawn only once.
    if (picture.isNull()) picture = draw(index);
    return picture;
}

} // namespace kovalt::converter
