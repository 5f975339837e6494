// Reading page templates and laying out pages: value slots, faulty templates, and the 35 templates
// of the program folder (each value placed once, each page on one A4 page).
#include "outside/pravel/core/page_geometry.h"
#include "outside/pravel/core/page_layout.h"
#include "outside/pravel/core/page_template.h"
#include "outside/pravel/core/text_decoding.h"
#include "page_expectations.h"

#include "common/core/files.h"

#include <gtest/gtest.h>

using namespace kovalt::pravel;

namespace {

// Cell texts are compared as UTF-8 strings.
std::string u8(const std::u32string& s) {
    return EncodeUtf8(s);
}

TEST(PageTemplate, SlotsCountOnFromTheOneBefore) {
    const TemplateReading reading = ParsePageTemplate(
        "values | 4\ntitle | T\ntabs | 1000 | 2000 | 3000\nrow | a: | @3 | @ | \" b \"\nrow | @1\nrow | @\n");
    ASSERT_EQ(reading.errorLine, 0) << reading.error;
    // The four blocks are the title and three rows; the tabs line adds none. The bare @ after @3
    // takes value 4. The bare @ on the last row follows the @1 before it and takes value 2, so
    // counting carries across rows.
    const Page page = LayOutPage(reading.page, {"v1", "v2", "v3", "v4"});
    ASSERT_EQ(page.blocks.size(), 4u);
    const auto& cells = page.blocks[1].cells;
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(u8(cells[1].text), "v3");
    EXPECT_EQ(u8(cells[2].text), "v4");
    // The quoted cell keeps its outer blanks.
    EXPECT_EQ(u8(cells[3].text), " b ");
    // The fourth cell stands at the third tab stop.
    EXPECT_EQ(cells[3].x, 3000);
    EXPECT_EQ(u8(page.blocks[2].cells[0].text), "v1");
    EXPECT_EQ(u8(page.blocks[3].cells[0].text), "v2");
}

TEST(PageLayout, MissingValuesStayEmptyAndSurplusOnesAreNotShown) {
    const TemplateReading reading =
        ParsePageTemplate("values | 2\ntitle | T\ntabs | 900\nrow | a: | @1\nrow | b: | @2\n");
    ASSERT_EQ(reading.errorLine, 0);
    // With one value for two slots, the second slot's cell is empty text.
    EXPECT_EQ(u8(LayOutPage(reading.page, {" 1"}).blocks[2].cells[1].text), "");
    const Page page = LayOutPage(reading.page, {" 1", " 2", " 3"});
    std::string all;
    for (const auto& block : page.blocks)
        for (const auto& cell : block.cells)
            all += u8(cell.text) + "|";
    // The third value has no slot and shows nowhere. The title shows as the first cell.
    EXPECT_EQ(all, "T|a:| 1|b:| 2|");
}

TEST(PageLayout, BlocksFollowEachOtherDownThePage) {
    const TemplateReading reading = ParsePageTemplate(
        "values | 1\ntitle | T\npicture | 1 2 | 3000 | 900\nspace | 300\nheading | H\nrow | @\n");
    ASSERT_EQ(reading.errorLine, 0);
    const Page page = LayOutPage(reading.page, {"x"});
    ASSERT_EQ(page.blocks.size(), 4u);
    // In "1 2 | 3000 | 900", 3000 is the picture width, so the second picture starts one width
    // plus kPictureGap to the right.
    EXPECT_EQ(page.blocks[1].pictures[1].x, 3000 + kPictureGap);
    // The space line makes no block. Its 300 adds to the heading's own space before it.
    EXPECT_EQ(page.blocks[2].spaceBefore, 300 + kHeadingSpaceBefore);
    for (std::size_t i = 1; i < page.blocks.size(); ++i)
        EXPECT_EQ(page.blocks[i].top,
                  page.blocks[i - 1].top + page.blocks[i - 1].height + page.blocks[i].spaceBefore);
    EXPECT_EQ(PicturesOf(page), (std::vector<int>{1, 2}));
}

struct FaultCase {
    const char* name;
    const char* text;
    int line;
};

class FaultyTemplate : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultyTemplate, NamesItsLine) {
    const TemplateReading reading = ParsePageTemplate(GetParam().text);
    EXPECT_EQ(reading.errorLine, GetParam().line) << reading.error;
    EXPECT_FALSE(reading.error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Templates, FaultyTemplate,
    ::testing::Values(FaultCase{"UnknownWord", "values | 1\ntitle | T\nrwo | @\n", 3},
                      FaultCase{"MoreCellsThanTabs", "values | 1\ntitle | T\ntabs | 500\nrow | a | @ | c\n",
                                4},
                      FaultCase{"ValueBeyondTheCount", "values | 2\ntitle | T\nrow | @3\n", 3},
                      FaultCase{"ValueBeforeTheCount", "title | T\nrow | @1\nvalues | 1\n", 2},
                      FaultCase{"TabsNotGrowing", "values | 1\ntitle | T\ntabs | 500 | 400\n", 3},
                      FaultCase{"TabBeyondThePage", "values | 1\ntitle | T\ntabs | 20000\n", 3},
                      FaultCase{"PicturesTooWide", "values | 1\ntitle | T\npicture | 1 2 | 6000 | 900\n", 3},
                      FaultCase{"NotANumber", "values | 1\ntitle | T\nspace | viel\n", 3},
                      FaultCase{"TitleTwice", "values | 1\ntitle | T\ntitle | U\n", 3},
                      FaultCase{"NoTitle", "values | 1\nrow | @\n", 2},
                      FaultCase{"NoValues", "title | T\nrow | a\n", 2}, FaultCase{"Empty", "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Templates beyond sane bounds: before they were refused, their layout sums overflowed or they
// took gigabytes.
struct BoundsCase {
    const char* name;
    // A function, so each large template is built only when its case runs.
    std::string (*body)();
    int line;
};

std::string repeated(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

class TemplateBeyondBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(TemplateBeyondBounds, IsRefused) {
    // Two lines come before the body, so line k of the body is template line k + 2. For example,
    // 502 is the 500th space line.
    const TemplateReading reading = ParsePageTemplate("values | 1\ntitle | T\n" + GetParam().body());
    EXPECT_EQ(reading.errorLine, GetParam().line) << reading.error;
    EXPECT_FALSE(reading.error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateBeyondBounds,
    ::testing::Values(
        BoundsCase{"ManyLinesOfTheLargestSpace", [] { return repeated("space | 14570\n", 150000); }, 502},
        BoundsCase{"PictureLineOfManyNumbers",
                   [] { return "picture | " + repeated("1 ", 222900) + "| 9638 | 100\n"; }, 3},
        BoundsCase{"ManyTabStops",
                   [] {
                       std::string tabs = "tabs";
                       for (int stop = 1; stop <= 9636; ++stop)
                           tabs += " | " + std::to_string(stop);
                       return tabs + "\nrow | a\n";
                   },
                   3},
        BoundsCase{"TallerThanThePage", [] { return repeated("space | 1000\n", 20) + "row | a\n"; }, 23}),
    [](const auto& info) { return std::string(info.param.name); });

// The templates as the program folder holds them.
class ShippedTemplate : public ::testing::TestWithParam<check::PageExpectation> {};

TEST_P(ShippedTemplate, PlacesEveryValueOnceAndFitsOnOnePage) {
    const check::PageExpectation& expected = GetParam();
    std::vector<uint8_t> bytes;
    // KOVALT_PROGRAM_DIR comes from the build and names the program folder.
    ASSERT_TRUE(kovalt::ReadBytes(std::string(KOVALT_PROGRAM_DIR) + "/" + expected.templateName, bytes));
    const TemplateReading reading = ParsePageTemplate(std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(reading.errorLine, 0) << reading.error;
    EXPECT_EQ(reading.page.valueCount, expected.valueCount);

    // The size is valueCount + 1, so value n counts at index n. Index 0 is left unchecked.
    std::vector<int> uses(static_cast<std::size_t>(reading.page.valueCount) + 1, 0);
    for (const TemplateLine& line : reading.page.lines)
        for (const TemplateCell& cell : line.cells)
            ++uses[static_cast<std::size_t>(cell.value)];
    for (int n = 1; n <= reading.page.valueCount; ++n)
        EXPECT_EQ(uses[static_cast<std::size_t>(n)], 1) << "value " << n;

    // With no values every slot is empty, so only the template itself sets the height that is
    // checked.
    const Page page = LayOutPage(reading.page, {});
    EXPECT_LE(page.height, kContentHeight);
    EXPECT_FALSE(page.title.empty());
    EXPECT_EQ(PicturesOf(page), expected.pictures);
}

INSTANTIATE_TEST_SUITE_P(Pages, ShippedTemplate, ::testing::ValuesIn(check::AllPageExpectations()),
                         [](const auto& info) {
                             std::string name = info.param.templateName;
                             // The test name is the template name without its last three
                             // characters ".rf", e.g. "seite1".
                             return name.substr(0, name.size() - 3);
                         });

} // namespace
