// The values of the profile page handed to the report program: the inputs that the profile names,
// then the result rows that it shows, as the window holds them.
#pragma once

#include "profile_shape.h"

#include <array>
#include <string>
#include <vector>

namespace kovalt::sektrum {

std::vector<std::string> ProfilePageValues(int profile, const std::array<std::string, kInputCount>& inputs,
                                           const std::array<std::string, kResultCount>& results);

} // namespace kovalt::sektrum
