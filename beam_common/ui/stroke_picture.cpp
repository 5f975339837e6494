// Stroke drawing.
#include "stroke_picture.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QPointF>

namespace kovalt::beam {
namespace {

QColor colourOf(int colour) {
    return colour == kNearBlack ? QColor(1, 0, 0) : QBColor(colour);
}

/// The end of the run of strokes from `first` on that each start where the one before ends, in
/// its colour: drawn as one line through their points.
size_t chainEnd(const std::vector<StrokeItem>& items, size_t first) {
    size_t end = first + 1;
    while (end < items.size() && items[end].kind == StrokeItem::Kind::Line &&
           items[end].colour == items[first].colour && items[end].x1 == items[end - 1].x2 &&
           items[end].y1 == items[end - 1].y2)
        ++end;
    return end;
}

} // namespace

void DrawStrokes(PictureBox* picture, const std::vector<StrokeItem>& items) {
    std::vector<QPointF> chain;
    for (size_t i = 0; i < items.size();) {
        const StrokeItem& item = items[i];
        switch (item.kind) {
        case StrokeItem::Kind::Line: {
            const size_t end = chainEnd(items, i);
            chain.assign(1, QPointF(item.x1, item.y1));
            for (size_t k = i; k < end; ++k)
                chain.emplace_back(items[k].x2, items[k].y2);
            picture->polyline(chain, colourOf(item.colour));
            i = end;
            continue;
        }
        case StrokeItem::Kind::Circle:
            picture->circle(item.x1, item.y1, item.radius, colourOf(item.colour));
            break;
        case StrokeItem::Kind::Text:
            picture->setForeColor(colourOf(item.colour));
            picture->setCurrent(item.x1, item.y1);
            picture->printText(QString::fromStdString(item.text));
            break;
        }
        ++i;
    }
}

} // namespace kovalt::beam
