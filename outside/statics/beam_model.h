// The continuous beam as the solvers hand it to the statics core: length, stiffness, bearings, loads.
// Positions are distances d from the right end of the beam, as everywhere in the beam programs.
#pragma once

#include <vector>

namespace kovalt::statics {

/// A point load; a positive force acts downward.
struct PointLoad {
    double force = 0;    ///< F [N]
    double position = 0; ///< d [mm] from the right end
};

/// A trapezoidal line load: q1 acts at d, q2 at d + length; positive intensities act downward.
struct LineLoad {
    double q1 = 0;       ///< intensity at d [N/mm]
    double q2 = 0;       ///< intensity at d + length [N/mm]
    double length = 0;   ///< ql [mm]
    double position = 0; ///< d [mm] from the right end
};

/// A straight beam of constant E·I.
struct BeamModel {
    double length = 0;            ///< L [mm]
    double stiffness = 0;         ///< E·I [N·mm^2]; 0 gives forces and moments without deflections
    bool leftClamped = false;     ///< the end at d = L is clamped
    bool rightClamped = false;    ///< the end at d = 0 is clamped
    std::vector<double> supports; ///< simple supports, d [mm], in any order
    std::vector<PointLoad> pointLoads;
    std::vector<LineLoad> lineLoads;
};

/// Why a beam was not solved.
enum class Refusal {
    None,
    NotFinite,         ///< a value of the input is not finite
    BadLength,         ///< L is not positive
    NegativeStiffness, ///< E·I below 0
    OutsideBeam,       ///< a support or load lies outside 0 <= d <= L
    Mechanism,         ///< no clamp and fewer than two distinct supports
    IllConditioned,    ///< fails its own check, or rounding moves shown digits (supports nearly coincident)
};

/// A short description of the refusal, for logs and tests.
const char* RefusalText(Refusal refusal);

} // namespace kovalt::statics
