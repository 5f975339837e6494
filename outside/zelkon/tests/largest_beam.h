// Test helper: the largest beam the input of zazidid allows, for the tests and the benchmark.
#pragma once

#include "outside/zelkon/contract/beam_data_file.h"

#include <cstddef>

namespace kovalt::zelkon::testing {

/// The largest beam the input allows: two clamps, 10 supports, 14 point loads, 9 line loads.
inline BeamDataRecord LargestBeam() {
    BeamDataRecord r;
    r.length = 12000;
    r.elasticModulus = 210000;
    r.momentOfInertia = 8356;
    r.leftClamped = 1;
    r.rightClamped = 1;
    r.evalX = {1000, 5000, 9000};
    r.evalGiven = {1, 1, 1};
    for (size_t i = 0; i < 10; ++i)
        r.supports[i] = 600 + 1000.0 * static_cast<double>((i * 7) % 10) + 37 * i;
    for (size_t i = 0; i < 14; ++i) {
        r.pointLoads[2 * i] = (i % 3 == 0 ? -1 : 1) * 2000.0 * static_cast<double>(i + 1);
        r.pointLoads[2 * i + 1] = 400 + 800.0 * static_cast<double>(i);
    }
    for (size_t i = 0; i < 9; ++i) {
        r.lineLoads[4 * i] = 2 + static_cast<double>(i);
        r.lineLoads[4 * i + 1] = 5 - 0.5 * static_cast<double>(i);
        r.lineLoads[4 * i + 2] = 1500;
        r.lineLoads[4 * i + 3] = 1200.0 * static_cast<double>(i);
    }
    return r;
}

} // namespace kovalt::zelkon::testing
