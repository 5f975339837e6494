// A validation case from a published beam table: the beam, and the values the table gives.
#pragma once

#include "outside/statics/beam_extremes.h"
#include "outside/statics/beam_solution.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kovalt::statics::testing {

/// Solver and formula agree to this share of the value (or of its scale, for values near 0).
inline constexpr double kFormulaTolerance = 1e-9;

/// A value at a place; d [mm] from the right end.
struct At {
    double d;
    double value;
};

struct TextbookCase {
    std::string name;
    std::string source; ///< book, table, case
    BeamModel beam;
    double forceUnit;                  ///< P or q·L of the case [N]: the scale of its forces
    std::vector<double> supportForces; ///< [N], input order
    double leftClampForce = 0, leftClampMoment = 0, rightClampForce = 0, rightClampMoment = 0;
    std::vector<At> moments;     ///< [N·mm]
    std::vector<At> deflections; ///< [mm]
    std::optional<CurvePoint> largestMoment;
    std::optional<CurvePoint> largestDeflection;
    std::optional<CurvePoint> largestShear;
};

inline void PrintTo(const TextbookCase& c, std::ostream* os) {
    *os << c.name << " (" << c.source << ")";
}

/// Checks every value the case gives against the solver.
void ExpectMatchesTable(const TextbookCase& c);

} // namespace kovalt::statics::testing
