// The drawing kit of zazidid's fixed pictures (the symbols of its picture buttons and its
// explanatory drawings): one style for beams, supports, clamped walls, load arrows, line loads and
// dimension lines, in pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

namespace kovalt::zazidid::drawing {

/// A white picture of the given size in pixels, ready for a painter.
QImage Canvas(QSize size);

/// A painter on image with the kit's pen and the small font of the drawings.
void Begin(QPainter& painter, QImage& image);

/// The beam: a bar three pixels thick from x1 to x2 on the axis y.
void Beam(QPainter& p, int x1, int x2, int y);

/// A support triangle with its apex at (x, y) under the beam, its letter below it.
void Support(QPainter& p, int x, int y, const QString& letter = {});

/// A clamped end: a wall outline in black, hatched in dark red.
void Wall(QPainter& p, const QRect& wall);

/// An arrow from tail to tip with a filled head.
void Arrow(QPainter& p, QPoint tail, QPoint tip, const QColor& colour);

/// A line load between xRight and xLeft on the beam at yBase, heights in pixels above it.
void LineLoad(QPainter& p, int xRight, int xLeft, int yBase, int heightRight, int heightLeft);

/// Where a dimension's label stands: centred above the line, or left of its left end.
enum class LabelAt { Above, Left };

/// A dimension from xRight to xLeft at height y with arrows at both ends and its label.
void Dimension(QPainter& p, int xRight, int xLeft, int y, const QString& label, const QColor& colour,
               LabelAt at = LabelAt::Above);

/// The reference line of the right end of the beam, from which every distance is measured.
void RightEndLine(QPainter& p, int x, int top, int bottom);

/// Text with its top-left corner at (x, y).
void Text(QPainter& p, int x, int y, const QString& text, const QColor& colour);

} // namespace kovalt::zazidid::drawing
