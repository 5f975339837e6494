// The decomposition sketch.
#include "form3_sketch.h"

#include "beam_uniaxial/core/decomposition_sketch.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

namespace kovalt::zazidid {
namespace {

// Each segment is drawn as one straight line in the QBColor of its colour number.
void drawSegments(PictureBox& picture, const std::vector<beam::SketchSegment>& segments) {
    for (const beam::SketchSegment& s : segments)
        picture.line(s.x1, s.y1, s.x2, s.y2, QBColor(s.colour));
}

} // namespace

void SetUpDecompositionPicture(PictureBox& picture) {
    // The background is black and the scale is in pixels, so the coordinates of the segments and
    // the arc are pixel positions.
    picture.setBackColor(QBColor(0));
    picture.setScalePixels();
}

// The sketch is cleared first. Its segments differ depending on whether a computed force is being
// drawn (DrawingComputedForce != 0).
void DrawDecompositionSketch(PictureBox& Bild1, int16_t DrawingComputedForce) {
    Bild1.cls();
    drawSegments(Bild1, beam::DecompositionSketchSegments(DrawingComputedForce != 0));
    // The angle arc belongs only to the example sketch: a computed force returns here without it.
    if (DrawingComputedForce != 0) return;
    const beam::SketchArc arc = beam::ExampleAngleArc();
    Bild1.circle(arc.x, arc.y, arc.radius, QBColor(arc.colour), arc.start, arc.end);
}

void DrawForceComponents(PictureBox& Bild1, double Fx, double Fy, double pi) {
    // There is no cls here: the component lines are drawn over whatever the picture already shows.
    drawSegments(Bild1, beam::ForceComponentSegments(Fx, Fy, pi));
}

} // namespace kovalt::zazidid
