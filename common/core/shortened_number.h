// A number text shortened for a narrow box: the number rounded to fewer significant digits and
// written in the suite's number form, as a spreadsheet cell shows a number wider than the cell.
#pragma once

#include <string>
#include <string_view>

namespace kovalt {

/// The number that the text holds alone (spaces around it allowed: " 12.5", "-1.23456789E+19"),
/// rounded half away from zero to at most `significant` significant digits and written as Str
/// writes it: a leading blank unless negative, no "0" before the point, exponent form where %G
/// with that many digits uses one (" 1.2346E+19", "-.00125", " 123.5"). Empty when the text is not
/// one number, when the power of ten of its first digit lies kExponentBound (number_scan.h) or
/// more from 0, far beyond any double, or when `significant` is below 1.
std::string ShortenedNumber(std::string_view text, int significant);

} // namespace kovalt
