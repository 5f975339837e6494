// Outlines of the fifteen profiles. Symmetric shapes are centred on the origin; the others put their
// reference edges on the axes as their centroid distances are measured (U web, T web end, L corner).
#include "profile_outline.h"
#include "profile_canvas.h"

#include "sections/core/profile_shape.h"

#include <QtMath>

namespace kovalt::sektrum {
namespace {

QPainterPath regularPolygon(int corners, double acrossFlats, double startDegrees) {
    const double r = acrossFlats / 2 / std::cos(M_PI / corners);
    QPolygonF p;
    for (int i = 0; i < corners; ++i) {
        const double t = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        p << QPointF(r * std::cos(t), r * std::sin(t));
    }
    QPainterPath path;
    path.addPolygon(p);
    path.closeSubpath();
    return path;
}

QPainterPath centredRect(double w, double h) {
    QPainterPath path;
    path.addRect(QRectF(-w / 2, -h / 2, w, h));
    return path;
}

// B (x0) and H (x1) are the overall width and height for each shape in this switch; x2 and x3 mean
// different walls per shape.
QPainterPath composed(int profile, const Dimensions& x) {
    const double B = x.x0, H = x.x1;
    switch (profile) {
    case ISection: {
        // x3 is the web height between the flanges, so each flange is (H - x3)/2 thick; the sample
        // {8, 10, 0.9, 8.4} gives flanges 0.8 thick and a half-web of 0.45.
        const double d = x.x2, tf = (H - x.x3) / 2, b = B / 2, w = d / 2, y = H / 2;
        return Polygon({{-b, -y},
                        {b, -y},
                        {b, -y + tf},
                        {w, -y + tf},
                        {w, y - tf},
                        {b, y - tf},
                        {b, y},
                        {-b, y},
                        {-b, y - tf},
                        {-w, y - tf},
                        {-w, -y + tf},
                        {-b, -y + tf}});
    }
    case UChannel: {
        // The web's back lies on x = 0 and the web is d thick; the flanges reach to x = B.
        const double d = x.x2, tf = (H - x.x3) / 2, y = H / 2;
        return Polygon(
            {{0, -y}, {B, -y}, {B, -y + tf}, {d, -y + tf}, {d, y - tf}, {B, y - tf}, {B, y}, {0, y}});
    }
    case ZSection: {
        // The web is x2 wide and centred on the origin; the bottom flange runs right and the top
        // one left, each B long and x3 thick. Sample {5.5, 10, 1, 1}: the bottom flange spans x =
        // -0.5 to 5.0.
        const double w = x.x2 / 2, t = x.x3, y = H / 2;
        return Polygon({{-w, -y},
                        {-w + B, -y},
                        {-w + B, -y + t},
                        {w, -y + t},
                        {w, y},
                        {w - B, y},
                        {w - B, y - t},
                        {-w, y - t}});
    }
    case CruciformSection: {
        // The horizontal bar is B long and x2 high; the vertical bar is H tall and x3 wide.
        const double b = B / 2, y = H / 2, t = x.x2 / 2, w = x.x3 / 2;
        return Polygon({{-w, -y},
                        {w, -y},
                        {w, -t},
                        {b, -t},
                        {b, t},
                        {w, t},
                        {w, y},
                        {-w, y},
                        {-w, t},
                        {-b, t},
                        {-b, -t},
                        {-w, -t}});
    }
    case TSection: {
        // The web end lies on y = 0 and the flange face on y = H; x3 is the flange thickness.
        const double b = B / 2, w = x.x2 / 2, t = x.x3;
        return Polygon({{-w, 0}, {w, 0}, {w, H - t}, {b, H - t}, {b, H}, {-b, H}, {-b, H - t}, {-w, H - t}});
    }
    case LAngle: {
        const double d = x.x2, t = x.x3;
        // The outer corner lies at the origin; the bottom leg is t thick, and the vertical leg is
        // d thick.
        return Polygon({{0, 0}, {B, 0}, {B, t}, {d, t}, {d, H}, {0, H}});
    }
    // Every other profile returns an empty path; ProfileOutline handles the remaining profiles
    // itself before it calls composed.
    default:
        return {};
    }
}

} // namespace

Dimensions SampleDimensions(int profile) {
    switch (profile) {
    case SolidCircle:
        return {10};
    case CircularTube:
        return {10, 7};
    case EllipseSection:
        return {8, 12};
    case RectangleSection:
        return {7, 10};
    case TrapezoidSection:
        return {10, 6, 7};
    case TriangleSection:
        return {10, 8};
    case HexagonSection:
    case OctagonSection:
        return {9};
    case RectangularHollowSection:
        return {11, 8, 1};
    case ISection:
        return {8, 10, 0.9, 8.4};
    case UChannel:
        return {6, 10, 1, 8.4};
    case ZSection:
        return {5.5, 10, 1, 1};
    case CruciformSection:
        return {10, 10, 1.4, 1.4};
    case TSection:
        return {9, 8, 1.2, 1.4};
    case LAngle:
        return {7, 10, 1.3, 1.3};
    default:
        return {};
    }
}

QPainterPath ProfileOutline(int profile, const Dimensions& x) {
    QPainterPath path;
    // The odd-even rule turns the tube's second circle into a hole.
    path.setFillRule(Qt::OddEvenFill);
    switch (profile) {
    case SolidCircle:
        path.addEllipse(QPointF(0, 0), x.x0 / 2, x.x0 / 2);
        return path;
    case CircularTube:
        path.addEllipse(QPointF(0, 0), x.x0 / 2, x.x0 / 2);
        path.addEllipse(QPointF(0, 0), x.x1 / 2, x.x1 / 2);
        return path;
    case EllipseSection:
        // x1 gives the horizontal diameter and x0 the vertical one.
        path.addEllipse(QPointF(0, 0), x.x1 / 2, x.x0 / 2);
        return path;
    case RectangleSection:
        return centredRect(x.x0, x.x1);
    case TrapezoidSection: {
        const double a = x.x0 / 2, b = x.x1 / 2;
        // The bottom edge is x0 wide on y = 0, and the top edge is x1 wide at height x2.
        return Polygon({{-a, 0}, {a, 0}, {b, x.x2}, {-b, x.x2}});
    }
    case TriangleSection:
        return Polygon({{-x.x0 / 2, 0}, {x.x0 / 2, 0}, {0, x.x1}});
    case HexagonSection:
        return regularPolygon(6, x.x0, 0);
    case OctagonSection:
        return regularPolygon(8, x.x0, 22.5);
    case RectangularHollowSection:
        path = centredRect(x.x0, x.x1);
        // The inner rectangle is inset by the wall x2 on each side; the sample {11, 8, 1} gives
        // 9×6.
        path.addPath(centredRect(x.x0 - 2 * x.x2, x.x1 - 2 * x.x2));
        return path;
    default:
        return composed(profile, x);
    }
}

QPointF ProfileCentroid(int profile, const Dimensions& x) {
    const auto rows = SectionProperties(profile, x);
    switch (profile) {
    case TrapezoidSection:
        // y = h/3·(2·top + bottom)/(bottom + top); the sample {10, 6, 7} gives 7/3·22/16 ≈ 3.21.
        return {0, x.x2 / 3 * (2 * x.x1 + x.x0) / (x.x0 + x.x1)};
    case TriangleSection:
        return {0, x.x1 / 3};
    case UChannel:
        // The property values are divided by 10 to turn mm into the model's cm. Without a result,
        // 0 is used.
        return {rows ? rows->values[0] / 10 : 0, 0}; // e1 [mm]
    case TSection:
        // The T's centroid lies e1 below the flange face at y = H.
        return {0, x.x1 - (rows ? rows->values[0] / 10 : 0)}; // e1 from the flange's face
    case LAngle:
        return rows ? QPointF(rows->values[2] / 10, rows->values[0] / 10) : QPointF(); // ey1, ex1
    default:
        // Every remaining profile is centred on the origin with point or mirror symmetry, so its
        // centroid is the origin.
        return {0, 0};
    }
}

} // namespace kovalt::sektrum
