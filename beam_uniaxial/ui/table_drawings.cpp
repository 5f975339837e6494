// The explanatory drawings of the input windows.
#include "table_drawings.h"

#include "drawing_kit.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QPainter>

namespace kovalt::zazidid {
namespace {

using namespace drawing;

// Draws into a white image of the picture's inner size and gives it to the picture.
template <typename Draw> void drawInto(PictureBox* picture, Draw draw) {
    const QSize size = picture->image().size();
    QImage image = Canvas(size);
    QPainter p;
    Begin(p, image);
    draw(p, size.width(), size.height());
    p.end();
    picture->setPicture(image);
}

const QColor kDimension = QColor(0, 0, 0);

} // namespace

void DrawSupportTablePicture(PictureBox* picture) {
    drawInto(picture, [](QPainter& p, int w, int) {
        const int right = w - 24, y = 20;
        Beam(p, 24, right, y);
        RightEndLine(p, right, y - 12, 72);
        const int xs[] = {60, 160, 250};
        const char* const letters[] = {"A", "B", "C"};
        const char* const names[] = {"dA", "dB", "dC"};
        for (int i = 0; i < 3; ++i) {
            Support(p, xs[i], y + 2, letters[i]);
            Dimension(p, right, xs[i], 68 - 11 * i, names[i], kDimension, LabelAt::Left);
        }
        Text(p, right - 52, y - 16, "rechte Seite", QBColor(8));
    });
}

void DrawPointLoadTablePicture(PictureBox* picture) {
    drawInto(picture, [](QPainter& p, int w, int) {
        // A beam on two supports with a downward force.
        const int y = 32, right1 = w / 2 - 18;
        Beam(p, 14, right1, y);
        Support(p, 24, y + 2), Support(p, right1 - 10, y + 2);
        Arrow(p, QPoint(100, y - 26), QPoint(100, y - 2), QBColor(1));
        Text(p, 104, y - 28, "F", QBColor(1));
        RightEndLine(p, right1, y - 10, 70);
        Dimension(p, right1, 100, 66, "d", kDimension);
        // A clamped beam with an upward force.
        const int left2 = w / 2 + 8, right2 = w - 14;
        Wall(p, QRect(left2, y - 16, 8, 32));
        Beam(p, left2 + 8, right2, y);
        const int x = right2 - 60;
        Arrow(p, QPoint(x, y + 26), QPoint(x, y + 2), QBColor(1));
        Text(p, x + 4, y + 14, "-F", QBColor(1));
        RightEndLine(p, right2, y - 10, 70);
        Dimension(p, right2, x, 66, "d", kDimension);
    });
}

void DrawLineLoadTablePicture(PictureBox* picture) {
    drawInto(picture, [](QPainter& p, int w, int) {
        const int y = 48, right = w - 20, xq1 = right - 110, xq2 = xq1 - 170;
        Beam(p, 20, right, y);
        Support(p, 40, y + 2), Support(p, right - 20, y + 2);
        LineLoad(p, xq1, xq2, y - 2, 18, 36);
        Text(p, xq2 - 16, y - 38, "q2", QBColor(1));
        Text(p, xq1 + 4, y - 22, "q1", QBColor(1));
        RightEndLine(p, right, y - 10, 80);
        p.save();
        p.setPen(QBColor(8));
        p.drawLine(xq2, y + 2, xq2, 80), p.drawLine(xq1, y + 2, xq1, 80);
        p.restore();
        Dimension(p, xq1, xq2, 76, "ql", kDimension);
        Dimension(p, right, xq1, 76, "d", kDimension);
    });
}

void DrawOverviewPicture(PictureBox* picture) {
    drawInto(picture, [](QPainter& p, int w, int) {
        const int y = 30, right = w - 7, xA = 20, xB = 75, xq2 = 35, xq1 = 64, x1 = 100, x2 = 55;
        Beam(p, 8, right, y);
        Support(p, xA, y + 2, "A"), Support(p, xB, y + 2, "B");
        LineLoad(p, xq1, xq2, y - 2, 8, 14);
        Text(p, xq2 - 12, y - 16, "q2", QBColor(1));
        Text(p, xq1 + 2, y - 12, "q1", QBColor(1));
        for (int x : {x1, x2}) {
            p.setPen(QBColor(5));
            p.drawLine(x, y - 6, x, y + 6);
        }
        RightEndLine(p, right, 9, 76);
        Dimension(p, xq1, xq2, 9, "ql", kDimension);
        Dimension(p, right, xq1, 9, "d", kDimension);
        Dimension(p, right, x1, 47, "dx1", QBColor(5), LabelAt::Left);
        Dimension(p, right, xB, 56, "dB", kDimension, LabelAt::Left);
        Dimension(p, right, x2, 65, "dx2", QBColor(5), LabelAt::Left);
        Dimension(p, right, xA, 74, "dA", kDimension, LabelAt::Left);
    });
}

} // namespace kovalt::zazidid
