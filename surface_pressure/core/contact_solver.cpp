// The compute action: count the missing values, run the case's blocks, round and write the
// result, tidy the shown rows.
#include "contact_solver.h"
#include "contact_blocks.h"
#include "contact_labels.h"

#include "common/core/number_form.h"
#include "common/core/strings.h"

#include <cmath>

namespace kovalt::dorna {
namespace {

ContactResult stopped(const ContactRows& rows, std::string_view text, const char* title) {
    return {ContactOutcome::Stopped, rows, Notice{std::string(text), title, kMsgCritical}};
}

int countMissing(int contactCase, const ContactValues& values) {
    int missing = 0;
    for (int row = 0; row < kRowCount; ++row)
        if (ContactRowShown(contactCase, row) && !(values[static_cast<size_t>(row)] > 0)) ++missing;
    return missing;
}

} // namespace

ContactResult SolveContact(int contactCase, const ContactRows& rows, const Rounding& round) {
    if (!IsContactCase(contactCase)) return {ContactOutcome::Stopped, rows, std::nullopt};
    ContactValues values{};
    for (int row = 0; row < kRowCount; ++row)
        if (ContactRowShown(contactCase, row))
            values[static_cast<size_t>(row)] = Val(rows[static_cast<size_t>(row)]);
    const int missing = countMissing(contactCase, values);
    if (missing >= 2) return stopped(rows, kMsgIncomplete, "Error");
    if (missing == 0) return stopped(rows, kMsgNothingMissing, "Abbruch");

    const CaseStep step = RunCaseBlocks(contactCase, values);
    if (step.kind == CaseStep::Refused) return stopped(rows, step.refusal, "Error");
    ContactResult result{ContactOutcome::Computed, rows, std::nullopt};
    if (step.kind == CaseStep::Computed) {
        double value = step.value;
        if (!std::isfinite(value)) return stopped(rows, kMsgNoSolution, "Error");
        if (!round(value, kResultDigits)) return {ContactOutcome::Failed, rows, std::nullopt};
        result.rows[static_cast<size_t>(step.row)] = Str(value);
    }
    for (int row = 0; row < kRowCount; ++row)
        if (ContactRowShown(contactCase, row)) RemoveSpaces(result.rows[static_cast<size_t>(row)]);
    return result;
}

} // namespace kovalt::dorna
