// Drawing kit of the fixed pictures.
#include "drawing_kit.h"

#include "common/ui/look.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace kovalt::zazidid::drawing {
namespace {

QFont smallFont() {
    return SuiteFont("Small Fonts", 6.75);
}

// Draws a filled triangle whose tip is at tip, 6 px long and 6 px wide, pointing away from from.
// If tip and from coincide, the length is zero and nothing is drawn.
void head(QPainter& p, QPointF tip, QPointF from, const QColor& colour) {
    const QPointF d = tip - from;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0) return;
    // u is the unit direction toward the tip and n is its perpendicular. The two base corners sit
    // 3 px either side of the point 6 px back along u.
    const QPointF u = d / length, n(-u.y(), u.x());
    const QPointF base = tip - u * 6;
    p.save();
    p.setPen(colour);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({tip, base + n * 3, base - n * 3}));
    p.restore();
}

} // namespace

// The fill is QBColor(15), the same white the sketch and diagram pictures use as their background.
QImage Canvas(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QBColor(15));
    return image;
}

void Begin(QPainter& painter, QImage& image) {
    painter.begin(&image);
    // With antialiasing off, every line is a run of whole pixels in one colour, with no blended
    // edge pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(smallFont());
    painter.setPen(QBColor(0));
}

void Beam(QPainter& p, int x1, int x2, int y) {
    p.save();
    p.setPen(QBColor(0));
    // Three one-pixel lines at y-1, y and y+1 give a beam 3 px thick.
    for (int dy = -1; dy <= 1; ++dy)
        p.drawLine(x1, y + dy, x2, y + dy);
    p.restore();
}

void Support(QPainter& p, int x, int y, const QString& letter) {
    p.save();
    p.setPen(QBColor(12));
    // The apex is at (x, y) and the base is 10 px wide and 9 px lower. The letter is centred in a
    // box starting 10 px down, 2 px wider than its text.
    p.drawLine(x, y, x - 5, y + 9);
    p.drawLine(x, y, x + 5, y + 9);
    p.drawLine(x - 5, y + 9, x + 5, y + 9);
    if (!letter.isEmpty()) {
        const int w = QFontMetrics(p.font()).horizontalAdvance(letter);
        p.drawText(QRect(x - w / 2 - 1, y + 10, w + 2, QFontMetrics(p.font()).height()), Qt::AlignCenter,
                   letter);
    }
    p.restore();
}

void Wall(QPainter& p, const QRect& wall) {
    p.save();
    p.setPen(QBColor(4));
    // The clip is one pixel inside the frame, so the hatch lines never cover the outline drawn
    // after them.
    p.setClipRect(wall.adjusted(1, 1, -1, -1));
    // Lines come every 6 px and keep going past the bottom by the wall's width, so the sloped
    // strokes also fill the lower corner. For a wall 10 wide, top 0, bottom 39: y runs from 0 to
    // 48, and each line goes from (left, y+5) to (right, y-5).
    for (int y = wall.top(); y < wall.bottom() + wall.width(); y += 6)
        p.drawLine(wall.left(), y + wall.width() / 2, wall.right(), y - wall.width() / 2);
    p.setClipping(false);
    p.setPen(QBColor(0));
    p.setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one pixel keeps the outline on the wall's own pixels, because
    // QPainter's drawRect with a one-pixel pen covers one pixel more than the rectangle.
    p.drawRect(wall.adjusted(0, 0, -1, -1));
    p.restore();
}

void Arrow(QPainter& p, QPoint tail, QPoint tip, const QColor& colour) {
    p.save();
    p.setPen(colour);
    p.drawLine(tail, tip);
    head(p, tip, tail, colour);
    p.restore();
}

void LineLoad(QPainter& p, int xRight, int xLeft, int yBase, int heightRight, int heightLeft) {
    p.save();
    p.setPen(QBColor(1));
    const QPoint right(xRight, yBase - heightRight), left(xLeft, yBase - heightLeft);
    p.drawLine(xRight, yBase, right.x(), right.y());
    p.drawLine(right, left);
    p.drawLine(xLeft, yBase, left.x(), left.y());
    // A few arrows inside a load wide enough for them show that it presses on the beam.
    for (int i = 1; i < 4 && xRight - xLeft >= 48; ++i) {
        const int x = xLeft + (xRight - xLeft) * i / 4;
        const int h = heightLeft + (heightRight - heightLeft) * i / 4;
        if (h > 6) Arrow(p, QPoint(x, yBase - h + 1), QPoint(x, yBase - 2), QBColor(1));
    }
    p.restore();
}

void Dimension(QPainter& p, int xRight, int xLeft, int y, const QString& label, const QColor& colour,
               LabelAt at) {
    p.save();
    p.setPen(colour);
    p.drawLine(xRight, y - 3, xRight, y + 3);
    p.drawLine(xLeft, y - 3, xLeft, y + 3);
    p.drawLine(xLeft, y, xRight, y);
    // Each head points outward to its own end, from the other end.
    head(p, QPointF(xLeft, y), QPointF(xRight, y), colour);
    head(p, QPointF(xRight, y), QPointF(xLeft, y), colour);
    const QFontMetrics metrics(p.font());
    const int w = metrics.horizontalAdvance(label);
    if (at == LabelAt::Above)
        p.drawText(QPoint((xLeft + xRight - w) / 2, y - 2), label);
    else
        p.drawText(QPoint(xLeft - w - 2, y + metrics.ascent() / 2), label);
    p.restore();
}

void RightEndLine(QPainter& p, int x, int top, int bottom) {
    p.save();
    // A pen width of 0 gives a one-pixel cosmetic dashed line, whatever the painter's transform.
    p.setPen(QPen(QBColor(8), 0, Qt::DashLine));
    p.drawLine(x, top, x, bottom);
    p.restore();
}

void Text(QPainter& p, int x, int y, const QString& text, const QColor& colour) {
    p.save();
    p.setPen(colour);
    // y is the top of the text. The ascent is added because drawText places text on its baseline.
    p.drawText(QPoint(x, y + QFontMetrics(p.font()).ascent()), text);
    p.restore();
}

} // namespace kovalt::zazidid::drawing
