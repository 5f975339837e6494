// The point-load and line-load tables: their tidying passes, one kind of correction per press of
// "Ok", and their checks.
#pragma once

#include "beam_input.h"
#include "table_notice.h"

namespace kovalt::zazidid {

/// "Ok" of the point-load table: the first pass that changes a row (distance completed, distance
/// without force removed, zero force removed, rows moved up) reports it and ends the press; when no
/// pass changes anything, every distance must lie in 0..L, and then the table is accepted.
TableOkResult PointLoadTableOk(PointLoadTexts& f, double beamLength);

/// "Ok" of the line-load table: passes that empty rows without intensity, rows typed as zero and
/// rows without length, then the moving up of rows, then the completion of missing fields with "0";
/// the first pass that changes anything ends the press. Then the checks (equal signs, ql >= 0,
/// d >= 0, d + ql <= L) and acceptance.
TableOkResult LineLoadTableOk(LineLoadTexts& q, double beamLength);

} // namespace kovalt::zazidid
