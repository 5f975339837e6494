// Key navigation over fields.
#include "field_navigation.h"

namespace kovalt::beam {

// Enter moves one field whatever step is. A result outside 0..last goes to last or 0 under Ring.
// Otherwise Enter gives 0 and an arrow keeps old: index 8, step 2, last 9, Down gives 10, so the
// focus stays at 8.
int NavigateFields(int index, int keyCode, int step, int last, FieldWrap wrap) {
    const int old = index;
    switch (keyCode) {
    case kKeyDown:
        index += step;
        break;
    case kKeyUp:
        index -= step;
        break;
    case kKeyEnter:
        index += 1;
        break;
    case kKeyPageUp:
        index = 0;
        break;
    case kKeyPageDown:
        index = last;
        break;
    default:
        break;
    }
    if (index >= 0 && index <= last) return index;
    if (wrap == FieldWrap::Ring) return index < 0 ? last : 0;
    if (keyCode == kKeyEnter) return 0;
    return old;
}

} // namespace kovalt::beam
