// The beam data file "WORKSTA.CAL" as the beam the statics core solves.
#pragma once

#include "outside/statics/beam_model.h"
#include "outside/zelkon/contract/beam_data_file.h"

#include <array>
#include <optional>

namespace kovalt::zelkon {

struct ZelkonInput {
    statics::BeamModel beam;
    std::array<std::optional<double>, 3> evalPoints; ///< dx1..dx3 [mm], when given
};

/// The beam of the file: rows the program counts as empty are left out (a point load of force 0,
/// a line load whose q1 and q2 are 0, a support slot of -1), and so are the slots the program never
/// fills. False for a negative E or I, which no beam has.
bool InputFromRecord(const BeamDataRecord& record, ZelkonInput& input);

} // namespace kovalt::zelkon
