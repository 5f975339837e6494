// The pick list of elastic moduli: 46 materials with E [N/mm^2], each a row of 48 characters in
// fixed columns whose last 7 characters are the modulus ("210 000").
#pragma once

#include <array>
#include <string>

namespace kovalt::beam {

inline constexpr int kElasticModulusRowCount = 46;
inline constexpr int kElasticModulusRowLength = 48; // characters
inline constexpr int kElasticModulusTextLength = 7; // characters

/// The rows in list order (UTF-8).
const std::array<std::string, kElasticModulusRowCount>& ElasticModulusRows();

/// The column heading above the list.
std::string ElasticModulusHeading();

/// What picking a row puts into the E field: its last 7 characters, blanks included.
std::string PickedElasticModulus(const std::string& row);

} // namespace kovalt::beam
