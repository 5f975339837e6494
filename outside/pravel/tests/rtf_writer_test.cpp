// The RTF text of values and the document around them.
#include "outside/pravel/core/page_template.h"
#include "outside/pravel/core/rtf_writer.h"
#include "outside/pravel/core/text_decoding.h"

#include <gtest/gtest.h>

using namespace kovalt::pravel;

namespace {

// utf8 is the job's text as bytes; rtf is the exact escaped output expected.
struct EscapeCase {
    const char* name;
    std::string utf8;
    std::string rtf;
};

class RtfEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RtfEscape, KeepsEveryCharacter) {
    EXPECT_EQ(RtfText(DecodeText(GetParam().utf8)), GetParam().rtf);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RtfEscape,
    ::testing::Values(EscapeCase{"LeadingBlanksStay", " 1.5", " 1.5"},
                      EscapeCase{"RunsOfBlanksKeepTheirWidth", "   1.5  P:", " \\~\\~1.5 \\~P:"},
                      EscapeCase{"BracesAndBackslash", "{a}\\b", "\\{a\\}\\\\b"},
                      EscapeCase{"Umlaut", "Trägheitsm.", "Tr\\u228\\'e4gheitsm."},
                      EscapeCase{"SharpS", "Größe", "Gr\\u246\\'f6\\u223\\'dfe"},
                      EscapeCase{"Euro", "5 €", "5 \\u8364\\'80"},
                      EscapeCase{"GreekWithoutFallback", "τ", "\\u964?"},
                      EscapeCase{"BeyondTheBasicPlane", "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
                      EscapeCase{"ControlCharactersBecomeBlanks", "a\tb\x01", "a b "},
                      EscapeCase{"SingleByteWindowsText", "Tr\xE4ger \x80", "Tr\\u228\\'e4ger \\u8364\\'80"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfDocument, IsOneA4PageWithTabAlignedLinesAndPngPictures) {
    const TemplateReading reading =
        ParsePageTemplate("values | 2\ntitle | Tést\ntabs | 2000 | 4000\nrow | Länge: | @1 | [mm]\nrow | | "
                          "@2\npicture | 1 | 7125 | 1695\n");
    ASSERT_EQ(reading.errorLine, 0) << reading.error;
    std::map<int, EmbeddedPicture> pictures;
    pictures[1] = {{0x89, 0x50, 0x4e, 0x47}, 475, 113};
    // The picture map is keyed by picture number; the two values exercise a leading blank and
    // braces.
    const std::string rtf = WriteRtf(LayOutPage(reading.page, {" 12.5", "{x}"}), pictures);
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_NE(rtf.find("\\paperw11906\\paperh16838"), std::string::npos);
    EXPECT_NE(rtf.find("{\\info{\\title T\\u233\\'e9st}}"), std::string::npos);
    EXPECT_NE(rtf.find("\\tx2000\\tx4000"), std::string::npos);
    EXPECT_NE(rtf.find(" L\\u228\\'e4nge:\\tab  12.5\\tab [mm]\\par"), std::string::npos);
    // A row with an empty caption still starts with a blank before its tab.
    EXPECT_NE(rtf.find(" \\tab \\{x\\}\\par"), std::string::npos);
    EXPECT_NE(rtf.find("{\\pict\\pngblip\\picw475\\pich113\\picwgoal7125\\pichgoal1695\n89504e47}"),
              std::string::npos);
    // Brace balance: a backslash skips the next character, so escaped braces don't count. Depth
    // must never go below 0 and must end at 0.
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}') {
            EXPECT_GE(--depth, 0);
        }
    }
    EXPECT_EQ(depth, 0);
}

} // namespace
