// Fuzz target of the number form: any text read with Val, and any double written with Str, keep
// their promises: finite values only, never "nan", "inf" or "-0", and Str's text reads back as the
// same value to its 15 digits.
#include "common/core/number_form.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void require(bool promise) {
    if (!promise) std::abort();
}

void writtenTextReadsBack(double value) {
    const std::string text = kovalt::Str(value);
    require(text.find_first_of("naif") == std::string::npos);
    require(text != "-0");
    const double back = kovalt::Val(text);
    require(std::isfinite(back));
    require(std::fabs(back - value) <= std::max(1e-14 * std::fabs(value), 1e-300));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double read = kovalt::Val(text);
    require(std::isfinite(read));
    writtenTextReadsBack(read);
    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        if (std::isfinite(bits)) writtenTextReadsBack(bits);
    }
    return 0;
}
