// Number text of single precision and field navigation.
#include "number_fields.h"

#include "common/core/number_form.h"

#include <cmath>

namespace kovalt::beam {

std::optional<std::string> FormatNumberRight13(double value) {
    const float single = static_cast<float>(value);
    if (!std::isfinite(single)) return std::nullopt;
    std::string text = StrSingle(single);
    if (text.empty()) return std::nullopt;
    if (text.size() < 13) text.append(13 - text.size(), ' ');
    return text;
}

bool NumberOverflows(std::string_view text) {
    return !FormatNumberRight13(Val(text)).has_value();
}

int NavigateFields(int index, int keyCode, int step, int last) {
    const int old = index;
    switch (keyCode) {
    case kKeyDown:
        index += step;
        break;
    case kKeyUp:
        index -= step;
        break;
    case kKeyEnter:
        index += 1;
        break;
    case kKeyPageUp:
        index = 0;
        break;
    case kKeyPageDown:
        index = last;
        break;
    default:
        break;
    }
    if (keyCode == kKeyEnter) {
        if (index > last) index = 0;
    } else if (index < 0 || index > last) {
        index = old;
    }
    return index;
}

} // namespace kovalt::beam
