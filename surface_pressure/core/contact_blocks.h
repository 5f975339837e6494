// The formulas of the eight contact cases: the blocks of a case are tried in their order, and
// the first whose value is missing (exactly 0) and whose condition holds computes it.
#pragma once

#include "contact_case.h"

#include <array>
#include <string_view>

namespace kovalt::dorna {

/// The values of feld(0)..feld(7) as read from their texts; index 6 is unused.
using ContactValues = std::array<double, kRowCount>;

/// What the blocks of a case came to.
struct CaseStep {
    enum Kind {
        Nothing,  ///< no block ran (the missing value is negative, or no condition held)
        Computed, ///< row = value, not yet rounded, possibly not finite
        Refused,  ///< the input check of the case failed; refusal is the message
    };
    Kind kind = Nothing;
    int row = -1;
    double value = 0;
    std::string_view refusal;
};

inline constexpr std::string_view kMsgJournalDiameters = "Durchmesser d2=>d1 ! Ungültige Eingabe.";
inline constexpr std::string_view kMsgPrismWidths = "Breite b1=>b2 ! Ungültige Eingabe.";

/// Runs the checks and blocks of the case on the values.
CaseStep RunCaseBlocks(int contactCase, const ContactValues& values);

} // namespace kovalt::dorna
