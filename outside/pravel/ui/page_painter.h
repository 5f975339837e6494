// Drawing a laid-out page with QPainter on the printer (or into the PDF file): the same places
// in twips as the RTF document.
#pragma once

#include "outside/pravel/core/page_layout.h"

#include <QFont>
#include <QImage>
#include <map>

class QPainter;
class QPagedPaintDevice;

namespace kovalt::pravel {

/// The font of a text style, sized in twips (for a painter that draws in twips).
QFont PageFont(const TextStyle& style);

/// Draws the page; a page taller than the A4 content area is scaled down to fit.
void PaintPage(QPainter& painter, QPagedPaintDevice& device, const Page& page,
               const std::map<int, QImage>& images);

} // namespace kovalt::pravel
