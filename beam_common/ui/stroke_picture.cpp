// Stroke drawing.
#include "stroke_picture.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

namespace kovalt::beam {
namespace {

QColor colourOf(int colour) {
    return colour == kNearBlack ? QColor(1, 0, 0) : QBColor(colour);
}

} // namespace

void DrawStrokes(PictureBox* picture, const std::vector<StrokeItem>& items) {
    using Kind = StrokeItem::Kind;
    for (const StrokeItem& item : items) {
        switch (item.kind) {
        case Kind::Line:
            picture->line(item.x1, item.y1, item.x2, item.y2, colourOf(item.colour));
            break;
        case Kind::Circle:
            picture->circle(item.x1, item.y1, item.radius, colourOf(item.colour));
            break;
        case Kind::Text:
            picture->setForeColor(colourOf(item.colour));
            picture->setCurrent(item.x1, item.y1);
            picture->printText(QString::fromStdString(item.text));
            break;
        }
    }
}

} // namespace kovalt::beam
