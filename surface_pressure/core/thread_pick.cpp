// Thread values from a list row's code.
#include "thread_pick.h"
#include "thread_tables.h"

#include "common/core/number_form.h"
#include "common/core/strings.h"

#include <cmath>

namespace kovalt::dorna {
namespace {

// Zero-based start of the code window. The widest codes, such as 30024.00, fill all 8 characters.
constexpr size_t kCodeStart = 41; // characters 42..49
constexpr size_t kCodeLength = 8;
constexpr int16_t kPitchDigits = 2, kPitchDiameterDigits = 3, kDepthDigits = 4;

struct Factors {
    double diameter, depth;
};

Factors factorsOf(ThreadKind kind) {
    // Every kind other than Iso takes the trapezoid factors.
    return kind == ThreadKind::Iso ? Factors{0.6495, 0.5413} : Factors{0.5, 0.5};
}

// Rounds a single through a double and keeps it as a single again.
bool roundSingle(float& value, int16_t digits, const Rounding& round) {
    // Widens to double for the shared rounding, then narrows back; when rounding fails, value
    // keeps what it had.
    double wide = value;
    if (!round(wide, digits)) return false;
    value = static_cast<float>(wide);
    return true;
}

} // namespace

double ThreadCode(std::string_view row) {
    // A row of 41 characters or fewer gives 0, which both callers treat as no code.
    if (row.size() <= kCodeStart) return 0;
    return Val(RemoveChar(std::string(row.substr(kCodeStart, kCodeLength)), " "));
}

std::optional<ThreadValues> ThreadValuesOfCode(double code, ThreadKind kind, const Rounding& round) {
    // 0, NaN and the infinities give no values.
    if (code == 0 || !std::isfinite(code)) return std::nullopt;
    ThreadValues t;
    // The code's whole part (a half to the even neighbour) holds d in its hundreds.
    t.d = static_cast<float>(std::trunc(std::nearbyint(code) / 100));
    if (!std::isfinite(t.d)) return std::nullopt;
    // Code 1001.50: nearbyint gives 1002, /100 gives 10.02 and trunc gives d = 10, so P = 1.5. For
    // ISO, d2 = 10 - 0.97425 = 9.02575, which rounds to 9.026, and H1 = 0.81195, which rounds to
    // .812.
    t.P = static_cast<float>(code - 100.0 * t.d);
    if (!roundSingle(t.P, kPitchDigits, round)) return std::nullopt;
    const Factors f = factorsOf(kind);
    t.d2 = static_cast<float>(t.d - f.diameter * t.P);
    t.H1 = static_cast<float>(f.depth * t.P);
    if (!roundSingle(t.d2, kPitchDiameterDigits, round) || !roundSingle(t.H1, kDepthDigits, round))
        return std::nullopt;
    return t;
}

ContactRows PickThreadRow(std::string_view row, ThreadKind kind, const ContactRows& rows,
                          const Rounding& round) {
    const double code = ThreadCode(row);
    ContactRows picked = rows;
    // !(code > 0) also catches NaN; negative codes leave the rows as they were.
    if (!(code > 0)) return picked;
    const std::optional<ThreadValues> t = ThreadValuesOfCode(code, kind, round);
    if (!t) return picked;
    // Feld(0), the force, and feld(3), the nut height, keep what the user typed.
    picked[4] = StrSingle(t->P);
    picked[2] = StrSingle(t->d2);
    picked[1] = StrSingle(t->H1);
    return picked;
}

} // namespace kovalt::dorna
