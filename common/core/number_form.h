// The suite's number form: Str writes a number as the windows, report jobs and solver files show it,
// Val reads the leading number of a text. Both ignore the locale.
#pragma once

#include <string>
#include <string_view>

namespace kovalt {

/// Number → text: at most 15 significant digits, shortest form, a leading blank unless negative,
/// no "0" before the point (" .5", "-.25"), exponent form where %.15G uses one ("1E-05", "1.5E+15").
/// Never "-0"; a value that is not finite gives the empty text.
std::string Str(double value);

/// The same form for single-precision values, with at most 7 significant digits.
std::string StrSingle(float value);

/// Text → number: the leading number of the text, blanks (IsNumberBlank) anywhere skipped, "." as
/// decimal point, sign and exponent taken; empty or non-numeric text, and numbers beyond the range
/// of a double, give 0. Str's text of the largest double ("1.79769313486232E+308", just beyond
/// it) and the numbers below that text read as the largest double.
double Val(std::string_view text);

/// Whether a text, spaces skipped, is empty or a number as the suite's fields hold it: the
/// characters the key filter lets through (digits, ".", "+", "-") in any order, such as a field
/// may keep as typed, and at most one exponent ("E" or "e", a sign, digits) after a digit, as Str
/// writes it. Anything else (letters, control characters, other bytes) is not.
bool IsNumberText(std::string_view text);

} // namespace kovalt
