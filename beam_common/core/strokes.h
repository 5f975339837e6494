// What the pictures of the beam programs are drawn from: lists of straight strokes, circles and
// texts in the picture's own units, with colours of the 16-colour palette.
#pragma once

#include <string>

namespace kovalt::beam {

/// The colour value 1 itself (red 1, green 0, blue 0) in place of a palette number: practically
/// black, the colour of the diagrams' texts.
inline constexpr int kNearBlack = -1;

/// One stroke (x1, y1)–(x2, y2); a circle of radius (horizontal units) around (x1, y1); or one line
/// of text with its top-left corner at (x1, y1).
struct StrokeItem {
    enum class Kind { Line, Circle, Text } kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0;
    std::string text;
    int colour = 0; ///< palette number, or kNearBlack

    bool operator==(const StrokeItem&) const = default;
};

} // namespace kovalt::beam
