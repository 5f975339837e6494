// What one press of a table's buttons reports: the message boxes in the order they are shown, and
// whether the table is accepted (copied into the overview and closed).
#pragma once

#include <string>
#include <vector>

namespace kovalt::beam {

inline constexpr int kNoticeOk = 0;           ///< OK button, no icon
inline constexpr int kNoticeInformation = 64; ///< information icon

struct Notice {
    std::string text;
    std::string title;
    int style = kNoticeOk;
    bool operator==(const Notice&) const = default;
};

struct TableOkResult {
    std::vector<Notice> notices;
    bool accept = false;
};

} // namespace kovalt::beam
