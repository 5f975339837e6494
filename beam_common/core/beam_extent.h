// Where a load or support still counts as on the beam: lengths typed to a few decimals add up in
// doubles to a hair beyond the beam's end (29.2 + 972.2 = 1001.4000000000001 on L = 1001.4), and
// such a load ends at the end.
#pragma once

namespace kovalt::beam {

/// How far a position may lie beyond the end of the beam and still count as on it [mm].
inline constexpr double kBeyondBeamTolerance = 0.001;

/// True when position [mm] lies beyond the end at length [mm] by more than the tolerance.
inline bool BeyondBeamEnd(double position, double length) {
    return position > length + kBeyondBeamTolerance;
}

/// The position [mm] of something the checks took as on the beam, pulled back onto its end where
/// it lies within the tolerance beyond it: the solvers take no position past the end.
inline double OntoBeam(double position, double length) {
    return position > length ? length : position;
}

} // namespace kovalt::beam
