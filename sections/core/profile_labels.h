// The label tables of the profile window: the names of the inputs and of the result rows and the
// units of the result rows, per profile (0 exists and stays empty).
#pragma once

#include "profile_shape.h"

#include <array>
#include <string>
#include <string_view>

namespace kovalt::sektrum {

using InputNameTable = std::array<std::array<std::string_view, kInputCount>, kProfileCount + 1>;
using ResultTextTable = std::array<std::array<std::string_view, kResultCount>, kProfileCount + 1>;

const InputNameTable& ProfileInputNames();
const ResultTextTable& ProfileResultNames();
const ResultTextTable& ProfileResultUnits();

/// The number of named inputs / result rows of a profile (they fill rows 0 upwards).
int InputCount(int profile);
int ResultCount(int profile);

/// What a shown row says: the name and ":" ("Ix:"), the unit in brackets ("[cm^4]", "[]").
std::string RowCaption(std::string_view name);
std::string UnitCaption(std::string_view unit);

/// The profile's name as its icon and page speak of it ("I-Profil").
std::string_view ProfileName(int profile);

} // namespace kovalt::sektrum
