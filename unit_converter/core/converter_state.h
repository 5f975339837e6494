// The converter's state between clicks: the chosen quantity, its last unit row, the captions of
// its rows and its title.
#pragma once

#include "quantity_table.h"

#include <array>
#include <cstdint>
#include <string>

namespace kovalt::converter {

struct ConverterState {
    int16_t QuantityCode = 0; ///< 0: no quantity chosen yet
    int16_t LastUnitRow = 0;
    /// Entries above LastUnitRow keep what an earlier quantity left; they are never shown.
    std::array<std::string, kUnitRows + 1> UnitCaptions;
    std::string QuantityTitle;

    /// Index of the picture that the window shows: the start picture until a quantity is chosen.
    int picture() const;
};

/// Steps of a menu entry on the state: last row, code, captions, title.
void ChooseQuantity(ConverterState& state, const Quantity& quantity);

} // namespace kovalt::converter
