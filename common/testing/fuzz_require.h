// The one way a fuzz target states a promise of its reader: a broken promise aborts, so that
// libFuzzer keeps the input and the corpus replay under ctest fails.
#pragma once

#include <cstdlib>

namespace kovalt::fuzz {

inline void Require(bool promise) {
    if (!promise) std::abort();
}

} // namespace kovalt::fuzz
