// The compute action of the pressure window on the suite's one-missing-value frame, and the same
// action as a function of the case and the row texts: which rows change, how, and which message
// the window shows.
#pragma once

#include "contact_case.h"

#include "common/core/missing_value_action.h"
#include "common/core/notice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace kovalt::dorna {

/// A formula that would divide by zero or leave the range of numbers: no contact gives these values.
inline constexpr const char* kMsgNoSolution = "Keine Lösung möglich ! Ungültige Eingabe.";

/// Computes the one missing value of the case in rows (the texts of feld(0)..feld(7)): the shown
/// rows are counted, the blocks of the case tried in their order, the result rounded to 4 places.
MissingValueOutcome RunContactAction(int contactCase, std::span<std::string> rows, MissingValueHost& host);

struct ContactResult {
    MissingValueOutcome outcome = MissingValueOutcome::Stopped;
    ContactRows rows;              ///< what feld(0)..feld(7) show afterwards
    std::optional<Notice> message; ///< the critical message to show, if any
};

/// Rounds the value in place to the places; false when it cannot (it has then told the user).
using Rounding = std::function<bool(double& value, int16_t digits)>;

/// The action as a function: the rows afterwards and the message it shows.
ContactResult SolveContact(int contactCase, const ContactRows& rows, const Rounding& round);

} // namespace kovalt::dorna
