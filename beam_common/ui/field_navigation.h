// The navigation keys of the beam programs' numeric fields: the arrow keys, Enter and the page keys
// move the focus over a window's fields in index order.
#pragma once

#include "beam_common/core/field_navigation.h"

#include <vector>

class QObject;

namespace kovalt {
class NumericEdit;
}

namespace kovalt::beam {

/// The navigation key code of a Qt key (0 for keys that do not navigate).
int NavigationKeyCode(int qtKey);

/// Makes the keys of every field move the focus as NavigateFields says; the connections live as
/// long as context.
void NavigateByKeys(QObject* context, const std::vector<NumericEdit*>& fields, int rowStep,
                    FieldWrap wrap = FieldWrap::EnterOnly);

} // namespace kovalt::beam
