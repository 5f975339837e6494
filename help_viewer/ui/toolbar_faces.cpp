// The toolbar buttons of the help frame and its icon.
#include "toolbar_faces.h"

#include "sketch_kit.h"

#include "common/ui/look.h"

#include <QPainterPath>
#include <QPixmap>

namespace kovalt::manovi {

using namespace sketch;

namespace {

// Fill of the Back and Forward arrows; their outline is a darker blue.
const QColor kArrowBlue(0, 0, 255);

// A yellow sheet inset 1 px at the sides and 2 px at the top. Blue lines are ruled every 3 px from
// 6 px down, and short ticks run every 3 px along the top edge.
void notepad(QPainter& p, const QRectF& s) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(255, 255, 210));
    p.drawRect(s.adjusted(1, 2, -1, 0));
    p.setPen(QPen(QColor(0, 0, 160), 0.8));
    for (double y = s.top() + 6; y < s.bottom() - 1; y += 3)
        p.drawLine(QPointF(s.left() + 3, y), QPointF(s.right() - 3, y));
    p.setPen(QPen(kMeasure, 1.2));
    for (double x = s.left() + 3; x < s.right() - 1; x += 3)
        p.drawLine(QPointF(x, s.top()), QPointF(x, s.top() + 3));
}

// Drawn in this order, the grey body (38% to 80% of the height) covers the lower part of the top
// sheet, and the bottom sheet (from 75%) overlaps the body.
void printer(QPainter& p, const QRectF& s) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s.left() + 3, s.top(), s.width() - 6, s.height() * 0.45));
    p.setBrush(QColor(110, 110, 130));
    p.drawRoundedRect(QRectF(s.left(), s.top() + s.height() * 0.38, s.width(), s.height() * 0.42), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s.left() + 3, s.bottom() - s.height() * 0.25, s.width() - 6, s.height() * 0.25));
}

void redCross(QPainter& p, const QRectF& s) {
    // A 2.6 px red cross with round caps, inset 2 px so that the caps stay inside the symbol.
    p.setPen(QPen(QColor(220, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
    const QRectF c = s.adjusted(2, 2, -2, -2);
    p.drawLine(c.topLeft(), c.bottomRight());
    p.drawLine(c.topRight(), c.bottomLeft());
}

// The head is as long as the rectangle is tall, and the shaft is 44% of the height thick. In a 22
// × 10 rectangle pointing right, the tip is at the right edge, the head's base 10 px left of it,
// and the shaft 4.4 px thick.
void blueArrow(QPainter& p, const QRectF& s, bool right) {
    const double y = s.center().y(), tip = right ? s.right() : s.left(), tail = right ? s.left() : s.right();
    const double head = right ? tip - s.height() : tip + s.height();
    QPainterPath arrow;
    arrow.moveTo(tip, y);
    arrow.lineTo(head, s.top());
    arrow.lineTo(head, y - s.height() * 0.22);
    arrow.lineTo(tail, y - s.height() * 0.22);
    arrow.lineTo(tail, y + s.height() * 0.22);
    arrow.lineTo(head, y + s.height() * 0.22);
    arrow.lineTo(head, s.bottom());
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 128), 0.8));
    p.setBrush(kArrowBlue);
    p.drawPath(arrow);
}

// The caption's font, smaller where the word would not fit, never below the smallest text size.
QFont captionFont(const QString& caption, double width) {
    // Starting from the 7.5 pt face, the pixel size drops by one per step while the caption is
    // wider than the area and still above kSmallestTextPixels.
    QFont font = SuiteFont("MS Sans Serif", 7.5);
    font.setStretch(QFont::SemiCondensed);
    while (font.pixelSize() > kSmallestTextPixels && QFontMetricsF(font).horizontalAdvance(caption) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

QString ToolbarCaption(ToolbarButton button) {
    switch (button) {
    case ToolbarButton::Contents:
        return "Inhalt";
    case ToolbarButton::Back:
        return "Seite zurück";
    case ToolbarButton::Forward:
        return "Seite vor";
    case ToolbarButton::Print:
        return "Drucken";
    case ToolbarButton::Close:
        return "Schließen";
    }
    // Reached only for a value outside the enum; it gives an empty caption.
    return {};
}

QImage DrawToolbarFace(QSize size, ToolbarButton button) {
    // The picture is painted on a grey button ground instead of white.
    Sketch sketch(size, QColor(212, 208, 200));
    QPainter& p = sketch.painter();
    const QString caption = ToolbarCaption(button);
    const double w = size.width(), h = size.height();
    // Back and Forward get an arrow over their words. The other three get a symbol to the left.
    const bool arrow = button == ToolbarButton::Back || button == ToolbarButton::Forward;
    QRectF textArea(2, 0, w - 4, h);
    if (arrow) { // the arrow above the words
        // The arrow is 22 px wide, centred, and fills the top 42% of the height. It points right
        // only for Forward.
        blueArrow(p, QRectF(w / 2 - 11, 2, 22, h * 0.42), button == ToolbarButton::Forward);
        textArea = QRectF(1, h * 0.45, w - 2, h * 0.55);
    } else { // the symbol left of the word
        // A 13 px square symbol, vertically centred, 3 px from the left edge; the words take the
        // width to its right.
        const QRectF symbol(3, (h - 13) / 2, 13, 13);
        if (button == ToolbarButton::Contents) notepad(p, symbol);
        if (button == ToolbarButton::Print) printer(p, symbol);
        if (button == ToolbarButton::Close) redCross(p, symbol);
        textArea = QRectF(symbol.right() + 1, 0, w - symbol.right() - 2, h);
    }
    // The font is chosen after textArea is known, so the caption shrinks to fit its own area.
    p.setFont(captionFont(caption, textArea.width()));
    p.setPen(kInk);
    p.drawText(textArea, Qt::AlignCenter, caption);
    // A raised edge shows that the picture is a button.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::white);
    p.drawLine(0, 0, size.width() - 1, 0);
    p.drawLine(0, 0, 0, size.height() - 1);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
    p.drawLine(size.width() - 1, 0, size.width() - 1, size.height() - 1);
    return sketch.finish();
}

QIcon HelpFrameIcon() {
    QIcon icon;
    // A 16 px and a 32 px image. Every length is in units u = side / 16, so the larger one is the
    // same drawing doubled.
    for (int side : {16, 32}) {
        // ARGB32 filled transparent, so only the book is opaque.
        QImage transparent(side, side, QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        QPainter p(&transparent);
        p.setRenderHint(QPainter::Antialiasing);
        const double u = side / 16.0;
        p.setPen(QPen(QColor(0, 0, 96), u));
        p.setBrush(QColor(0, 0, 192));
        // A blue book 12 × 14 units with a white strip near its foot and a bold white "?" in its
        // upper 11 units.
        p.drawRoundedRect(QRectF(2 * u, 1 * u, 12 * u, 14 * u), u, u);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3 * u, 12.5 * u, 10.5 * u, 1.5 * u));
        p.setPen(QColor(255, 255, 255));
        p.setFont(SuiteFont("MS Sans Serif", 7.5 * u, true));
        p.drawText(QRectF(2 * u, 1 * u, 12 * u, 11 * u), Qt::AlignCenter, "?");
        // The painter is ended before the image becomes a pixmap.
        p.end();
        icon.addPixmap(QPixmap::fromImage(transparent));
    }
    return icon;
}

} // namespace kovalt::manovi
