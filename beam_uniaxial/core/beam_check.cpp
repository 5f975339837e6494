// Checks of the beam fields.
#include "beam_check.h"

#include "common/core/number_form.h"

#include <cmath>

namespace kovalt::zazidid {
namespace {

// The highest evaluation point (1..3) that fails, or 0.
template <typename Fails> int lastFailingPoint(const BeamModule& m, Fails fails) {
    // Each later failing point overwrites found, so the highest one wins: with dx1 and dx3 beyond
    // L the result is 3.
    int found = 0;
    for (int k = 0; k < 3; ++k)
        if (fails(m.EvalPointX[k])) found = k + 1;
    return found;
}

FieldMessage pointMessage(const char* text, int k) {
    // k runs 1..3, so k = 1 gives kFieldDx1 and k = 3 gives kFieldDx1 + 2, the dx3 field; the
    // title names the same point.
    return {text, "Koordinate dx" + std::to_string(k), kFieldDx1 + k - 1};
}

} // namespace

std::optional<FieldMessage> CheckBeamFields(const BeamModule& m) {
    const double L = m.BeamLength;
    // Written as !(L > 0), so a zero or negative length fails here, and so does a NaN.
    if (!(L > 0)) return FieldMessage{"Geben Sie zuerst die Trägerlänge l ein !", "Eingabe fehlt:", kFieldL};
    if (m.MomentOfInertia < 0)
        return FieldMessage{"Trägheitsmoment I negativ ?", "Eingabe Trägheitsmoment", kFieldI};
    if (m.ElasticModulus < 0) return FieldMessage{"E-Modul E negativ ?", "Eingabe E-Modul", kFieldE};
    // Every point beyond L is reported before any negative one.
    if (int k = lastFailingPoint(m, [L](double dx) { return dx > L; }))
        return pointMessage("x-Koordinate außerhalb des Trägers (x>l) !", k);
    if (int k = lastFailingPoint(m, [](double dx) { return dx < 0; }))
        return pointMessage("x-Koordinate außerhalb des Trägers (x<0) !", k);
    return std::nullopt;
}

std::optional<std::string> SupportAtEndMessage(BeamEnd end, const SupportTexts& supports, double L) {
    for (const std::string& text : supports) {
        const double d = Val(text);
        // At the right end (x = 0), empty support texts are skipped. At the left end a support
        // counts when it lies within 0.01 of L and L is positive: with L = 3000, the text
        // "2999.995" blocks the clamp.
        if (end == BeamEnd::Right && !text.empty() && std::fabs(d) < 0.01)
            return "An Position x=0 befindet sich ein Auflager !";
        if (end == BeamEnd::Left && std::fabs(d - L) < 0.01 && L > 0)
            return "An Position x=L befindet sich ein Auflager !";
    }
    return std::nullopt;
}

} // namespace kovalt::zazidid
