// Key navigation of numeric fields.
#include "field_navigation.h"

#include "common/ui/numeric_edit.h"

namespace kovalt::beam {

// Maps Qt keys to the core's navigation codes; Return and the keypad Enter both give kKeyEnter.
int NavigationKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Down:
        return kKeyDown;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_PageUp:
        return kKeyPageUp;
    case Qt::Key_PageDown:
        return kKeyPageDown;
    default:
        return 0;
    }
}

void NavigateByKeys(QObject* context, const std::vector<NumericEdit*>& fields, int rowStep, FieldWrap wrap) {
    // For an empty vector last is -1, and no connection is made.
    const int last = static_cast<int>(fields.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        QObject::connect(fields[static_cast<size_t>(i)], &NumericEdit::keyPressed, context,
                         [fields, i, rowStep, last, wrap](int key) {
                             const int next = NavigateFields(i, NavigationKeyCode(key), rowStep, last, wrap);
                             // Every key press sets the focus to the index NavigateFields returns,
                             // even for keys that map to code 0.
                             fields[static_cast<size_t>(next)]->setFocus();
                         });
    }
}

} // namespace kovalt::beam
