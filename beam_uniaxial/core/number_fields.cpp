// Number text of single precision.
#include "number_fields.h"

#include "common/core/number_form.h"

#include <cmath>

namespace kovalt::zazidid {

std::optional<std::string> FormatNumberRight13(double value) {
    const float single = static_cast<float>(value);
    // A double beyond float's range turns into infinity when it is cast. Example: 1e39 gives no
    // text.
    if (!std::isfinite(single)) return std::nullopt;
    std::string text = StrSingle(single);
    if (text.empty()) return std::nullopt;
    // Texts of 13 or more characters are kept unchanged.
    if (text.size() < 13) text.append(13 - text.size(), ' ');
    return text;
}

bool NumberOverflows(std::string_view text) {
    return !FormatNumberRight13(Val(text)).has_value();
}

} // namespace kovalt::zazidid
