// The compute action: the blocks of the case within the one-missing-value frame. A block whose
// result is not a finite number (a divisor of 0, or values near the limits of a double) computes
// nothing and says so: no radius, length or force gives such a pressure.
#include "contact_solver.h"
#include "contact_blocks.h"
#include "contact_labels.h"

#include <cmath>
#include <vector>

namespace kovalt::dorna {
namespace {

// Records the message instead of showing it.
class RecordingHost : public MissingValueHost {
  public:
    explicit RecordingHost(const Rounding& round) : round_(round) {}
    bool round(double& value, int16_t digits) override { return round_(value, digits); }
    void message(const Notice& notice, std::span<const std::string>) override { message_ = notice; }
    std::optional<Notice> message_;

  private:
    const Rounding& round_;
};

} // namespace

MissingValueOutcome RunContactAction(int contactCase, std::span<std::string> rows, MissingValueHost& host) {
    if (!IsContactCase(contactCase) || rows.size() < static_cast<size_t>(kRowCount))
        return MissingValueOutcome::Stopped;
    std::vector<int> shown;
    for (int row = 0; row < kRowCount; ++row)
        if (ContactRowShown(contactCase, row)) shown.push_back(row);
    MissingValueAction action(rows, host);
    return action.run(shown, shown, [&] {
        ContactValues values{};
        for (int row : shown)
            values[static_cast<size_t>(row)] = action.value(row);
        const CaseStep step = RunCaseBlocks(contactCase, values);
        if (step.kind == CaseStep::Refused) return action.stop(std::string(step.refusal).c_str(), "Error");
        if (step.kind == CaseStep::Nothing) return MissingValueAction::Step::Go;
        double value = step.value;
        if (!std::isfinite(value)) return action.stop(kMsgNoSolution, "Error");
        return action.show(step.row, value);
    });
}

ContactResult SolveContact(int contactCase, const ContactRows& rows, const Rounding& round) {
    ContactResult result{MissingValueOutcome::Stopped, rows, std::nullopt};
    RecordingHost host(round);
    result.outcome = RunContactAction(contactCase, result.rows, host);
    result.message = host.message_;
    return result;
}

} // namespace kovalt::dorna
