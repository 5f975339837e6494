// The image of a help page on a printed sheet: texts stay texts (so that the sheet can be searched
// and read back), pictures go in drawn anew at the sheet's resolution, frames as lines.
#pragma once

class QPainter;

namespace kovalt::manovi {

class HelpPage;

/// Paints the page and everything on it at its size on the screen, one screen pixel = 1/96 inch,
/// with its top left corner at the painter's origin.
void PaintPageImage(QPainter& painter, const HelpPage& page);

} // namespace kovalt::manovi
