// The calculation of libzelkon's CALCS: the beam data file of the current folder in, the result
// lines and the three curve files out.
#pragma once

namespace kovalt::zelkon {

/// Reads "WORKSTA.CAL" from the current folder (and leaves it there), solves the beam and writes
/// "SERG.TMP", "SIMQ.TMP", "SIMB.TMP" and "SIMD.TMP". Results of an earlier call are deleted first;
/// on any failure (unreadable file, a beam that cannot carry its loads) no result file is left.
bool CalculateUniaxialBeam();

} // namespace kovalt::zelkon
