// The case label table of the pressure window: row captions, units and the last input row of
// each contact case, and the names in the case pictures.
#pragma once

#include "contact_case.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kovalt::dorna {

/// Texts indexed by case 0..8 and row 0..10; cases 1..8, rows 0..4 are filled, the rest is empty.
using ContactTextTable = std::array<std::array<std::string_view, 11>, 9>;

/// Row captions, each 16 characters wide and ending in a colon, so that the colons line up in a
/// fixed-pitch face (UTF-8).
const ContactTextTable& ContactCaseCaptions();
/// "[N]" for the force in row 0, "[mm]" for the dimensions.
const ContactTextTable& ContactCaseUnits();
/// The last input row of each case (index 0..8; entry 0 is 0).
const std::array<int16_t, 9>& ContactCaseLastRow();

/// The last input row of a case; 0 for a number that is no case.
int LastInputRow(int contactCase);

/// Whether feld(row) is shown in the case: the input rows up to the last, and always the pressure.
bool ContactRowShown(int contactCase, int row);

/// The name drawn in the case picture ("Zylinder-Zylinder", ...; "" for a number that is no case).
std::string_view CasePictureText(int contactCase);

/// The pressure row's caption and unit, the same in every case.
inline constexpr std::string_view kPressureCaption = "Flächenpressung p:";
inline constexpr std::string_view kPressureUnit = "[ N/mm^2]";

} // namespace kovalt::dorna
