// A message box as the checks of zwilar ask for it: text, title and style number; the windows show
// it, tests record it.
#pragma once

#include <functional>
#include <string>

namespace kovalt::zwilar {

inline constexpr int kNoticeOk = 0;
inline constexpr int kNoticeCritical = 16;
inline constexpr int kNoticeInformation = 64;

struct Notice {
    std::string text;
    std::string title;
    int style = kNoticeOk;
    bool operator==(const Notice&) const = default;
};

/// Shows a notice and returns when the user has closed it.
using NoticeSink = std::function<void(const Notice&)>;

} // namespace kovalt::zwilar
