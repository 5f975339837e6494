// The case label table of the torsion window: row captions, units and the last input row per case.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kovalt::launcher::torsion {

/// Texts indexed by case 0..8 and row 0..10; cases 1..5, rows 0..4 are filled, the rest is empty.
using TorsionTextTable = std::array<std::array<std::string_view, 11>, 9>;

/// Row captions, each 16 characters so that the colons line up in a fixed-pitch font (UTF-8).
const TorsionTextTable& TorsionRowLabels();
const TorsionTextTable& TorsionRowUnits();

/// The highest input row of each case (index 0..8; cases 1..5: 2, 4, 3, 2, 3).
const std::array<int16_t, 9>& TorsionLastRow();

/// The last input row of a case; 0 for a number that is no case.
int LastInputRow(int torsionCase);

/// The result rows of the shaft cases.
inline constexpr std::string_view kSectionModulusCaption = "Widerstandsmoment Wt:";
inline constexpr std::string_view kSectionModulusUnit = "[cm^3]";
inline constexpr std::string_view kTorsionInertiaCaption = "Trägheitsmoment It:";
inline constexpr std::string_view kTorsionInertiaUnit = "[cm^4]";

/// Whether the row is shown in the case: the input rows up to the last, and rows 6 and 7 in the
/// shaft cases.
bool TorsionRowShown(int torsionCase, int row);

} // namespace kovalt::launcher::torsion
