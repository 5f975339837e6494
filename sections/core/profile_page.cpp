// The profile page's values in page order.
#include "profile_page.h"
#include "profile_labels.h"

namespace kovalt::sektrum {

// Inputs come first, then results, each cut to the profile's named count. An I-section gives 4 +
// 10 = 14 values, and any number outside 1..15 gives none.
std::vector<std::string> ProfilePageValues(int profile, const std::array<std::string, kInputCount>& inputs,
                                           const std::array<std::string, kResultCount>& results) {
    std::vector<std::string> values;
    for (int i = 0; i < InputCount(profile); ++i)
        values.push_back(inputs[static_cast<size_t>(i)]);
    for (int k = 0; k < ResultCount(profile); ++k)
        values.push_back(results[static_cast<size_t>(k)]);
    return values;
}

} // namespace kovalt::sektrum
