// Text that reaches a numeric box whole (pasted or dropped): it is taken only when it reads as one
// number, so that the calculation reads exactly the number that was pasted.
#pragma once

#include <string>
#include <string_view>

namespace kovalt {

enum class NumberTextKind {
    Number,     ///< one number as Val reads it whole; a number too small for a double reads as 0
    NotANumber, ///< anything else: letters, a second point, a sign or exponent alone, nothing
    Overflow,   ///< one number, but beyond the range of a double (Val would read it as 0)
};

/// What a box text is, without the blanks, tabs and line ends around it: an optional sign, digits
/// with at most one point (at least one digit), and optionally an exponent ("E" or "e", an optional
/// sign, digits), such as "-3.5e-2", "+.5", "5." or " 2.1E+05".
NumberTextKind KindOfNumberText(std::string_view text);

/// A pasted or dropped text as a numeric box takes it.
struct PastedNumber {
    NumberTextKind kind = NumberTextKind::NotANumber;
    /// The text with every comma made a point, every typographic minus (U+2212) a "-", and the
    /// blanks around it gone: blanks, tabs, line ends and the no-break spaces U+00A0 and U+202F.
    std::string text;
};

/// The pasted text (UTF-8) read as one number ("2,5" is 2.5; "−5" is -5; "1,000.5" has two points
/// and is none; a no-break space inside, as in "1" U+00A0 "234", makes it none too).
PastedNumber ReadPastedNumber(std::string_view pasted);

} // namespace kovalt
