// The shear moduli of 27 materials, as the shear-modulus list shows them.
#pragma once

#include <array>
#include <string_view>

namespace kovalt::launcher::torsion {

inline constexpr int kShearModulusRows = 27;
/// Characters of a row: material (25), "- " (2), grade (16), G right-aligned (6).
inline constexpr int kShearModulusRowLength = 49;

/// The rows in list order (UTF-8), each kShearModulusRowLength characters in fixed columns.
const std::array<std::string_view, kShearModulusRows>& ShearModulusTable();

/// G [N/mm^2] of a row: its characters 42 to 49 (counted from 1) without blanks, read as a number.
double ShearModulusOfRow(std::string_view row);

} // namespace kovalt::launcher::torsion
