// The tidying and checking of the 60 input fields: meaningless rows emptied, gaps closed, numbers
// rewritten in the suite's form, the model read from them and every length, position and sign
// checked, with the messages of each step.
#pragma once

#include "model.h"
#include "notice.h"

#include <cstdint>

namespace kovalt::zwilar {

/// Tidies fields, fills model and checks it. status = 1 after the message of a failed check; 0
/// when everything passed, and also when the routine ended early after reporting that it emptied
/// or moved point-load rows (model all 0 then). Changes to the fields stay whatever the outcome.
void ReadAndCheckInput(InputFields& fields, Model& model, const NoticeSink& show, int16_t& status);

/// Sorts the support fields of each axis by descending distance, removes repeated distances and
/// closes gaps, with a notice per axis that changed.
void NormalizeSupportFields(InputFields& fields, const NoticeSink& show);

} // namespace kovalt::zwilar
