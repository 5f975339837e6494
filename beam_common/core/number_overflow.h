// What both beam programs say about a number beyond the range they can hold: too large for the
// number form of a field, or pasted beyond the range of a double.
#pragma once

#include "common/core/notice.h"

namespace kovalt::beam {

/// OK only, without an icon.
inline const Notice kNumberOverflow{"Fehler: Zahlenüberlauf !", "Error:", kMsgOk};

} // namespace kovalt::beam
