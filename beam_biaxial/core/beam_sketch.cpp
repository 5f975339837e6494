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
    return sketch.items;
}

} // namespace kovalt::zwilar
