// The compute action of the pressure window as a function of the case and the row texts: which
// rows change, how, and which message the window shows.
#pragma once

#include "contact_case.h"

#include "common/core/notice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kovalt::dorna {

inline constexpr const char* kMsgIncomplete = "Eingaben unvollständig oder fehlerhaft ! (<=0) !";
inline constexpr const char* kMsgNothingMissing = "Alle Werte eingetragen. Berechnung unnötig !";
/// A formula that would divide by zero or leave the range of numbers: no contact gives these values.
inline constexpr const char* kMsgNoSolution = "Keine Lösung möglich ! Ungültige Eingabe.";

enum class ContactOutcome {
    Computed, ///< the blocks were tried (one ran, or none did silently); the shown rows are
              ///< stripped of blanks and the focus goes to the first row
    Stopped,  ///< a message ended the action before anything changed
    Failed,   ///< the result could not be rounded (the rounding has told the user); rows as before
};

struct ContactResult {
    ContactOutcome outcome = ContactOutcome::Stopped;
    ContactRows rows;              ///< what feld(0)..feld(7) show afterwards
    std::optional<Notice> message; ///< the critical message to show, if any
};

/// Rounds the value in place to the places; false when it cannot (it has then told the user).
using Rounding = std::function<bool(double& value, int16_t digits)>;

/// Computes the one missing value of the case from the row texts; exactly one shown row must read
/// a value not greater than 0, and only one that reads exactly 0 is computed.
ContactResult SolveContact(int contactCase, const ContactRows& rows, const Rounding& round);

} // namespace kovalt::dorna
