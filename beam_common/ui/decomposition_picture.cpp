// The decomposition sketch.
#include "decomposition_picture.h"

#include "beam_common/core/decomposition_sketch.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

namespace kovalt::beam {
namespace {

// Each segment is drawn as a line in its own palette colour, in the order the core list gives
// them, so a later segment paints over an earlier one where they cross.
void drawSegments(PictureBox& picture, const std::vector<SketchSegment>& segments) {
    for (const SketchSegment& s : segments)
        picture.line(s.x1, s.y1, s.x2, s.y2, QBColor(s.colour));
}

} // namespace

void SetUpDecompositionPicture(PictureBox& picture) {
    picture.setBackColor(QBColor(0));
    // The sketch segments are given in pixels, so the picture is scaled one unit to a pixel before
    // anything is drawn.
    picture.setScalePixels();
}

void DrawDecompositionSketch(PictureBox& Bild1, int16_t DrawingComputedForce) {
    // Clearing first keeps a previous force and its projections from staying in the picture.
    Bild1.cls();
    drawSegments(Bild1, DecompositionSketchSegments(DrawingComputedForce != 0));
    // The early return leaves out the example angle arc whenever the computed force is drawn, so
    // the arc only ever goes with the example figure.
    if (DrawingComputedForce != 0) return;
    const SketchArc arc = ExampleAngleArc();
    Bild1.circle(arc.x, arc.y, arc.radius, QBColor(arc.colour), arc.start, arc.end);
}

void DrawForceComponents(PictureBox& Bild1, double Fx, double Fy, double pi) {
    // There is no cls here: the force is drawn on top of the axes, so DrawDecompositionSketch must
    // run first.
    drawSegments(Bild1, ForceComponentSegments(Fx, Fy, pi));
}

} // namespace kovalt::beam
