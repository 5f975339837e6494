// The comparison of moment of inertia and deflection for the load case just calculated: a beam of
// constant section deflects inversely to its moment of inertia, f·I = fv·Iv.
#pragma once

#include "table_notice.h"

#include <array>
#include <optional>
#include <string>

namespace kovalt::zazidid {

/// The texts of the comparison: I [cm^4], f [mm], Iv [cm^4], fv [mm].
enum ComparisonField : int { kComparisonI = 0, kComparisonF = 1, kComparisonIv = 2, kComparisonFv = 3 };
using ComparisonTexts = std::array<std::string, 4>;

struct ComparisonResult {
    /// The field that receives text (kComparisonIv or kComparisonFv), or none.
    std::optional<int> field;
    std::string text;
    /// The message instead of a result.
    std::optional<Notice> notice;
};

/// Fills the one of Iv and fv that reads 0 from the other: fv = f / Iv · I, Iv = I / fv · f. Both
/// reading 0, or both given, is a message; so is a result beyond the range of numbers.
ComparisonResult CompareInertiaAndDeflection(const ComparisonTexts& texts);

} // namespace kovalt::zazidid
