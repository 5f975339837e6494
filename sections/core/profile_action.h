// The compute button of the profile window as plain code: the four input texts in, the texts of the
// result rows out, every value rounded by the outside rounding function before it is written.
#pragma once

#include "profile_shape.h"

#include "common/core/notice.h"

#include "common/core/notice.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kovalt::sektrum {

/// The texts of sinput(0..3).
using InputTexts = std::array<std::string, kInputCount>;
/// The new text of each result row; a row without one keeps its text.
using RowTexts = std::array<std::optional<std::string>, kResultCount>;

/// Rounds a value in place to the places; false when the rounding function is missing (the
/// caller has said so, and nothing is written).
using RowRounder = std::function<bool(double& value, int16_t digits)>;

enum class ComputeOutcome { Computed, Failed, RoundingUnavailable };

/// The message of a calculation that cannot be done.
inline const Notice kComputeFailure{"Fehler bei Berechnung ! Überlauf oder fehlerhafte Eingabe.", "Error",
                                    kMsgCritical};
/// Places after the point of every numeric row.
inline constexpr int16_t kRowDigits = 4;

/// Computes the profile from the inputs [mm]. Computed: rows holds the text of every row the profile
/// shows. Failed: the dimensions cannot exist or the arithmetic failed; rows stays empty.
ComputeOutcome ComputeProfileRows(int profile, const InputTexts& inputs, const RowRounder& round,
                                  RowTexts& rows);

/// Whether the text's leading number lies beyond the range of a double (it would read as 0).
bool NumberOutOfRange(std::string_view text);

} // namespace kovalt::sektrum
