// The checks of the beam fields and of the clamp toggles of the main window.
#pragma once

#include "beam_input.h"

#include <optional>
#include <string>

namespace kovalt::zazidid {

/// A refused input: the message (an OK box without icon) and the field that gets the focus.
struct FieldMessage {
    std::string text;
    std::string title;
    int field = 0;
};

/// The checks of the beam fields in their order (L, I, E, then every dx beyond L before any
/// negative dx); the first failure, or nothing when the beam data pass. module must be fresh from
/// ReadBeamDataFields.
std::optional<FieldMessage> CheckBeamFields(const BeamModule& module);

enum class BeamEnd { Left, Right };

/// The message when a support stands at that end, so that the end cannot be clamped or unclamped.
std::optional<std::string> SupportAtEndMessage(BeamEnd end, const SupportTexts& supports, double beamLength);

/// The clamp flag after a toggle: 1.0 becomes 0.0, anything else 1.0.
inline double ToggledClamp(double flag) {
    return flag == 1.0 ? 0.0 : 1.0;
}

} // namespace kovalt::zazidid
