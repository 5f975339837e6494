// Choosing a quantity.
#include "converter_state.h"

namespace kovalt::converter {

int ConverterState::picture() const {
    // Codes 1 to 13 give picture indices 0 to 12; a code of 0 or below gives kStartPicture.
    return QuantityCode <= 0 ? kStartPicture : QuantityCode - 1;
}

void ChooseQuantity(ConverterState& state, const Quantity& quantity) {
    state.LastUnitRow = quantity.lastUnitRow;
    state.QuantityCode = quantity.code;
    const auto captions = UnitCaptionsOf(quantity.code);
    // Copies rows 0 to LastUnitRow only, and never more than the code has captions.
    for (int i = 0; i <= state.LastUnitRow && i < static_cast<int>(captions.size()); ++i)
        state.UnitCaptions[static_cast<size_t>(i)] = std::string(captions[static_cast<size_t>(i)]);
    state.QuantityTitle = std::string(quantity.title);
}

} // namespace kovalt::converter
