// The 13 quantities of the converter in the order of its menu bar, with their unit captions.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace kovalt::converter {

/// Unit rows of the window (0 to 4); the row value array has one entry more, never used.
inline constexpr int kUnitRows = 5;
/// Index of the start picture in the picture store.
inline constexpr int kStartPicture = 15;

struct Quantity {
    std::string_view control;     ///< name of the menu entry ("long", "AR", ...)
    std::string_view menuCaption; ///< text of the menu entry
    int16_t code;                 ///< QuantityCode, 1 to 13
    std::string_view title;       ///< shown above the picture
    int16_t lastUnitRow;          ///< index of the last unit row (1 to 4)
    int picture;                  ///< index in the picture store
};

/// The quantities in menu order.
const std::array<Quantity, 13>& Quantities();

/// The quantity with the given code, or nullptr.
const Quantity* QuantityOfCode(int code);

/// The unit captions of a code (rows 0 to lastUnitRow), exactly as the buttons show them; empty
/// for an unknown code.
std::span<const std::string_view> UnitCaptionsOf(int code);

} // namespace kovalt::converter
