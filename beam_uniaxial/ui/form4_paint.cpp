// Form4: the faces of its picture buttons and its explanatory drawing.
#include "form4.h"

#include "drawing_kit.h"
#include "table_drawings.h"

#include "common/ui/calculator/picture_buttons.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QPainter>

namespace kovalt::zazidid {
namespace {

using namespace drawing;

// The suite's button face with a beam symbol of this window, drawn in the small font of the
// drawings.
void face(PictureBox* button, int iconWidth, const std::function<void(QPainter&, const QRect&)>& icon) {
    button->setPicture(DrawButtonFace(button->size(), button->accessibleName(), iconWidth,
                                      [&icon](QPainter& p, const QRectF& area) {
                                          p.setRenderHint(QPainter::Antialiasing, false);
                                          p.setFont(SuiteFont("Small Fonts", 6.75));
                                          icon(p, area.toRect());
                                      }));
}

void supportsIcon(QPainter& p, const QRect& r) {
    const int y = r.center().y() - 4;
    Beam(p, r.left() + 2, r.right() - 2, y);
    Support(p, r.left() + 8, y + 2), Support(p, r.right() - 8, y + 2);
}

void clampIcon(QPainter& p, const QRect& r, bool left) {
    const int y = r.center().y();
    const QRect wall(left ? r.left() + 2 : r.right() - 9, r.top() + 2, 8, r.height() - 4);
    Beam(p, left ? wall.right() : r.left() + 2, left ? r.right() - 2 : wall.left(), y);
    Wall(p, wall);
}

void pointLoadsIcon(QPainter& p, const QRect& r) {
    const int y = r.center().y(), xDown = r.left() + 12, xUp = r.right() - 12;
    Beam(p, r.left() + 2, r.right() - 2, y);
    Arrow(p, QPoint(xDown, r.top()), QPoint(xDown, y - 2), QBColor(1));
    Arrow(p, QPoint(xUp, r.bottom()), QPoint(xUp, y + 2), QBColor(1));
    Text(p, xDown + 3, r.top() - 1, "+F", QBColor(1));
    Text(p, xUp - 13, y + 3, "-F", QBColor(1));
}

void lineLoadsIcon(QPainter& p, const QRect& r) {
    const int y = r.bottom() - 6;
    Beam(p, r.left() + 2, r.right() - 2, y);
    LineLoad(p, r.right() - 10, r.left() + 10, y - 2, 9, 18);
    Text(p, r.left(), r.top() - 1, "q2", QBColor(1));
    Text(p, r.right() - 9, r.top() + 5, "q1", QBColor(1));
}

} // namespace

void Form4::drawPictureButtons() {
    face(Picture5, 34, supportsIcon);
    face(Picture2, 34, [](QPainter& p, const QRect& r) { clampIcon(p, r, true); });
    face(Picture1, 34, [](QPainter& p, const QRect& r) { clampIcon(p, r, false); });
    face(Picture3, 44, pointLoadsIcon);
    face(Picture4, 44, lineLoadsIcon);
}

void Form4::drawPicture6() {
    DrawOverviewPicture(Picture6);
}

} // namespace kovalt::zazidid
