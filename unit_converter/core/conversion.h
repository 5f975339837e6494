// The conversion of one click on a unit button: the value of the clicked row into every unit row
// of the chosen quantity, each rounded and written in the suite's number form.
#pragma once

#include "quantity_table.h"

#include "common/core/notice.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt::converter {

/// Places after the decimal point of every shown value.
inline constexpr int16_t kRoundingDigits = 6;

/// The message of a value beyond the range of a double: a conversion that overflows, or a number
/// pasted into a row.
inline const Notice kOverflowNotice{"Fehler: Zahlenüberlauf ?", "Error", kMsgCritical};

/// 1 kp in newton, by its legal definition.
inline constexpr double kNewtonPerKilopond = 9.80665;

/// Row values of one click: value d [unit of the clicked row] in the unit of every row of the
/// quantity; entries beyond the quantity's last row stay 0.
std::array<double, kUnitRows + 1> RowValues(int quantityCode, int clickedRow, double d);

/// The outside rounding: value rounded in place to digits places; false when it cannot be called.
using RounderCall = std::function<bool(double& value, int16_t digits)>;

struct Conversion {
    enum class Outcome {
        Converted, ///< rows holds the new text of rows 0 to lastUnitRow
        NoValue,   ///< the clicked row holds no number other than 0: nothing changes
        Overflow,  ///< a value is not finite or the rounding failed: nothing changes
    };
    Outcome outcome = Outcome::NoValue;
    std::vector<std::string> rows;
};

/// One click: reads the typed text of the clicked row, converts, rounds every row and forms its
/// text. Every row is computed and checked before any is handed back, so that a failure changes
/// no row.
Conversion Convert(int quantityCode, int lastUnitRow, int clickedRow, std::string_view typed,
                   const RounderCall& rounder);

} // namespace kovalt::converter
