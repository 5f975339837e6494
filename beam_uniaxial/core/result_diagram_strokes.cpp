// The tables of the fixed strokes of the result diagrams.
#include "result_diagram_strokes.h"

namespace kovalt::zazidid::diagram {
namespace {

const std::vector<Chain> kFrame = {
    {{535, 21}, {535, 108}},                            // value axis
    {{531, 21}, {539, 21}},   {{531, 108}, {539, 108}}, // bars at its ends
    {{535, 7}, {539, 21}},    {{535, 7}, {531, 21}},    // upper arrow head
    {{535, 122}, {539, 108}}, {{535, 122}, {531, 108}}, // lower arrow head
    {{31, 61}, {31, 69}},                               // tick at the left end of the distance axis
    {{17, 65}, {31, 61}},     {{17, 65}, {31, 69}},     // its arrow head, pointing left
    {{37, 52}, {41, 60}},     {{43, 52}, {35, 60}},     // the letter x
    {{535, 65}, {31, 65}},                              // zero line
};

const std::vector<Chain> kShearLabels = {
    // -Fq
    {{538, 41}, {543, 41}},
    {{548, 35}, {554, 35}},
    {{546, 41}, {550, 41}},
    {{548, 35}, {545, 47}},
    {{554, 41}, {554, 43}, {554, 45}, {558, 45}},
    {{554, 41}, {556, 39}, {560, 39}, {557, 49}},
    // +Fq
    {{542, 94}, {540, 102}},
    {{538, 98}, {544, 98}},
    {{548, 92}, {554, 92}},
    {{546, 98}, {550, 98}},
    {{548, 92}, {545, 104}},
    {{554, 98}, {554, 100}, {554, 102}, {558, 102}},
    {{554, 98}, {556, 96}, {560, 96}, {557, 106}},
};

const std::vector<Chain> kMomentLabels = {
    // -Mb
    {{540, 26}, {545, 26}},
    {{550, 20}, {547, 32}},
    {{550, 20}, {551, 26}, {556, 20}, {553, 32}},
    {{559, 20}, {556, 32}},
    {{557, 26}, {561, 26}, {562, 28}, {561, 30}, {560, 32}, {556, 32}},
    // +Mb
    {{542, 93}, {540, 101}},
    {{538, 97}, {544, 97}},
    {{548, 91}, {545, 103}},
    {{548, 91}, {549, 97}, {554, 91}, {551, 103}},
    {{557, 91}, {554, 103}},
    {{555, 97}, {559, 97}, {560, 99}, {559, 101}, {558, 103}, {554, 103}},
};

const std::vector<Chain> kDeflectionLabels = {
    // -f
    {{542, 35}, {547, 35}},
    {{550, 41}, {552, 31}, {554, 29}, {556, 29}, {556, 31}},
    {{550, 35}, {553, 35}},
    // +f
    {{546, 89}, {544, 97}},
    {{542, 93}, {548, 93}},
    {{550, 99}, {552, 89}, {554, 87}, {556, 87}, {556, 89}},
    {{550, 93}, {553, 93}},
};

} // namespace

std::span<const Chain> FrameChains() {
    return kFrame;
}

std::span<const Chain> AxisLabelChains(Quantity quantity) {
    switch (quantity) {
    case Quantity::Shear:
        return kShearLabels;
    case Quantity::Moment:
        return kMomentLabels;
    case Quantity::Deflection:
        return kDeflectionLabels;
    }
    return {};
}

} // namespace kovalt::zazidid::diagram
