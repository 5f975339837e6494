// The image of a help page on a printed sheet: texts stay texts (so that the sheet can be searched
// and read back), pictures go in as pictures, frames as lines.
#pragma once

class QPainter;
class QWidget;

namespace kovalt::manovi {

/// Paints the page and everything on it at its size on the screen, one screen pixel = 1/96 inch,
/// with its top left corner at the painter's origin.
void PaintPageImage(QPainter& painter, const QWidget& page);

} // namespace kovalt::manovi
