// The explanatory drawings of the input windows.
#include "table_drawings.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "common/ui/sketch.h"

#include <QPainter>

namespace kovalt::zazidid {
namespace {

// Draws into a white image of the picture's inner size and gives it to the picture.
template <typename Draw> void drawInto(PictureBox* picture, Draw draw) {
    // Each drawing is laid out in pixels of the picture's current image size, and the lambdas get
    // its width and height so that their right-hand parts follow the width.
    const QSize size = picture->image().size();
    QImage image = Sketch::Canvas(size);
    {
        // The Sketch lives only in this block, so it has been destroyed before the image is given
        // to the picture.
        Sketch sk(image, QBColor(15), Sketch::Rendering::Pixel);
        draw(sk, size.width(), size.height());
    }
    picture->setPicture(image);
}

// Plain black for the dimensions, unlike the QBColor(5) the overview uses to set the evaluation
// points apart.
const QColor kDimension = QColor(0, 0, 0);

} // namespace

void DrawSupportTablePicture(PictureBox* picture) {
    drawInto(picture, [](Sketch& sk, int w, int) {
        // Everything is measured from the right end: with w = 400, the beam runs from 24 to 376.
        const int right = w - 24, y = 20;
        sk.beam(24, right, y);
        sk.rightEndLine(right, y - 12, 72);
        const int xs[] = {60, 160, 250};
        const char* const letters[] = {"A", "B", "C"};
        const char* const names[] = {"dA", "dB", "dC"};
        // The dimension lines sit at heights 68, 57 and 46 (68 - 11 * i), so the three never
        // overlap.
        for (int i = 0; i < 3; ++i) {
            sk.support(xs[i], y + 2, letters[i]);
            sk.dimensionAcross(right, xs[i], 68 - 11 * i, names[i], kDimension, Sketch::LabelAt::Left);
        }
        sk.textAt(right - 52, y - 16, "rechte Seite", QBColor(8));
    });
}

void DrawPointLoadTablePicture(PictureBox* picture) {
    drawInto(picture, [](Sketch& sk, int w, int) {
        // A beam on two supports with a downward force.
        const int y = 32, right1 = w / 2 - 18;
        sk.beam(14, right1, y);
        sk.support(24, y + 2);
        sk.support(right1 - 10, y + 2);
        sk.pointer(QPoint(100, y - 26), QPoint(100, y - 2), QBColor(1));
        sk.textAt(104, y - 28, "F", QBColor(1));
        sk.rightEndLine(right1, y - 10, 70);
        sk.dimensionAcross(right1, 100, 66, "d", kDimension);
        // A clamped beam with an upward force.
        const int left2 = w / 2 + 8, right2 = w - 14;
        sk.wall(QRect(left2, y - 16, 8, 32));
        sk.beam(left2 + 8, right2, y);
        // The upward force stands 60 pixels in from the clamped beam's right end, which is the
        // distance its d measures.
        const int x = right2 - 60;
        sk.pointer(QPoint(x, y + 26), QPoint(x, y + 2), QBColor(1));
        sk.textAt(x + 4, y + 14, "-F", QBColor(1));
        sk.rightEndLine(right2, y - 10, 70);
        sk.dimensionAcross(right2, x, 66, "d", kDimension);
    });
}

void DrawLineLoadTablePicture(PictureBox* picture) {
    drawInto(picture, [](Sketch& sk, int w, int) {
        // With w = 400: right = 380, xq1 = 270 and xq2 = 100, so the load spans 170 pixels and
        // ends 110 pixels before the right end.
        const int y = 48, right = w - 20, xq1 = right - 110, xq2 = xq1 - 170;
        sk.beam(20, right, y);
        sk.support(40, y + 2);
        sk.support(right - 20, y + 2);
        sk.lineLoad(xq1, xq2, y - 2, 18, 36);
        sk.textAt(xq2 - 16, y - 38, "q2", QBColor(1));
        sk.textAt(xq1 + 4, y - 22, "q1", QBColor(1));
        sk.rightEndLine(right, y - 10, 80);
        // The grey pen is set between save and restore, so the dimensions drawn after it keep the
        // Sketch's own pen.
        QPainter& p = sk.painter();
        p.save();
        p.setPen(QBColor(8));
        // Grey extension lines run from the beam down to 80, past the dimension line at 76 that
        // ends on them.
        p.drawLine(xq2, y + 2, xq2, 80);
        p.drawLine(xq1, y + 2, xq1, 80);
        p.restore();
        sk.dimensionAcross(xq1, xq2, 76, "ql", kDimension);
        sk.dimensionAcross(right, xq1, 76, "d", kDimension);
    });
}

void DrawOverviewPicture(PictureBox* picture) {
    drawInto(picture, [](Sketch& sk, int w, int) {
        // Only the right end follows the width; every other position is fixed in pixels.
        const int y = 30, right = w - 7, xA = 20, xB = 75, xq2 = 35, xq1 = 64, x1 = 100, x2 = 55;
        sk.beam(8, right, y);
        sk.support(xA, y + 2, "A");
        sk.support(xB, y + 2, "B");
        sk.lineLoad(xq1, xq2, y - 2, 8, 14);
        sk.textAt(xq2 - 12, y - 16, "q2", QBColor(1));
        sk.textAt(xq1 + 2, y - 12, "q1", QBColor(1));
        for (int x : {x1, x2}) {
            sk.painter().setPen(QBColor(5));
            sk.painter().drawLine(x, y - 6, x, y + 6);
        }
        sk.rightEndLine(right, 9, 76);
        sk.dimensionAcross(xq1, xq2, 9, "ql", kDimension);
        sk.dimensionAcross(right, xq1, 9, "d", kDimension);
        // Going down, each line reaches a point further from the right end (x1 100, B 75, x2 55, A
        // 20), so the four lines don't cross.
        sk.dimensionAcross(right, x1, 47, "dx1", QBColor(5), Sketch::LabelAt::Left);
        sk.dimensionAcross(right, xB, 56, "dB", kDimension, Sketch::LabelAt::Left);
        sk.dimensionAcross(right, x2, 65, "dx2", QBColor(5), Sketch::LabelAt::Left);
        sk.dimensionAcross(right, xA, 74, "dA", kDimension, Sketch::LabelAt::Left);
    });
}

} // namespace kovalt::zazidid
