// The checks of the calculation road.
#include "calculation_checks.h"

#include "beam_common/core/beam_extent.h"
#include "common/core/number_form.h"

namespace kovalt::zazidid {
namespace {

// Each point-load row holds two fields, the force and then the distance, so row n (counted from 1)
// keeps its distance at index 2n - 1.
constexpr int kPointLoadRows = kPointLoadFieldCount / 2;
// Each line-load row holds four fields, q1, q2, ql and d, so lineLoadOutside reads ql at i + 2 and
// d at i + 3.
constexpr int kLineLoadRows = kLineLoadFieldCount / 4;

// Every position message names the beam-length field, so the focus lands on L whichever table
// holds the fault.
FieldMessage outside(const std::string& text, const char* title) {
    return {text, title, kFieldL};
}

// A row's distance is checked even when its force is empty, so a stray distance still stops the
// calculation.
std::optional<FieldMessage> pointLoadOutside(const PointLoadTexts& f, double L) {
    for (int n = 1; n <= kPointLoadRows; ++n) {
        const double d = Val(f[2 * n - 1]);
        // The two titles differ in their umlaut; both are the program's own.
        if (d < 0)
            return outside("Einzelkraft" + Str(n) + " ist außerhalb des Trägers (d<0) !",
                           "Error - Einzelkrafte:");
        // The d < 0 test comes first, so a negative distance is reported as (d<0) and never
        // reaches BeyondBeamEnd.
        if (beam::BeyondBeamEnd(d, L))
            return outside("Einzelkraft" + Str(n) + " ist außerhalb des Trägers (d>l) !",
                           "Error - Einzelkräfte:");
    }
    return std::nullopt;
}

std::optional<FieldMessage> supportOutside(const SupportTexts& supports, double L) {
    for (int i = 0; i < kSupportFieldCount; ++i) {
        const double x = Val(supports[i]);
        // The support letter is 'A' + i: field 0 is Stütze A, field 1 is Stütze B, and so on.
        const std::string support = std::string("Stütze ") + static_cast<char>('A' + i);
        if (x < 0) return outside(support + " ist außerhalb der Trägers (x<0) !", "Error - Trägerstützen:");
        if (beam::BeyondBeamEnd(x, L))
            return outside(support + " ist außerhalb der Trägers (x>l) !", "Error - Trägerstützen:");
    }
    return std::nullopt;
}

std::optional<FieldMessage> lineLoadOutside(const LineLoadTexts& q, double L) {
    for (int n = 1; n <= kLineLoadRows; ++n) {
        const int i = 4 * (n - 1);
        // The test uses the far end d + ql. Example: d = 3000 and ql = 2000 give 5000, which
        // BeyondBeamEnd then compares with L = 4000.
        if (beam::BeyondBeamEnd(Val(q[i + 3]) + Val(q[i + 2]), L))
            return outside("Streckenlast" + Str(n) + " ist außerhalb der Trägers !",
                           "Error - Streckenlasten:");
    }
    return std::nullopt;
}

} // namespace

// The tables are checked in a fixed order: point loads, then supports, then line loads. Only the
// first fault is returned, so a bad support is reported only after every point load has passed.
std::optional<FieldMessage> ValidateLoadPositions(const BeamInputTexts& texts, double L) {
    if (auto m = pointLoadOutside(texts.pointLoads, L)) return m;
    if (auto m = supportOutside(texts.supports, L)) return m;
    return lineLoadOutside(texts.lineLoads, L);
}

bool IsBeamLoaded(const BeamInputTexts& texts) {
    for (int i = 0; i < kLineLoadFieldCount; i += 4) {
        const auto& q = texts.lineLoads;
        // The resultant is (q1 + q2) / 2 · ql. Example: q1 = 0, q2 = 4 and ql = 1000 give 2000,
        // which counts as a load. Opposite intensities such as 2 and -2 give 0, which does not
        // count.
        if ((Val(q[i]) + Val(q[i + 1])) * 0.5 * Val(q[i + 2]) != 0) return true;
    }
    // Only the force fields, at the even indices, are read here; distances play no part.
    for (int i = 0; i < kPointLoadFieldCount; i += 2)
        if (Val(texts.pointLoads[i]) != 0) return true;
    return false;
}

std::optional<FieldMessage> LoadMessage(const BeamInputTexts& texts) {
    if (IsBeamLoaded(texts)) return std::nullopt;
    return FieldMessage{"Träger ohne Belastung ?  Belastungsdaten fehlen !", "Einzelkräfte/Streckenlasten",
                        kFieldL};
}

std::optional<FieldMessage> BearingMessage(const BeamModule& module, const BeamInputTexts& texts) {
    if (module.LeftEndClamped != 0 || module.RightEndClamped != 0) return std::nullopt;
    int supports = 0;
    // The loop counts texts, not values, so a support field holding "0" still counts as a bearing.
    for (const std::string& text : texts.supports)
        if (!text.empty()) ++supports;
    if (supports >= 2) return std::nullopt;
    return FieldMessage{"Geben Sie mindestens eine Einspannung oder 2 Auflager (Stützen) an !",
                        "Träger ohne Lagerung", kFieldL};
}

} // namespace kovalt::zazidid
