// Painting a report page.
#include "page_painter.h"

#include "common/ui/look.h"
#include "outside/pravel/core/page_geometry.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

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

void paintPictures(QPainter& painter, const PageBlock& block, const std::map<int, QImage>& images) {
    for (const PlacedPicture& picture : block.pictures) {
        const auto found = images.find(picture.number);
        if (found == images.end()) continue;
        painter.drawImage(QRectF(picture.x, block.top, picture.width, picture.height), found->second);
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
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageBlock& block : page.blocks) {
        if (block.kind == PageBlock::Kind::Text)
            paintText(painter, block);
        else
            paintPictures(painter, block, images);
    }
    painter.restore();
}

} // namespace kovalt::pravel
