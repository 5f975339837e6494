// Key handling of the numeric fields.
#include "number_field.h"

#include "beam_common/core/number_overflow.h"
#include "beam_uniaxial/core/number_fields.h"

#include "common/core/number_form.h"
#include "common/ui/messages.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/services.h"

namespace kovalt::zazidid {

void FormatNumberRight13(double value, QString& text, QWidget* owner) {
    // A number that cannot be shown in the right-aligned width comes back empty.
    const auto formatted = FormatNumberRight13(value);
    text = formatted ? QString::fromStdString(*formatted) : QString();
    // The overflow notice is shown only in that empty case.
    if (!formatted) ShowNotice(beam::kNumberOverflow, owner);
}

void ClearFieldOnNumberOverflow(QString& text, QWidget* owner) {
    QString formatted;
    // The formatted text only tells whether the number fits; when it does, the user's text stays
    // as typed and is not replaced by the padded form.
    FormatNumberRight13(Val(text.toStdString()), formatted, owner);
    if (formatted.isEmpty()) text.clear();
}

void CheckFieldOnKeyUp(NumericEdit* field) {
    QString text = field->text();
    ClearFieldOnNumberOverflow(text, field->window());
    // Writing only on a change keeps setText from moving the cursor while the user types.
    if (text != field->text()) field->setText(text);
}

void CheckFieldAfterInput(NumericEdit* field, QObject* context) {
    // With context as the receiver, Qt drops both connections when context is destroyed.
    QObject::connect(field, &NumericEdit::keyReleased, context, [field] { CheckFieldOnKeyUp(field); });
    QObject::connect(field, &NumericEdit::numberPasted, context, [field] { CheckFieldOnKeyUp(field); });
}

} // namespace kovalt::zazidid
