// What one press of a table's buttons reports: the message boxes in the order they are shown, and
// whether the table is accepted (copied into the overview and closed).
#pragma once

#include "common/core/notice.h"

#include <cstddef>
#include <vector>

namespace kovalt::zazidid {

struct TableOkResult {
    std::vector<Notice> notices;
    bool accept = false;
};

/// One tidying pass of a table: it changes rows and says whether it did.
template <typename Fields> struct TidyingPass {
    bool (*apply)(Fields&);
    const char* notice;
};

/// Runs the passes in order until one changes something; that one's information notice goes into
/// result. True when a pass changed the table (the press ends there).
template <typename Fields, size_t N>
bool RunFirstTidyingPass(Fields& fields, const TidyingPass<Fields> (&passes)[N], const char* title,
                         TableOkResult& result) {
    for (const TidyingPass<Fields>& pass : passes)
        if (pass.apply(fields)) {
            result.notices.push_back({pass.notice, title, kMsgInformation});
            return true;
        }
    return false;
}

} // namespace kovalt::zazidid
