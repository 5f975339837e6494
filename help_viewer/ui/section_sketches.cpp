// Sketches of bars and sections: the four load cases with their formulas, the signs of point
// loads on a section, and the resultant deflection with the support-force components.
#include "help_pictures.h"

#include "help_viewer/core/help_texts_results.h"
#include "sketch_kit.h"

#include <QPainterPath>

namespace kovalt::manovi {

using namespace sketch;

namespace {

// A bar seen from the side, centred in its cell.
QRectF drawBar(QPainter& p, const QRectF& cell) {
    // The bar takes the middle 44% of the cell's width, starts 32% down and is 20% of the height
    // tall; in a 100 × 60 cell at the origin it spans x 28 to 72 and y 19.2 to 31.2. Callers place
    // their arrows and letters from the returned rectangle.
    const QRectF bar(cell.center().x() - cell.width() * 0.22, cell.top() + cell.height() * 0.32,
                     cell.width() * 0.44, cell.height() * 0.2);
    // Saving and restoring keeps the caller's pen and brush for the drawing that follows.
    p.save();
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(bar);
    p.restore();
    return bar;
}

// A curved moment arrow around the point, turning one way or the other.
void momentArrow(QPainter& p, QPointF at, double radius, bool clockwise, const QString& name) {
    p.save();
    p.setPen(QPen(kLoad, 1.2));
    const QRectF circle(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // arc runs from 100° to 260°: the left half of the circle, from just left of the top to just
    // left of the bottom.
    p.drawArc(circle, 100 * 16, 160 * 16);
    p.restore();
    // The arrow tip sits near the top end of the arc when clockwise and near the bottom end
    // otherwise.
    const QPointF end =
        clockwise ? at + QPointF(-radius * 0.17, -radius) : at + QPointF(-radius * 0.34, radius * 0.94);
    // The tail is only a few pixels from the tip, so Arrow draws little more than a head at the
    // end of the arc.
    const QPointF before = clockwise ? end + QPointF(4, 0.5) : end + QPointF(3, 2);
    Arrow(p, before, end, kLoad);
    // The name hangs one pixel below the lowest point of the circle.
    Letter(p, at + QPointF(0, radius + 1), name, Qt::AlignHCenter | Qt::AlignTop, kLoad);
}

// kind must be 0 to 3 (tension, compression, bending, torsion), since it indexes both four-entry
// tables.
void drawCell(QPainter& p, const QRectF& cell, int kind) {
    static const char* names[4] = {"Zug", "Druck", "Biegung", "Torsion"};
    static const char* formulas[4] = {"σz = F / A", "σd = F / A", "σb = Mb / W", "τt = Mt / Wt"};
    Letter(p, QPointF(cell.center().x(), cell.top() + 1), names[kind], Qt::AlignHCenter | Qt::AlignTop, kInk,
           7.5);
    const QRectF bar = drawBar(p, cell);
    const double y = bar.center().y();
    // Length of each force arrow, 16% of the cell width.
    const double reach = cell.width() * 0.16;
    if (kind == 0 || kind == 1) {
        const bool pull = kind == 0;
        // For tension each arrow starts at a bar end and points outward. For compression it starts
        // reach away and points into the end. With bar.left 28 and reach 16, the pull arrow runs
        // 28 → 12 and the push arrow runs 12 → 28.
        Arrow(p, QPointF(bar.left() - (pull ? 0 : reach), y), QPointF(bar.left() - (pull ? reach : 0), y));
        Arrow(p, QPointF(bar.right() + (pull ? 0 : reach), y), QPointF(bar.right() + (pull ? reach : 0), y));
        // Each F is centred over its arrow and sits 3 px above the axis.
        Letter(p, QPointF(bar.left() - reach / 2, y - 3), "F", Qt::AlignHCenter | Qt::AlignBottom, kLoad);
        Letter(p, QPointF(bar.right() + reach / 2, y - 3), "F", Qt::AlignHCenter | Qt::AlignBottom, kLoad);
        // Only the tension cell marks the cross-section A on the bar.
        if (pull) Letter(p, bar.center(), "A", Qt::AlignCenter, kInk, 6);
    } else {
        // Both moments sit 4 px outside the bar ends with a radius of 1.1 bar heights. For bending
        // the left arrow turns clockwise and the right one the other way. Torsion reverses both.
        momentArrow(p, QPointF(bar.left() - 4, y), bar.height() * 1.1, kind == 2, kind == 2 ? "Mb" : "Mt");
        momentArrow(p, QPointF(bar.right() + 4, y), bar.height() * 1.1, kind != 2, kind == 2 ? "Mb" : "Mt");
        if (kind == 3) { // a round bar: its end face shows as an ellipse
            p.save();
            p.setPen(QPen(kInk, 1));
            // A 6 px wide ellipse of full bar height, centred on the right end.
            p.drawEllipse(QRectF(bar.right() - 3, bar.top(), 6, bar.height()));
            p.restore();
        }
    }
    // The formula sits at the foot of the cell, 2 px above its bottom edge.
    Letter(p, QPointF(cell.center().x(), cell.bottom() - 2), formulas[kind],
           Qt::AlignHCenter | Qt::AlignBottom, kInk, 8);
}

// A rectangular section with one axis drawn through it and a sign pair of forces.
void signSection(QPainter& p, const QRectF& cell, bool xAcross) {
    // A fixed 18 × 26 px section centred in the cell, whatever the cell's size.
    const QRectF section(cell.center().x() - 9, cell.center().y() - 13, 18, 26);
    p.save();
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(section);
    // The axis is dash-dot in the dimension colour. It reaches 12 px beyond the sides when
    // horizontal and 8 px beyond the top and bottom when vertical.
    p.setPen(QPen(kMeasure, 0.8, Qt::DashDotLine));
    if (xAcross)
        p.drawLine(QPointF(section.left() - 12, section.center().y()),
                   QPointF(section.right() + 12, section.center().y()));
    else
        p.drawLine(QPointF(section.center().x(), section.top() - 8),
                   QPointF(section.center().x(), section.bottom() + 8));
    // The painter state is restored before the letters and arrows, which set their own pens.
    p.restore();
    const QPointF c = section.center();
    // With the x axis across, the pair is vertical. +Fy comes from above and points down onto the
    // top edge, and -Fy comes from below and points up to the bottom edge. The x sits just past
    // the axis line's end.
    if (xAcross) {
        Letter(p, QPointF(section.right() + 14, c.y()), "x", Qt::AlignLeft | Qt::AlignVCenter);
        Arrow(p, QPointF(c.x(), section.top() - 16), QPointF(c.x(), section.top() - 2));
        Letter(p, QPointF(c.x() + 4, section.top() - 12), "+Fy", Qt::AlignLeft | Qt::AlignVCenter, kLoad);
        Arrow(p, QPointF(c.x(), section.bottom() + 16), QPointF(c.x(), section.bottom() + 2));
        Letter(p, QPointF(c.x() + 4, section.bottom() + 12), "-Fy", Qt::AlignLeft | Qt::AlignVCenter, kLoad);
    } else {
        // With the y axis upright, the y sits just above the line's top end. +Fx points right onto
        // the left side 5 px above the centre, and -Fx points left onto the right side 5 px below
        // it.
        Letter(p, QPointF(c.x(), section.top() - 9), "y", Qt::AlignHCenter | Qt::AlignBottom);
        Arrow(p, QPointF(section.left() - 18, c.y() - 5), QPointF(section.left() - 2, c.y() - 5));
        Letter(p, QPointF(section.left() - 10, c.y() - 8), "+Fx", Qt::AlignHCenter | Qt::AlignBottom, kLoad);
        Arrow(p, QPointF(section.right() + 18, c.y() + 5), QPointF(section.right() + 2, c.y() + 5));
        Letter(p, QPointF(section.right() + 10, c.y() + 8), "-Fx", Qt::AlignHCenter | Qt::AlignTop, kLoad);
    }
}

} // namespace

// The width is split into four equal cells in table order. At a width of 400 px the cells start at
// x 0, 100, 200 and 300.
QImage DrawLoadCases(QSize size) {
    Sketch sketch(size);
    const double cell = size.width() / 4.0;
    for (int kind = 0; kind < 4; ++kind) {
        const QRectF area(kind * cell, 0, cell, size.height());
        drawCell(sketch.painter(), area, kind);
        // A dotted separator on the left edge of every cell but the first, inset 4 px from the top
        // and bottom.
        if (kind > 0) {
            sketch.painter().setPen(QPen(kMeasure, 0.5, Qt::DotLine));
            sketch.painter().drawLine(QPointF(area.left(), 4), QPointF(area.left(), size.height() - 4));
        }
    }
    // finish ends the painter, so no drawing may follow.
    return sketch.finish();
}

// The left half shows the horizontal x axis with the Fy pair, and the right half shows the upright
// y axis with the Fx pair.
QImage DrawForceSigns(QSize size) {
    Sketch sketch(size);
    signSection(sketch.painter(), QRectF(0, 0, size.width() / 2.0, size.height()), true);
    signSection(sketch.painter(), QRectF(size.width() / 2.0, 0, size.width() / 2.0, size.height()), false);
    return sketch.finish();
}

// Three parts from left to right: the framed formula in the first 30% of the width (from 4 px),
// the section centred at 45%, and the note from 56% to 4 px short of the right edge.
QImage DrawResultant(QSize size) {
    Sketch sketch(size);
    QPainter& p = sketch.painter();
    const double h = size.height();
    // The framed formula fr = √(fy² + fx²).
    const QRectF formula(4, h * 0.3, size.width() * 0.3, h * 0.4);
    p.setPen(QPen(kInk, 1));
    p.drawRect(formula);
    p.setFont(LetterFont(10, false, true));
    p.drawText(formula, Qt::AlignCenter, "fr = √(fy² + fx²)");
    // A section with its axes and the support-force components.
    const QPointF c(size.width() * 0.45, h / 2);
    // Only the brush changes here; the section's outline still uses the ink pen set for the
    // formula frame.
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(c.x() - 9, c.y() - 14, 18, 28));
    // The axes reach 24 px to each side and 26 px up and down from the centre.
    p.setPen(QPen(kMeasure, 0.8, Qt::DashDotLine));
    p.drawLine(QPointF(c.x() - 24, c.y()), QPointF(c.x() + 24, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 26), QPointF(c.x(), c.y() + 26));
    Letter(p, QPointF(c.x() + 26, c.y()), "x", Qt::AlignLeft | Qt::AlignVCenter);
    Letter(p, QPointF(c.x() + 3, c.y() - 16), "y", Qt::AlignLeft | Qt::AlignBottom); // above the section
    // FAx points right onto the left side, 8 px below the axis and stopping 3 px short of the edge
    // at -9. FAy points up from below, 14 px left of the centre, and ends just under the bottom
    // edge at +14.
    Arrow(p, QPointF(c.x() - 40, c.y() + 8), QPointF(c.x() - 12, c.y() + 8));
    Letter(p, QPointF(c.x() - 40, c.y() + 10), "FAx", Qt::AlignLeft | Qt::AlignTop, kLoad);
    Arrow(p, QPointF(c.x() - 14, c.y() + 34), QPointF(c.x() - 14, c.y() + 16));
    Letter(p, QPointF(c.x() - 17, c.y() + 30), "FAy", Qt::AlignRight | Qt::AlignVCenter, kLoad);
    // The note beside it.
    p.setPen(kInk);
    p.setFont(LetterFont(7));
    const QRectF note(size.width() * 0.56, 4, size.width() * 0.44 - 4, h - 8);
    // The note text is read as UTF-8, wrapped to the column and centred vertically.
    p.drawText(note, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QString::fromUtf8(text::kComponentsNote));
    return sketch.finish();
}

} // namespace kovalt::manovi
