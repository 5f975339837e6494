// The dotted frame that shows the keyboard focus of the suite's own controls (picture buttons,
// links, the results slider), where the style draws none.
#pragma once

class QPainter;
class QPalette;
class QRect;

namespace kovalt {

/// The focus frame drawn over a control: dots of the palette's window text colour
/// between dots of its base colour, one pixel wide, along the edge of frame (from its left and
/// top to one pixel beyond its right and bottom, as QPainter::drawRect draws), seen on light
/// faces and dark ones alike. Nothing for a frame narrower or lower than 2 pixels.
void PaintFocusFrame(QPainter& painter, const QRect& frame, const QPalette& palette);

} // namespace kovalt
