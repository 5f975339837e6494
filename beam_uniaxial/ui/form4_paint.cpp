// Form4: the faces of its picture buttons and its explanatory drawing.
#include "form4.h"

#include "table_drawings.h"

#include "common/ui/calculator/picture_buttons.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "common/ui/sketch.h"

#include <QPainter>

namespace kovalt::zazidid {
namespace {

// The suite's button face with a beam symbol of this window, drawn in the small font of the
// drawings.
void face(PictureBox* button, int iconWidth, const std::function<void(Sketch&, const QRect&)>& icon) {
    // The face is built from the button's size and accessible name, with iconWidth kept for the
    // symbol. Inside it the painter draws without antialiasing and in a small font, and the icon
    // gets the symbol area rounded to a whole-pixel rectangle.
    button->setPicture(DrawButtonFace(button->size(), button->accessibleName(), iconWidth,
                                      [&icon](QPainter& p, const QRectF& area) {
                                          p.setRenderHint(QPainter::Antialiasing, false);
                                          p.setFont(SuiteFont("Small Fonts", 6.75));
                                          Sketch sk(p);
                                          icon(sk, area.toRect());
                                      }));
}

void supportsIcon(Sketch& sk, const QRect& r) {
    // The beam lies 4 px above the centre. Each support stands 8 px in from one side, 2 px below
    // the beam line.
    const int y = r.center().y() - 4;
    sk.beam(r.left() + 2, r.right() - 2, y);
    sk.support(r.left() + 8, y + 2);
    sk.support(r.right() - 8, y + 2);
}

void clampIcon(Sketch& sk, const QRect& r, bool left) {
    const int y = r.center().y();
    // The wall is 8 px wide and inset 2 px at the chosen side and at top and bottom. The beam runs
    // from the wall's inner edge to the other end.
    const QRect wall(left ? r.left() + 2 : r.right() - 9, r.top() + 2, 8, r.height() - 4);
    sk.beam(left ? wall.right() : r.left() + 2, left ? r.right() - 2 : wall.left(), y);
    sk.wall(wall);
}

void pointLoadsIcon(Sketch& sk, const QRect& r) {
    const int y = r.center().y(), xDown = r.left() + 12, xUp = r.right() - 12;
    sk.beam(r.left() + 2, r.right() - 2, y);
    // +F points down from the top to 2 px above the beam, 12 px in from the left. -F points up
    // from the bottom to 2 px below it, 12 px in from the right. Both are drawn in colour 1.
    sk.pointer(QPoint(xDown, r.top()), QPoint(xDown, y - 2), QBColor(1));
    sk.pointer(QPoint(xUp, r.bottom()), QPoint(xUp, y + 2), QBColor(1));
    sk.textAt(xDown + 3, r.top() - 1, "+F", QBColor(1));
    sk.textAt(xUp - 13, y + 3, "-F", QBColor(1));
}

void lineLoadsIcon(Sketch& sk, const QRect& r) {
    const int y = r.bottom() - 6;
    sk.beam(r.left() + 2, r.right() - 2, y);
    // The line load is drawn from the right side to the left, 2 px above a beam lying 6 px above
    // the bottom. q1 is labelled at the right and q2 at the left, matching the table's edges.
    sk.lineLoad(r.right() - 10, r.left() + 10, y - 2, 9, 18);
    sk.textAt(r.left(), r.top() - 1, "q2", QBColor(1));
    sk.textAt(r.right() - 9, r.top() + 5, "q1", QBColor(1));
}

} // namespace

void Form4::drawPictureButtons() {
    // The support and clamp symbols get 34 px of the face, and the two load symbols get 44.
    face(Picture5, 34, supportsIcon);
    face(Picture2, 34, [](Sketch& sk, const QRect& r) { clampIcon(sk, r, true); });
    face(Picture1, 34, [](Sketch& sk, const QRect& r) { clampIcon(sk, r, false); });
    face(Picture3, 44, pointLoadsIcon);
    face(Picture4, 44, lineLoadsIcon);
}

void Form4::drawPicture6() {
    DrawOverviewPicture(Picture6);
}

} // namespace kovalt::zazidid
