// The message boxes of zwilar's checks: the suite's Notice, handed to whoever shows it.
#pragma once

#include "common/core/notice.h"

#include <functional>

namespace kovalt::zwilar {

/// Shows a notice and returns when the user has closed it.
using NoticeSink = std::function<void(const Notice&)>;

} // namespace kovalt::zwilar
