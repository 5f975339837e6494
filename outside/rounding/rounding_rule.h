// The rounding rule of the outside function rounder (librundal and libwirbo share it).
#pragma once

namespace kovalt {

/// value rounded to digits places after the point, half away from zero on the decimal value:
/// the 15-significant-digit decimal form of value·10^digits is rounded, then divided back
/// (2.675 at 2 places gives 2.68). A value that is not finite, or whose magnitude·10^digits is
/// 1E15 or more, is returned as it is; a rounded zero is +0; negative places count as 0. The same
/// rule holds for every count of places: value·10^digits is taken exactly (not as a product in
/// doubles, and also past 308 places, where 10^digits is beyond a double), and the result is the
/// double nearest to the rounded decimal value.
double RoundDecimal(double value, int digits);

} // namespace kovalt
