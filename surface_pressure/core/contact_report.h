// The report page of the pressure window: its page template and the values it lists.
#pragma once

#include "contact_case.h"

#include <string>
#include <vector>

namespace kovalt::dorna {

/// The page template of the case: "fs1.rf" .. "fs8.rf".
std::string ContactTemplateName(int contactCase);

/// The values of the page: the input rows of the case as they stand, then the pressure without
/// its blanks.
std::vector<std::string> ContactReportValues(int contactCase, const ContactRows& rows);

} // namespace kovalt::dorna
