// Sketches of the Hertz cases: round bodies in section beside their side view, pressed by F.
#include "contact_drawing.h"
#include "contact_sketch_bodies.h"

namespace kovalt::dorna {
namespace {

// The sections share the x axis kLeft. The side views span 118 to 196, to the right of the largest
// section drawn here (62 + 32 = 94).
const double kLeft = 62;      // axis of the sections [px]
const double kViewLeft = 118; // side views
const double kViewRight = 196;

} // namespace

// The lower centre lies at 102 + 24 + 32 = 158, so the two sections touch at y = 126. F pushes
// onto the top of the upper body, an unlabelled counter-force pushes up from below, and the width
// dimension at y = 205 hangs below the lower side view, which ends at 190.
void DrawCylinderOnCylinder(Sketch& s, const QStringList& t) {
    const QPointF upper(kLeft, 102), lower(kLeft, 158);
    const double r1 = 24, r2 = 32;
    RoundBody(s, upper, r1);
    RoundBody(s, lower, r2);
    SideView(s, QRectF(kViewLeft, upper.y() - r1, kViewRight - kViewLeft, 2 * r1));
    SideView(s, QRectF(kViewLeft, lower.y() - r2, kViewRight - kViewLeft, 2 * r2));
    Force(s, upper - QPointF(0, r1), 28, t.value(0));
    Force(s, lower + QPointF(0, r2), 18, QString(), true);
    Radius(s, upper, r1, 145, t.value(2));
    Radius(s, lower, r2, 215, t.value(3));
    DimensionAcross(s, kViewLeft, kViewRight, 205, lower.y() + r2, t.value(1));
}

void DrawSphereOnSphere(Sketch& s, const QStringList& t) {
    // The lower centre lies at 102 + 26 + 34 = 162, so the spheres touch at y = 128.
    const QPointF upper(105, 102), lower(105, 162);
    const double r1 = 26, r2 = 34;
    RoundBody(s, upper, r1, true);
    RoundBody(s, lower, r2, true);
    Force(s, upper - QPointF(0, r1), 30, t.value(0));
    Force(s, lower + QPointF(0, r2), 18, QString(), true);
    Radius(s, upper, r1, 150, t.value(1));
    Radius(s, lower, r2, 330, t.value(2));
}

void DrawCylinderOnPlane(Sketch& s, const QStringList& t) {
    const double plane = 165, r = 30;
    // The centre sits r above the plate top, so the cylinder rests on the plate. The side view
    // spans the same height, and its width is dimensioned 14 px above it.
    const QPointF centre(kLeft, plane - r);
    Block(s, QRectF(14, plane, 186, 28));
    RoundBody(s, centre, r);
    SideView(s, QRectF(kViewLeft, plane - 2 * r, kViewRight - kViewLeft, 2 * r));
    Force(s, centre - QPointF(0, r), 34, t.value(0));
    Radius(s, centre, r, 150, t.value(2));
    DimensionAcross(s, kViewLeft, kViewRight, plane - 2 * r - 14, plane - 2 * r, t.value(1));
}

void DrawSphereOnPlane(Sketch& s, const QStringList& t) {
    const double plane = 170, r = 42;
    // The centre sits r = 42 above the plate top at 170, so the sphere touches the plate at y =
    // 170.
    const QPointF centre(105, plane - r);
    Block(s, QRectF(20, plane, 170, 28));
    RoundBody(s, centre, r, true);
    Force(s, centre - QPointF(0, r), 40, t.value(0));
    Radius(s, centre, r, 30, t.value(1));
}

} // namespace kovalt::dorna
