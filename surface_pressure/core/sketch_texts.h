// What the case sketches of the pressure window say: their titles, the notes beside the bodies and
// the letters of the dimensions, which are those of the row captions.
#pragma once

#include <string_view>
#include <vector>

namespace kovalt::dorna {

struct SketchTexts {
    std::vector<std::string_view> title;   ///< lines of the full title
    std::vector<std::string_view> note;    ///< lines under the bodies
    std::vector<std::string_view> letters; ///< the force and the dimensions, in row order
};

/// The texts of the sketch of case 1..8 (empty for a number that is no case).
SketchTexts CaseSketchTexts(int contactCase);

/// The letter of a row caption: its last word before the colon ("Radius       r1:" gives "r1").
std::string_view CaptionLetter(std::string_view caption);

} // namespace kovalt::dorna
