// Comparison of moment of inertia and deflection.
#include "inertia_comparison.h"

#include "beam_common/core/number_overflow.h"

#include "common/core/number_form.h"

#include <cmath>

namespace kovalt::zazidid {

ComparisonResult CompareInertiaAndDeflection(const ComparisonTexts& texts) {
    const double I = Val(texts[kComparisonI]), f = Val(texts[kComparisonF]);
    const double Iv = Val(texts[kComparisonIv]), fv = Val(texts[kComparisonFv]);
    ComparisonResult result;
    double value = 0;
    if (fv == 0 && Iv != 0) {
        result.field = kComparisonFv;
        value = f / Iv * I;
    } else if (fv != 0 && Iv == 0) {
        result.field = kComparisonIv;
        value = I / fv * f;
    } else if (fv == 0 && Iv == 0) {
        result.notice = Notice{"Kein Wert zur Berechnung vorhanden !", "???", kMsgOk};
        return result;
    } else {
        result.notice = Notice{"Werte bereits eingetragen !", "???", kMsgOk};
        return result;
    }
    // A tiny Iv or fv against a large I or f can leave the range of numbers: nothing to show.
    if (!std::isfinite(value)) {
        result.field.reset();
        result.notice = beam::kNumberOverflow;
        return result;
    }
    result.text = Str(value);
    return result;
}

} // namespace kovalt::zazidid
