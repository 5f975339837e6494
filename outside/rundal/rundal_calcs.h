// The calculation of librundal's CALCS: one axis of the biaxial beam.
#pragma once

namespace kovalt::rundal {

/// Reads "r.tmp" from the current folder, solves its axis and writes "lager<a>.tmp", "mb<a>.tmp"
/// and "biege<a>.tmp" (a = the axis of the file). Results of the axis from an earlier call are
/// deleted first; on any failure no result file of the axis is left. refused, when given, is set
/// for a beam the solver refuses (a load file read whole as the contract's lines, whose beam cannot
/// be solved), and left alone for a file that failed (one that cannot be read as those lines, or a
/// result file that cannot be written). Safe to call from any thread: calls run one at a time, under
/// a lock that guards the buffers kept between them.
bool CalculateBiaxialAxis(bool* refused = nullptr);

} // namespace kovalt::rundal
