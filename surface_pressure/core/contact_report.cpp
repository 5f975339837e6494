// The values of the pressure page, in the order its templates number them.
#include "contact_report.h"
#include "contact_labels.h"

#include "common/core/strings.h"

namespace kovalt::dorna {

std::string ContactTemplateName(int contactCase) {
    return "fs" + std::to_string(contactCase) + ".rf";
}

std::vector<std::string> ContactReportValues(int contactCase, const ContactRows& rows) {
    std::vector<std::string> values;
    for (int row = 0; row < kInputRowCount; ++row)
        if (ContactRowShown(contactCase, row)) values.push_back(rows[static_cast<size_t>(row)]);
    std::string pressure = rows[kPressureRow];
    RemoveSpaces(pressure);
    values.push_back(pressure);
    return values;
}

} // namespace kovalt::dorna
