// Painting a report page.
#include "page_painter.h"

#include "common/ui/look.h"
#include "outside/pravel/core/page_geometry.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace kovalt::pravel {
namespace {

void paintText(QPainter& painter, const PageBlock& block) {
    const QFont font = PageFont(block.style);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double baseline = block.top + (block.height - metrics.height()) / 2 + metrics.ascent();
    for (const PlacedCell& cell : block.cells)
        painter.drawText(QPointF(cell.x, baseline),
                         QString::fromUcs4(cell.text.data(), static_cast<qsizetype>(cell.text.size())));
}

// A screen picture that the page enlarges goes onto the sheet with each of its pixels repeated
// into a block of whole device pixels, at 300 dots per inch or more, and without the loss of a
// compressed photograph: its lines stay as sharp as drawn, not blurred by an enlargement later.
QImage sharpOnSheet(const QImage& image, const QRectF& place) {
    constexpr double kSheetDpi = 300;
    const double dpi = image.width() * 1440.0 / qMax(1.0, place.width());
    if (dpi >= kSheetDpi) return image;
    const int repeat = static_cast<int>(std::ceil(kSheetDpi / dpi));
    return image.scaled(image.size() * repeat, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void paintPictures(QPainter& painter, const PageBlock& block, const std::map<int, QImage>& images) {
    for (const PlacedPicture& picture : block.pictures) {
        const auto found = images.find(picture.number);
        if (found == images.end()) continue;
        const QRectF place(picture.x, block.top, picture.width, picture.height);
        painter.drawImage(place, sharpOnSheet(found->second, place));
    }
}

} // namespace

QFont PageFont(const TextStyle& style) {
    QFont font =
        SuiteFont(style.face == FontFace::Mono ? "Courier New" : "MS Sans Serif", style.points, style.bold);
    font.setPixelSize(style.points * 20);
    return font;
}

void PaintPage(QPainter& painter, QPagedPaintDevice& device, const Page& page,
               const std::map<int, QImage>& images) {
    // The painter starts at the printable area's corner; the page is laid out from the margins.
    const QRectF printable = device.pageLayout().paintRect(QPageLayout::Point);
    const double scale = device.logicalDpiX() / 1440.0;
    painter.save();
    painter.scale(scale, device.logicalDpiY() / 1440.0);
    painter.translate(kMargin - printable.left() * 20, kMargin - printable.top() * 20);
    if (page.height > kContentHeight) {
        const double fit = static_cast<double>(kContentHeight) / page.height;
        painter.scale(fit, fit);
    }
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (const PageBlock& block : page.blocks) {
        if (block.kind == PageBlock::Kind::Text)
            paintText(painter, block);
        else
            paintPictures(painter, block, images);
    }
    painter.restore();
}

} // namespace kovalt::pravel
