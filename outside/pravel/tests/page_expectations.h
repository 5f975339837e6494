// What each of pravel's pages must show, taken from the windows the pages come from: for every
// value of the job, the caption that stands before it and the unit after it, the fixed lines of
// the page and the pictures it embeds.
#pragma once

#include <string>
#include <vector>

namespace kovalt::pravel::check {

/// before/after: the text right beside the value on its line ("" = not checked). "@N" there means
/// the value N itself: table cells stand beside their row label or the cell before them.
struct ValueExpectation {
    int value = 0;
    std::string before;
    std::string after;
};

struct PageExpectation {
    std::string templateName;
    int valueCount = 0;
    std::vector<ValueExpectation> values;
    std::vector<std::string> lines; ///< fixed lines (headings, table heads) that must stand alone
    std::vector<int> pictures;      ///< the numbers n of "temp<n>.bmp" on the page
};

/// All 35 pages.
std::vector<PageExpectation> AllPageExpectations();

} // namespace kovalt::pravel::check
