// Fuzz target of a page from template to document: the bytes before the first NUL are the template,
// the lines after it the job's values. A refused template names its line; a sound one lays out
// inside the page, and its RTF document balances its groups and stays plain ASCII.
#include "common/testing/fuzz_require.h"
#include "outside/pravel/core/page_geometry.h"
#include "outside/pravel/core/page_layout.h"
#include "outside/pravel/core/page_template.h"
#include "outside/pravel/core/rtf_writer.h"

#include <cstdint>
#include <string_view>

namespace {

using kovalt::fuzz::Require;
using namespace kovalt::pravel;

std::vector<std::string> valueLines(std::string_view text) {
    std::vector<std::string> values;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        values.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return values;
}

void checkInsideThePage(const Page& page) {
    int bottom = 0;
    for (const PageBlock& block : page.blocks) {
        Require(block.spaceBefore >= 0 && block.height > 0 && block.top == bottom + block.spaceBefore);
        bottom = block.top + block.height;
        for (const PlacedCell& cell : block.cells)
            Require(cell.x >= 0 && cell.x < kContentWidth);
        for (const PlacedPicture& picture : block.pictures)
            Require(picture.x >= 0 && picture.width > 0 && picture.x + picture.width <= kContentWidth);
    }
    Require(page.height == bottom && page.height <= kContentHeight);
}

void checkGroupsBalance(const std::string& rtf) {
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(rtf[i]);
        Require(c < 0x80);
        if (c == '\\')
            ++i; // an escaped character or the first letter of a control word
        else if (c == '{')
            ++depth;
        else if (c == '}')
            Require(--depth >= 0);
    }
    Require(depth == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const TemplateReading reading = ParsePageTemplate(input.substr(0, split));
    if (reading.errorLine != 0) {
        Require(reading.errorLine > 0 && !reading.error.empty() && reading.page.lines.empty());
        return 0;
    }
    const std::string_view values = input.substr(std::min(split + 1, input.size()));
    const Page page = LayOutPage(reading.page, valueLines(values));
    checkInsideThePage(page);
    std::map<int, EmbeddedPicture> pictures;
    for (int number : PicturesOf(page))
        pictures[number] = {{0x89, '{', '}', '\\'}, 2, 1};
    checkGroupsBalance(WriteRtf(page, pictures));
    return 0;
}
