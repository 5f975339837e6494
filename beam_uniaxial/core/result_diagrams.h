// The result diagrams of the shear force, the bending moment and the deflection as lists of
// strokes, circles and texts in diagram units: the value axis at x = 535 (the right end of the
// beam), the beam's left end near x = 35, the zero line at y = 65 with positive values below it.
// The points come from the solver's curve files, already shifted into these units; the diagrams
// scale nothing of their own.
#pragma once

#include "beam_common/core/strokes.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kovalt::zazidid {

/// Colours of the diagrams: palette numbers, and the text colour.
enum DiagramColour : int {
    kDiagramBlack = 0,     ///< the circle at the largest shear force
    kDiagramDarkBlue = 1,  ///< the cross at the largest moment or deflection
    kDiagramDarkGreen = 2, ///< the numbered points
    kDiagramBlue = 9,      ///< frame and axis labels
    kDiagramRed = 12,      ///< the curve
    /// Texts: the colour value 1 itself (red 1, green 0, blue 0), practically black.
    kDiagramTextColour = beam::kNearBlack,
};

/// One stroke, circle or text of a diagram.
using DiagramItem = beam::StrokeItem;

/// The words of a curve array as the reader stores them: element 0 the count of words read, then
/// the shifted words.
using CurveWords = std::span<const int16_t>;

/// Shear force: frame, "-Fq"/"+Fq", the 503 curve points of words 1..1006, a circle and "Fqmax" at
/// words 1007/1008, the title "Querkräfte". points must hold at least 1009 elements.
std::vector<DiagramItem> ShearForceDiagram(CurveWords points);

/// Bending moment: frame, "-Mb"/"+Mb", the 502 curve points of words 2..1005, a cross and "Mbmax"
/// at words 1006/1007, the numbered points (word 1 of them, each from word 1008 on, only those whose
/// two words were read), the title "Biegemomente". points must hold at least 1008 elements.
std::vector<DiagramItem> BendingMomentDiagram(CurveWords points);

/// Deflection, laid out as the bending moment, with "-f"/"+f", "fmax" and "Durchbiegungen".
std::vector<DiagramItem> DeflectionDiagram(CurveWords points);

} // namespace kovalt::zazidid
