// The support table: its check, its tidying (gaps closed, sorted by falling distance, duplicates
// removed) and the two buttons that put a support at an end of the beam.
#pragma once

#include "beam_input.h"
#include "table_notice.h"

namespace kovalt::zazidid {

/// Closes gaps, sorts by falling value (an empty field counting as 0) and empties duplicate values;
/// every field loses its blanks. Notices are added in the order they are shown; true when a field
/// moved or was emptied.
bool SortSupports(SupportTexts& fi, std::vector<Notice>& notices);

/// "Ok": every support must lie in 0..L (checked as the user left the fields), then the sort; the
/// table is accepted when neither found anything.
TableOkResult SupportTableOk(SupportTexts& fi, double beamLength);

/// What a press of "Auflager links" or "Auflager rechts" did: its notices, and whether the table was
/// tidied (then the focus goes to the first field).
struct AddSupportResult {
    std::vector<Notice> notices;
    bool tidied = false;
};

/// "Auflager links": a support at x = L, written as the main window's length text.
AddSupportResult AddSupportAtLeftEnd(SupportTexts& fi, double beamLength, double leftEndClamped,
                                     const std::string& lengthText);

/// "Auflager rechts": a support at x = 0.
AddSupportResult AddSupportAtRightEnd(SupportTexts& fi, double rightEndClamped);

} // namespace kovalt::zazidid
