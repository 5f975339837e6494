// The sketch of one axis.
#include "beam_sketch.h"

#include "common/core/number_form.h"

namespace kovalt::zwilar {

const beam::SketchStyle& SketchStyle() {
    static const beam::SketchStyle style{
        .textShiftY = 6,
        .supportColour = kSketchBlue,
        .supportHalfBase = 10,
        .supportBaseY = 120,
        .pointLoadColour = kSketchDarkRed,
        .arrowHalfHead = 8,
        .downHeadY = 80,
        .downTailY = 30,
        .upHeadY = 135,
        .upTailY = 185,
        .downLabelDx = 5,
        .downLabelY = 35,
        .upLabelDx = 2,
        .upLabelY = 150,
        .lineLoadColour = kSketchDarkGreen,
        .lineLoadLabelDx = -1,
    };
    return style;
}

namespace {

// A letter of the sketch's face is at most 7 pixels wide, 16 units; a line of text 12 pixels high.
constexpr double kLetterUnits = 16, kLineUnits = 14, kLabelGap = 6;

// Line loads that start at the same place get their labels at the same place: each label that
// would cover one before it moves to the right of that one.
void spreadLineLoadLabels(std::vector<beam::StrokeItem>& items) {
    std::vector<const beam::StrokeItem*> placed;
    for (beam::StrokeItem& item : items) {
        if (item.kind != beam::StrokeItem::Kind::Text || item.colour != kSketchDarkGreen) continue;
        for (bool moved = true; moved;) {
            moved = false;
            for (const beam::StrokeItem* other : placed)
                if (SketchLabelBox(*other).overlaps(SketchLabelBox(item))) {
                    item.x1 = SketchLabelBox(*other).right + kLabelGap;
                    moved = true;
                }
        }
        placed.push_back(&item);
    }
}

} // namespace

LabelBox SketchLabelBox(const beam::StrokeItem& label) {
    return {label.x1, label.y1, label.x1 + kLetterUnits * static_cast<double>(label.text.size()),
            label.y1 + kLineUnits};
}

std::vector<beam::StrokeItem> BeamSketch(const Model& model, Axis axis) {
    beam::SketchStrokes sketch(SketchStyle());
    sketch.beamBar();
    const double L = model.BeamLength;
    if (!(L > 0)) return sketch.items;
    const double scale = beam::kSketchBeamUnits / L;
    const ConstAxisOf ax = AxisData(model, axis);
    for (int i = 0; i < kSupportSlots; ++i) {
        if (ax.SupportUsed[i] != 1 || ax.SupportDist[i] < 0) continue;
        const double s = ax.SupportDist[i] * scale;
        if (beam::SketchDrawable(s)) sketch.support(s, std::string(1, static_cast<char>('A' + i)));
    }
    for (int i = 0; i < kPointLoadRows; ++i) {
        const double s = ax.PointDist[i] * scale;
        if (ax.PointForce[i] != 0 && beam::SketchDrawable(s))
            sketch.pointLoad(s, ax.PointForce[i], "F" + Str(i + 1));
    }
    std::vector<beam::LineLoadRow> rows;
    for (int r = 0; r < kLineLoadRows; ++r)
        rows.push_back({ax.LineLoadQ1[r], ax.LineLoadQ2[r], ax.LineLoadLength[r], ax.LineLoadDist[r]});
    sketch.lineLoads(rows, L, "Q");
    spreadLineLoadLabels(sketch.items);
    return sketch.items;
}

} // namespace kovalt::zwilar
