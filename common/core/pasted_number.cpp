// Whole numbers for pasted and dropped text.
#include "pasted_number.h"

#include "number_form.h"
#include "number_scan.h"

#include <algorithm>
#include <optional>

namespace kovalt {
namespace {

std::string_view withoutSurroundingBlanks(std::string_view text) {
    while (!text.empty() && IsNumberBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNumberBlank(text.back()))
        text.remove_suffix(1);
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
    number.text = std::string(withoutSurroundingBlanks(pasted));
    std::replace(number.text.begin(), number.text.end(), ',', '.');
    number.kind = KindOfNumberText(number.text);
    return number;
}

} // namespace kovalt
