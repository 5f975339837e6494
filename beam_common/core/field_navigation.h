// The key navigation over a window's numeric fields, shared by the beam programs: the arrow keys
// step a row of fields, Enter goes to the next field, page up and page down to the ends.
#pragma once

namespace kovalt::beam {

/// Key codes of the navigation.
enum NavigationKey : int { kKeyEnter = 13, kKeyPageUp = 33, kKeyPageDown = 34, kKeyUp = 38, kKeyDown = 40 };

/// What a step beyond the first or last field does.
enum class FieldWrap {
    EnterOnly, ///< Enter in the last field goes to the first; an arrow step out keeps the field
    Ring,      ///< every step out comes in at the other end: the fields form a ring
};

/// The field that gets the focus after a key in field index of the fields 0..last: down and up step
/// one row of step fields, Enter goes to the next field, page up and page down go to the first and
/// last field; a step out of 0..last wraps as wrap says. Other keys keep the field.
int NavigateFields(int index, int keyCode, int step, int last, FieldWrap wrap = FieldWrap::EnterOnly);

} // namespace kovalt::beam
