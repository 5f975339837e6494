// Fuzz target of pasted text: a text that a numeric box takes reads with Val as exactly the double
// nearest the decimal number it writes, an overflow lies truly beyond the largest double, and every
// text that is not one number is refused whole.
#include "common/core/number_form.h"
#include "common/core/pasted_number.h"
#include "common/testing/exact_decimal.h"
#include "common/testing/fuzz_require.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using kovalt::NumberTextKind;
using kovalt::fuzz::ExactDecimal;
using kovalt::fuzz::Require;

/// What a box takes of a paste, made here apart from the reader: the blanks around it go (ASCII
/// and the no-break spaces U+00A0 and U+202F), a comma becomes a point, U+2212 a minus.
std::string normalised(std::string_view pasted) {
    constexpr std::string_view blanks[] = {" ", "\t", "\n", "\v", "\f", "\r", "\xC2\xA0", "\xE2\x80\xAF"};
    for (size_t before = pasted.size() + 1; pasted.size() != before;) {
        before = pasted.size();
        for (std::string_view blank : blanks) {
            if (pasted.starts_with(blank)) pasted.remove_prefix(blank.size());
            if (pasted.ends_with(blank)) pasted.remove_suffix(blank.size());
        }
    }
    std::string text;
    for (size_t i = 0; i < pasted.size(); ++i) {
        if (pasted.substr(i).starts_with("\xE2\x88\x92")) {
            text += '-';
            i += 2;
        } else {
            text += pasted[i] == ',' ? '.' : pasted[i];
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view pasted(reinterpret_cast<const char*>(data), size);
    const kovalt::PastedNumber number = kovalt::ReadPastedNumber(pasted);
    const std::string text = normalised(pasted);
    const std::optional<ExactDecimal> exact = kovalt::fuzz::ReadExactDecimal(text);
    if (!exact) {
        Require(number.kind == NumberTextKind::NotANumber);
        return 0;
    }
    Require(number.text == text);
    if (number.kind == NumberTextKind::Overflow) {
        Require(kovalt::fuzz::CompareMagnitudes(*exact, kovalt::fuzz::LargestDouble()) > 0);
        return 0;
    }
    Require(number.kind == NumberTextKind::Number);
    // Beyond the largest double, only numbers up to Str's text of it read, as the largest double.
    static const std::optional<ExactDecimal> largestShown =
        kovalt::fuzz::ReadExactDecimal("1.79769313486232E+308");
    Require(kovalt::fuzz::CompareMagnitudes(*exact, *largestShown) <= 0);
    const double nearest = std::isinf(exact->nearest)
                               ? std::copysign(std::numeric_limits<double>::max(), exact->nearest)
                               : exact->nearest;
    const double value = kovalt::Val(number.text);
    Require(value == nearest); // -0 and 0 alike
    Require(!std::signbit(value) || value != 0.0);
    return 0;
}
