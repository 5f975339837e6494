// The stress windows' texts and the take-over rules: a button scans the shown rows by the start of
// their captions and writes the value as the row shows it or as a number (the area in mm^2).
#include "stress_windows.h"

#include "common/core/number_form.h"

namespace kovalt::sektrum {
namespace {

// With First the search stops at the first hit. With Last it keeps overwriting, so the final shown
// match wins.
enum class Match { First, Last };

// The index of the first or last shown row whose caption begins with prefix.
std::optional<size_t> find(const ProfileRows& rows, std::string_view prefix, Match match) {
    std::optional<size_t> found;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The test only checks how the caption starts, so "Wx" also matches "Wx1:" and "Wx2:".
        // Hidden rows never match.
        if (!rows[i].shown || !rows[i].caption.starts_with(prefix)) continue;
        found = i;
        if (match == Match::First) break;
    }
    return found;
}

// The row's text is parsed and reformatted; with factor 100 a shown "4.5" becomes 450, turning
// cm^2 into mm^2.
std::string asNumber(const std::string& text, double factor = 1) {
    return Str(Val(text) * factor);
}

} // namespace

const StressWindowText& StressWindowTexts(StressKind kind) {
    static const StressWindowText texts[] = {
        {"Zugspannung", "Angreifende Kraft           F [N]:", "Querschnittsfläche  A [mm^2]:", "Zugspannung",
         "σz"},
        {"Druckspannung", "Angreifende Kraft           F [N]:", "Querschnittsfläche  A [mm^2]:", "Spannung",
         "σd"},
        {"Biegespannung", "Biegemoment             Mb [Nm]:", "Widerstandsmoment W [cm^3]: ", "Spannung",
         "σb"},
        {"Torsionsspannung",
         "Drillmoment                     Mt    [Nm]:", "Widerstandsmoment    Wt [cm^3]:", "Spannung", "τt"},
    };
    // The entries above must follow the order of StressKind, because the enum value is used as the
    // index.
    return texts[static_cast<int>(kind)];
}

std::optional<std::string> TakeOverValue(TakeOver button, const ProfileRows& rows) {
    switch (button) {
    case TakeOver::Area:
        if (auto i = find(rows, "A", Match::Last)) return asNumber(rows[*i].text, 100); // cm^2 → mm^2
        return {};
    case TakeOver::TorsionModulus:
        if (auto i = find(rows, "Wt", Match::Last)) return rows[*i].text;
        return {};
    case TakeOver::Wx1:
        // The Wx1 row is taken as a number. A profile without one falls back to its first Wx row,
        // whose text is taken exactly as shown.
        if (auto i = find(rows, "Wx1", Match::First)) return asNumber(rows[*i].text);
        if (auto i = find(rows, "Wx", Match::First)) return rows[*i].text;
        return {};
    case TakeOver::Wy1:
        if (auto i = find(rows, "Wy", Match::First)) return rows[*i].text;
        return {};
    case TakeOver::Wx2:
        if (auto i = find(rows, "Wx2", Match::First)) return asNumber(rows[*i].text);
        return {};
    case TakeOver::Wy2:
        if (auto i = find(rows, "Wy2", Match::First)) return rows[*i].text;
        return {};
    }
    return {};
}

bool TakeOverFocusesAlways(TakeOver button) {
    return button == TakeOver::Area || button == TakeOver::TorsionModulus;
}

// Every button other than Wx2 and Wy2 is shown for all profiles.
bool TakeOverShown(TakeOver button, int profile) {
    switch (button) {
    case TakeOver::Wx2:
        return profile == TSection || profile == LAngle;
    case TakeOver::Wy2:
        return profile == UChannel || profile == LAngle;
    default:
        return true;
    }
}

std::string_view TakeOverCaption(TakeOver button) {
    switch (button) {
    case TakeOver::Area:
        return "Fläche aus Profilberechnung entnehmen";
    case TakeOver::TorsionModulus:
        return "Drillwiderstandsmoment Wt aus Profilberechnung entnehmen";
    case TakeOver::Wx1:
        return "Wx(1)";
    case TakeOver::Wy1:
        return "Wy(1)";
    case TakeOver::Wx2:
        return "Wx2";
    case TakeOver::Wy2:
        return "Wy2";
    }
    return {};
}

} // namespace kovalt::sektrum
