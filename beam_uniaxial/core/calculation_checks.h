// The checks that "Berechnen" makes on the tables before the beam goes to the solver: every load
// and support on the beam, some load on it, and enough bearings to carry it.
#pragma once

#include "beam_check.h"
#include "beam_input.h"

#include <optional>

namespace kovalt::zazidid {

/// The first point load, support or line load that lies outside the beam of length L [mm]: point
/// loads by their distance (also a distance without a force), supports by their position, line
/// loads by the distance of their left end d + ql. The message's field is L, where the road puts
/// the focus. Empty fields read 0 and pass.
std::optional<FieldMessage> ValidateLoadPositions(const BeamInputTexts& texts, double beamLength);

/// True when some point load has a force, or some line load a resultant (q1 + q2) / 2 · ql, that is
/// not 0.
bool IsBeamLoaded(const BeamInputTexts& texts);

/// "Träger ohne Belastung ?": the message when the beam carries no load.
std::optional<FieldMessage> LoadMessage(const BeamInputTexts& texts);

/// "Träger ohne Lagerung": the message when neither end is clamped and fewer than two support fields
/// hold text.
std::optional<FieldMessage> BearingMessage(const BeamModule& module, const BeamInputTexts& texts);

} // namespace kovalt::zazidid
