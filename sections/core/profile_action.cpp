// Berechnen: read the inputs (mm → cm), refuse what cannot exist, compute every row, round them, and
// only then hand out the texts, so that a failure leaves the window as it was.
#include "profile_action.h"
#include "profile_geometry.h"
#include "section_values.h"

#include "common/core/number_form.h"

namespace kovalt::sektrum {
namespace {

bool readDimensions(const InputTexts& inputs, Dimensions& x) {
    double* cells[] = {&x.x0, &x.x1, &x.x2, &x.x3};
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (NumberOutOfRange(inputs[i])) return false;
        *cells[i] = Val(inputs[i]) * 0.1; // mm → cm
    }
    return true;
}

} // namespace

bool NumberOutOfRange(std::string_view text) {
    size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool significant = false;
    for (;; ++i) {
        skipBlanks();
        if (i >= text.size()) break;
        const char c = text[i];
        if (c >= '1' && c <= '9')
            significant = true;
        else if (c != '0' && c != '.')
            break;
    }
    return significant && Val(text) == 0;
}

ComputeOutcome ComputeProfileRows(int profile, const InputTexts& inputs, const RowRounder& round,
                                  RowTexts& rows) {
    rows = {};
    Dimensions x;
    if (!readDimensions(inputs, x) || !GeometryExists(profile, x)) return ComputeOutcome::Failed;
    const std::optional<SectionRows> section = SectionProperties(profile, x);
    if (!section) return ComputeOutcome::Failed;
    RowTexts texts;
    for (size_t k = 0; k < section->values.size() && k < texts.size(); ++k) {
        double value = section->values[k];
        if (!round(value, kRowDigits)) return ComputeOutcome::RoundingUnavailable;
        texts[k] = Str(value);
    }
    if (section->kfRow >= 0) texts[static_cast<size_t>(section->kfRow)] = section->kfText;
    rows = texts;
    return ComputeOutcome::Computed;
}

} // namespace kovalt::sektrum
