// Drawing the profile icons and the large profile drawings, all at their sample proportions.
#include "profile_pictures.h"
#include "profile_canvas.h"
#include "profile_outline.h"

#include "common/ui/look.h"
#include "sections/core/profile_labels.h"
#include "sections/core/profile_shape.h"

#include <QtMath>

namespace kovalt::sektrum {
namespace {

// Room left around the model box inside the drawing, so the dimension lines and their letters
// drawn outside the outline stay on the image.
constexpr double kMargin = 38; // room for dimensions [px]
// Gap in pixels between an outline edge and its dimension line; it is added after a model length
// has been turned into pixels with the canvas scale.
constexpr double kGap = 14;    // dimension line off the outline [px]

// The letters of the solid shapes.
void annotateSolid(ProfileCanvas& c, int profile, const Dimensions& x) {
    // The last argument of each dimension call is an offset in pixels: a model length is
    // multiplied by s and kGap is added, so that the line clears the part of the outline in front
    // of it.
    const double s = c.scale();
    switch (profile) {
    case SolidCircle:
        c.horizontal(-x.x0 / 2, x.x0 / 2, 0, x.x0 / 2 * s + kGap, "D");
        break;
    case CircularTube: {
        c.horizontal(-x.x0 / 2, x.x0 / 2, 0, x.x0 / 2 * s + kGap, "D");
        // The inner diameter is drawn as a chord a quarter of the diameter below the centre,
        // ending on the hole. For d = 4: y = -1 and half = sqrt(4 - 1) ≈ 1.73.
        const double y = -x.x1 / 4, half = std::sqrt(x.x1 * x.x1 / 4 - y * y);
        c.horizontal(-half, half, y, 0, "d");
        break;
    }
    case EllipseSection:
        c.vertical(-x.x0 / 2, x.x0 / 2, 0, -(x.x1 / 2 * s + kGap), "a");
        c.horizontal(-x.x1 / 2, x.x1 / 2, 0, x.x0 / 2 * s + kGap, "b");
        break;
    case RectangleSection:
        c.horizontal(-x.x0 / 2, x.x0 / 2, -x.x1 / 2, kGap, "b");
        c.vertical(-x.x1 / 2, x.x1 / 2, -x.x0 / 2, -kGap, "h");
        break;
    case TrapezoidSection:
        c.horizontal(-x.x0 / 2, x.x0 / 2, 0, kGap, "a");
        c.horizontal(-x.x1 / 2, x.x1 / 2, x.x2, -kGap, "b");
        // When the lower width b is the larger, its overhang (b - a) / 2 is added to the offset.
        // For a = 2, b = 4 and scale 10 px/cm this adds 10 px, so h clears the wider side.
        c.vertical(0, x.x2, -x.x0 / 2, -kGap - (x.x0 < x.x1 ? (x.x1 - x.x0) / 2 * s : 0), "h");
        break;
    case TriangleSection:
        c.horizontal(-x.x0 / 2, x.x0 / 2, 0, kGap, "b");
        c.vertical(0, x.x1, -x.x0 / 2, -kGap, "h");
        break;
    case HexagonSection:
    case OctagonSection: {
        const double corners = profile == HexagonSection ? 6 : 8;
        // r is the distance from the centre to a corner and flatEnd is half a flat side. For a
        // hexagon with a = 2: r ≈ 1.155, flatEnd ≈ 0.577. The line for a is drawn at the end of
        // the top flat and pushed out by the corner's overhang r - flatEnd.
        const double r = x.x0 / 2 / std::cos(M_PI / corners);
        const double flatEnd = x.x0 / 2 * std::tan(M_PI / corners);
        c.vertical(-x.x0 / 2, x.x0 / 2, flatEnd, (r - flatEnd) * s + kGap, "a");
        break;
    }
    case RectangularHollowSection:
        c.horizontal(-x.x0 / 2, x.x0 / 2, -x.x1 / 2, kGap, "B");
        c.vertical(-x.x1 / 2, x.x1 / 2, -x.x0 / 2, -kGap, "H");
        c.thicknessAcross(x.x0 / 2 - x.x2, x.x0 / 2, x.x1 / 4, "d");
        break;
    default:
        break;
    }
}

void annotateIandU(ProfileCanvas& c, int profile, const Dimensions& x, const QPointF& centroid) {
    // tf is the thickness of one flange, the part of H that the inner height h leaves over at the
    // top and the bottom.
    const double s = c.scale(), B = x.x0, H = x.x1, d = x.x2, h = x.x3, tf = (H - h) / 2;
    const bool channel = profile == UChannel;
    // A channel starts at x = 0 with its web on the left, while an I-section is centred on x = 0.
    // The two widths and the web's right edge follow from that.
    const double left = channel ? 0 : -B / 2, right = channel ? B : B / 2;
    const double webRight = channel ? d : d / 2;
    c.horizontal(left, right, H / 2, -kGap, "B");
    c.vertical(-H / 2, H / 2, left, -kGap, "H");
    c.vertical(-h / 2, h / 2, webRight, (right - webRight) * s + kGap, "h");
    c.thicknessAcross(webRight - d, webRight, -H / 4, "d");
    c.thicknessUpDown(H / 2 - tf, H / 2, right - (right - webRight) * 0.3, "t");
    if (channel) {
        // For a channel only, e1 and e2 split the width at the centroid's x: e1 runs from the back
        // of the web and e2 to the flange tips.
        c.horizontal(0, centroid.x(), -H / 2, kGap, "e1");
        c.horizontal(centroid.x(), B, -H / 2, kGap, "e2");
    }
}

void annotateComposed(ProfileCanvas& c, int profile, const Dimensions& x, const QPointF& centroid) {
    const double s = c.scale(), B = x.x0, H = x.x1;
    switch (profile) {
    case ISection:
    case UChannel:
        annotateIandU(c, profile, x, centroid);
        break;
    case ZSection: {
        // w is half the web thickness; the Z's flanges reach B from the web's outer faces, one to
        // each side.
        const double w = x.x2 / 2, t = x.x3;
        c.horizontal(-w, -w + B, -H / 2, kGap, "B");
        c.vertical(-H / 2, H / 2, w - B, -kGap, "H");
        c.thicknessAcross(-w, w, -H / 4, "d");
        c.thicknessUpDown(-H / 2, -H / 2 + t, -w + B * 0.75, "t");
        break;
    }
    case CruciformSection: {
        const double t = x.x2, d = x.x3;
        c.horizontal(-B / 2, B / 2, -t / 2, (H / 2 - t / 2) * s + kGap, "B");
        c.vertical(-H / 2, H / 2, -d / 2, -((B - d) / 2 * s + kGap), "H");
        c.thicknessUpDown(-t / 2, t / 2, B / 2 - B * 0.12, "t");
        c.thicknessAcross(-d / 2, d / 2, H / 2 * 0.7, "d");
        break;
    }
    case TSection: {
        const double d = x.x2, t = x.x3;
        c.horizontal(-B / 2, B / 2, H, -kGap, "B");
        c.vertical(0, H, -d / 2, -((B - d) / 2 * s + kGap), "H");
        c.thicknessAcross(-d / 2, d / 2, H * 0.25, "d");
        c.thicknessUpDown(H - t, H, -B / 2 * 0.7, "t");
        // e1 runs from the centroid up to the top of the flange and e2 from the foot of the web up
        // to the centroid. The T stands on y = 0.
        c.vertical(centroid.y(), H, B / 2, kGap, "e1");
        c.vertical(0, centroid.y(), d / 2, (B - d) / 2 * s + kGap, "e2");
        break;
    }
    case LAngle: {
        const double d = x.x2, t = x.x3;
        c.horizontal(0, B, 0, kGap, "B");
        c.vertical(0, H, 0, -kGap, "H");
        c.thicknessAcross(0, d, H * 0.8, "d");
        c.thicknessUpDown(0, t, B * 0.85, "t");
        // The angle's corner is at the origin. ex1 and ex2 split the height at the centroid's y,
        // and ey1 and ey2 split the width at the centroid's x.
        c.vertical(0, centroid.y(), B, kGap, "ex1");
        c.vertical(centroid.y(), H, d, (B - d) * s + kGap, "ex2");
        c.horizontal(0, centroid.x(), H, -kGap, "ey1");
        c.horizontal(centroid.x(), B, H, -kGap, "ey2");
        break;
    }
    default:
        break;
    }
}

// The short name under an icon.
QString IconName(int profile) {
    // The names are indexed by profile number 1..15; entry 0 only fills the unused index.
    static const char* names[] = {"",         "Kreis",    "Rohr",     "Ellipse",    "Rechteck", "Trapez",
                                  "Dreieck",  "Sechseck", "Achteck",  "Hohlprofil", "I-Profil", "U-Profil",
                                  "Z-Profil", "Kreuz",    "T-Profil", "L-Profil"};
    return IsProfile(profile) ? names[profile] : "";
}

QRectF modelBox(const QPainterPath& outline) {
    return outline.boundingRect();
}

} // namespace

QImage ProfileDrawing(int profile) {
    QImage image(kProfileDrawingSize, QImage::Format_RGB32);
    const Dimensions x = SampleDimensions(profile);
    const QPainterPath outline = ProfileOutline(profile, x);
    // An empty outline leaves a white page and skips the canvas.
    if (outline.isEmpty()) {
        image.fill(Qt::white);
        return image;
    }
    ProfileCanvas c(image, modelBox(outline), kMargin);
    // The section is drawn first, then the centroid axes, then the dimensions over them. Only the
    // annotate function that knows the profile draws anything; the other one falls to its default.
    c.section(outline);
    const QPointF centroid = ProfileCentroid(profile, x);
    c.axes(centroid.x(), centroid.y());
    annotateSolid(c, profile, x);
    annotateComposed(c, profile, x, centroid);
    return image;
}

QImage ProfileIcon(int profile, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    const Dimensions x = SampleDimensions(profile);
    const QPainterPath outline = ProfileOutline(profile, x);
    if (outline.isEmpty()) {
        image.fill(Qt::white);
        return image;
    }
    const double textHeight = 12;
    // The shape takes the icon minus a 12 px strip at the bottom for the name.
    QImage shape(size.width(), size.height() - static_cast<int>(textHeight), QImage::Format_RGB32);
    {
        // The block ends the canvas before shape is read below.
        ProfileCanvas c(shape, modelBox(outline), 5);
        c.section(outline, 3.5);
    }
    // The icon is filled with the shape's corner pixel, so the name strip gets the same background
    // as the canvas.
    image.fill(shape.pixel(0, 0));
    QPainter p(&image);
    p.drawImage(0, 0, shape);
    p.setFont(SuiteFont("Small Fonts", 6.5));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, size.height() - textHeight - 1, size.width(), textHeight), Qt::AlignCenter,
               IconName(profile));
    return image;
}

} // namespace kovalt::sektrum
