// A page laid out: every line and picture with its place in twips. The RTF writer and the printed
// page both work from this one layout, so that the document and the print show the same page.
#pragma once

#include "page_template.h"

#include <string>
#include <vector>

namespace kovalt::pravel {

struct PlacedCell {
    std::u32string text;
    int x = 0; ///< [twips from the left margin]
    bool isValue = false;
};

struct PlacedPicture {
    int number = 0; ///< of "temp<number>.bmp"
    int x = 0;
    int width = 0;
    int height = 0;
};

struct PageBlock {
    enum class Kind { Text, Pictures };
    Kind kind = Kind::Text;
    int spaceBefore = 0; ///< [twips]
    int top = 0;         ///< [twips from the top margin], after spaceBefore
    int height = 0;      ///< [twips]
    TextStyle style;
    std::vector<int> tabs;
    std::vector<PlacedCell> cells;
    std::vector<PlacedPicture> pictures;
};

struct Page {
    std::u32string title;
    std::vector<PageBlock> blocks;
    int height = 0; ///< of the whole content [twips]
};

/// Fills the template with the job's values. Value n of the template is values[n-1] exactly as the
/// job holds it; a value the job lacks stays empty and values beyond the template's are not shown.
Page LayOutPage(const PageTemplate& pageTemplate, const std::vector<std::string>& values);

/// The picture numbers the page shows, each once, ascending.
std::vector<int> PicturesOf(const Page& page);

} // namespace kovalt::pravel
