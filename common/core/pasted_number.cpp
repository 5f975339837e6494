// Whole numbers for pasted and dropped text.
#include "pasted_number.h"

#include "number_form.h"
#include "number_scan.h"

#include <array>
#include <optional>
#include <string>

namespace kovalt {
namespace {

// PDF viewers and web pages put no-break spaces around a number they copy (U+00A0 and U+202F, in
// UTF-8 as QString::toStdString hands them over): blanks around a paste, never inside it.
constexpr std::array<std::string_view, 2> kNoBreakSpaces{"\xC2\xA0", "\xE2\x80\xAF"};
// The typographic minus (U+2212) of such a copy stands for the minus of the grammar.
constexpr std::string_view kTypographicMinus = "\xE2\x88\x92";

std::string_view withoutSurroundingBlanks(std::string_view text) {
    while (!text.empty() && IsNumberBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNumberBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view withoutSurroundingPasteBlanks(std::string_view text) {
    size_t before = 0;
    do {
        before = text.size();
        text = withoutSurroundingBlanks(text);
        for (std::string_view space : kNoBreakSpaces) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    } while (text.size() != before);
    return text;
}

} // namespace

NumberTextKind KindOfNumberText(std::string_view text) {
    text = withoutSurroundingBlanks(text);
    const std::optional<ScannedNumber> number = ScanNumber(text);
    if (!number || number->end != text.size()) return NumberTextKind::NotANumber;
    // Val reads a number beyond the range of a double as 0, and one too small for it as 0 too: the
    // magnitude tells the two apart.
    if (Val(text) != 0.0) return NumberTextKind::Number;
    const std::optional<long long> magnitude = MagnitudeOf(*number);
    return magnitude && *magnitude >= 0 ? NumberTextKind::Overflow : NumberTextKind::Number;
}

PastedNumber ReadPastedNumber(std::string_view pasted) {
    PastedNumber number;
    const std::string_view kept = withoutSurroundingPasteBlanks(pasted);
    number.text.reserve(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept.substr(i).starts_with(kTypographicMinus)) {
            number.text += '-';
            i += kTypographicMinus.size() - 1;
        } else {
            number.text += kept[i] == ',' ? '.' : kept[i];
        }
    }
    number.kind = KindOfNumberText(number.text);
    return number;
}

} // namespace kovalt
