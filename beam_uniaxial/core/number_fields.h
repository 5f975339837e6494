// Small routines that every numeric field of zazidid uses: the single-precision number text padded
// to 13 characters (the key navigation over a window's fields is the beam layer's).
#pragma once

#include "beam_common/core/field_navigation.h"

#include <optional>
#include <string>
#include <string_view>

namespace kovalt::zazidid {

/// The number text of value at single precision, blanks appended up to 13 characters (the number
/// stays at the left); nothing when the value does not fit into single precision.
std::optional<std::string> FormatNumberRight13(double value);

/// True when the number of text cannot be shown, so that the field is emptied.
bool NumberOverflows(std::string_view text);

} // namespace kovalt::zazidid
