// librundal's rounder with the 4 places of every value the results show.
#pragma once

#include "beam_biaxial/core/biaxial_results.h"

namespace kovalt::zwilar {

/// Rounds in place through librundal's rounder, bound once when the function is made; false
/// (silently) when it cannot be called.
Round4 RundalRound4();

} // namespace kovalt::zwilar
