// The frame of the compute action of the calculator windows.
#include "missing_value_action.h"

#include "number_form.h"
#include "strings.h"

#include <algorithm>
#include <cmath>

namespace kovalt {

// passStart_ starts as a copy of the rows, so a show() before any startPass() still has rows to
// return to.
MissingValueAction::MissingValueAction(std::span<std::string> rows, MissingValueHost& host)
    : rows_(rows), host_(host), passStart_(rows.begin(), rows.end()) {}

MissingValueOutcome MissingValueAction::run(std::span<const int> counted, std::span<const int> tidied,
                                            const std::function<Step()>& blocks) {
    // Val reads blank or non-numeric text as 0, so such a row counts as missing, like 0 or a
    // negative value.
    const auto missing =
        std::count_if(counted.begin(), counted.end(), [this](int row) { return !(value(row) > 0); });
    if (missing != 1) {
        // For example, counted values 5, 0 and -1 give missing == 2, so kMsgIncomplete with
        // "Error" ends the action.
        stop(missing == 0 ? kMsgNothingMissing : kMsgIncomplete, missing == 0 ? "Abbruch" : "Error");
        return MissingValueOutcome::Stopped;
    }
    // The snapshot is taken after the count, so a failed result restores the rows as the user
    // entered them.
    startPass();
    const Step step = blocks();
    if (step == Step::Stop) return MissingValueOutcome::Stopped;
    if (step == Step::Fail) return MissingValueOutcome::Failed;
    for (int row : tidied)
        RemoveSpaces(text(row));
    return MissingValueOutcome::Computed;
}

double MissingValueAction::value(int row) const {
    return Val(rows_[static_cast<size_t>(row)]);
}

MissingValueAction::Step MissingValueAction::show(int row, double& value) {
    if (!std::isfinite(value)) {
        // The rows are restored before stop(), so the message shows the restored rows while it is
        // open.
        std::copy(passStart_.begin(), passStart_.end(), rows_.begin());
        stop(kMsgNotFinite, "Error");
        return Step::Fail;
    }
    // No message here: the host has already told the user.
    if (!host_.round(value, kMissingValueDigits)) {
        std::copy(passStart_.begin(), passStart_.end(), rows_.begin());
        return Step::Fail;
    }
    text(row) = Str(value);
    return Step::Go;
}

MissingValueAction::Step MissingValueAction::stop(const char* text, const char* title) {
    host_.message(Notice{text, title, kMsgCritical}, rows_);
    return Step::Stop;
}

void MissingValueAction::startPass() {
    passStart_.assign(rows_.begin(), rows_.end());
}

} // namespace kovalt
