// Laying out a page.
#include "page_layout.h"
#include "page_geometry.h"
#include "text_decoding.h"

#include <algorithm>

namespace kovalt::pravel {
namespace {

std::u32string valueText(const std::vector<std::string>& values, int number) {
    const auto index = static_cast<std::size_t>(number - 1);
    // Value n is values[n - 1]; when the job has fewer lines the index falls past the end and the
    // cell stays empty.
    return index < values.size() ? DecodeText(values[index]) : std::u32string();
}

PageBlock textBlock(const TemplateLine& line, const std::vector<std::string>& values) {
    PageBlock block;
    block.style = line.style;
    block.tabs = line.tabs;
    // The line height is points × 25 twips, for example 250 for 10 points.
    block.height = line.style.points * kLineTwipsPerPoint;
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
        const TemplateCell& cell = line.cells[i];
        PlacedCell placed;
        // Cell 0 starts at the margin and cell i at tabs[i - 1]; the template reader allows at
        // most tabs + 1 cells, so the index stays in range.
        placed.x = i == 0 ? 0 : line.tabs[i - 1];
        placed.isValue = cell.value > 0;
        placed.text = placed.isValue ? valueText(values, cell.value) : cell.text;
        block.cells.push_back(std::move(placed));
    }
    return block;
}

PageBlock pictureBlock(const TemplateLine& line) {
    PageBlock block;
    block.kind = PageBlock::Kind::Pictures;
    block.height = line.height;
    int x = 0;
    for (int number : line.pictures) {
        block.pictures.push_back({number, x, line.width, line.height});
        // Pictures stand left to right with a 200-twip gap; three pictures of width 3000 get x 0,
        // 3200 and 6400.
        x += line.width + kPictureGap;
    }
    return block;
}

} // namespace

Page LayOutPage(const PageTemplate& pageTemplate, const std::vector<std::string>& values) {
    Page page;
    int pendingSpace = 0;
    int y = 0;
    for (const TemplateLine& line : pageTemplate.lines) {
        PageBlock block;
        switch (line.kind) {
        case TemplateLine::Kind::Space:
            // Space lines make no block. Consecutive spaces add up and go before the next block.
            pendingSpace += line.height;
            continue;
        case TemplateLine::Kind::Pictures:
            block = pictureBlock(line);
            block.spaceBefore = kPictureSpaceBefore;
            break;
        case TemplateLine::Kind::Title:
            block = textBlock(line, values);
            // The title line's only cell holds the title text.
            page.title = line.cells.front().text;
            break;
        case TemplateLine::Kind::Text:
            block = textBlock(line, values);
            // Bold text (a heading) gets 120 twips before it; a plain row gets none.
            block.spaceBefore = line.style.bold ? kHeadingSpaceBefore : 0;
            break;
        }
        // The first block drops its own spacing but keeps pending space lines; a space of 300
        // followed by a heading gives 300, not 420.
        if (page.blocks.empty()) block.spaceBefore = 0;
        block.spaceBefore += pendingSpace;
        pendingSpace = 0;
        block.top = y + block.spaceBefore;
        // y is the bottom of the block just placed, so page.height ends as the bottom of the last
        // block.
        y = block.top + block.height;
        page.blocks.push_back(std::move(block));
    }
    page.height = y;
    return page;
}

std::vector<int> PicturesOf(const Page& page) {
    std::vector<int> numbers;
    for (const PageBlock& block : page.blocks)
        for (const PlacedPicture& picture : block.pictures)
            numbers.push_back(picture.number);
    std::sort(numbers.begin(), numbers.end());
    // Sorting first lets unique remove every duplicate, not just adjacent ones.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

} // namespace kovalt::pravel
