// What the four stress windows say and how they take a section value over from the profile window's
// result rows.
#pragma once

#include "profile_shape.h"
#include "stress_kind.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kovalt::sektrum {

/// The texts of one stress window (UTF-8).
struct StressWindowText {
    std::string_view caption;      ///< window caption
    std::string_view loadLabel;    ///< before feld(0)
    std::string_view sectionLabel; ///< before feld(1)
    std::string_view resultLabel;  ///< before the result symbol
    std::string_view symbol;       ///< σz, σd, σb, τt
};

const StressWindowText& StressWindowTexts(StressKind kind);

/// The take-over buttons: Command1 of every window, Command2, Command5, Command6 of the bending window.
enum class TakeOver { Area, TorsionModulus, Wx1, Wy1, Wx2, Wy2 };

/// A result row of the profile window as the stress windows see it.
struct ShownRow {
    bool shown = false;
    std::string caption; ///< "Ix:"
    std::string text;
};
using ProfileRows = std::array<ShownRow, kResultCount>;

/// The text the button writes into the section field; nothing when no shown row matches.
std::optional<std::string> TakeOverValue(TakeOver button, const ProfileRows& rows);

/// Whether the button's press puts the focus on the load field even when no row matched.
bool TakeOverFocusesAlways(TakeOver button);

/// Whether the bending window shows the button for the profile (Wx2 for T and L, Wy2 for U and L).
bool TakeOverShown(TakeOver button, int profile);

/// The button's caption.
std::string_view TakeOverCaption(TakeOver button);

} // namespace kovalt::sektrum
