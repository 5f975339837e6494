// Small routines that every numeric field of zazidid uses: the single-precision number text padded
// to 13 characters, and the key navigation over a window's fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kovalt::beam {

/// The number text of value at single precision, blanks appended up to 13 characters (the number
/// stays at the left); nothing when the value does not fit into single precision.
std::optional<std::string> FormatNumberRight13(double value);

/// True when the number of text cannot be shown, so that the field is emptied.
bool NumberOverflows(std::string_view text);

/// Key codes of the navigation.
enum NavigationKey : int { kKeyEnter = 13, kKeyPageUp = 33, kKeyPageDown = 34, kKeyUp = 38, kKeyDown = 40 };

/// The field that gets the focus after a key in field index: down and up step one row of step
/// fields, Enter goes to the next field and wraps from the last to the first, page up and page down
/// go to the first and last field; a step out of 0..last keeps the field.
int NavigateFields(int index, int keyCode, int step, int last);

} // namespace kovalt::beam
