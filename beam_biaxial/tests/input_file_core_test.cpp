// The input file as text: 60 lines written with CR LF, read back with either line end, extra lines
// ignored, a short, missing or oversized file refused without touching the fields.
#include "beam_biaxial/core/input_file.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace kovalt::zwilar {
namespace {

// Field i holds " i", except every seventh field (0, 7, 14 and so on), which is empty. A round
// trip must therefore keep both empty lines and leading spaces.
InputFields numbered() {
    InputFields f;
    for (int i = 0; i < kFieldCount; ++i)
        f[i] = i % 7 ? " " + std::to_string(i) : "";
    return f;
}

// Binary mode writes the bytes unchanged, with no line-end translation. The temporary stream
// closes and flushes at the end of the statement.
void writeRaw(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(InputFieldFile, WritesSixtyCrLfLinesAndReadsThemBack) {
    TempFolder folder;
    ASSERT_TRUE(WriteInputFieldFile(folder.file("a.BIAX"), numbered()));
    std::ifstream in(folder.file("a.BIAX"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Field 0 is empty, so the file begins with a bare CR LF before " 1" and " 2".
    EXPECT_EQ(text.substr(0, 10), "\r\n 1\r\n 2\r\n");
    // 60 LFs and 60 CRs mean one CR LF per field and no other line ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 60);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 60);
    InputFields read;
    ASSERT_TRUE(ReadInputFieldFile(folder.file("A.biax"), read)); // names match ignoring case
    EXPECT_EQ(read, numbered());
}

TEST(InputFieldFile, LineFeedsAloneAndExtraLinesAreAccepted) {
    TempFolder folder;
    std::string text;
    for (int i = 0; i < 65; ++i)
        text += std::to_string(i) + "\n";
    writeRaw(folder.file("lf.BIAX"), text);
    InputFields read;
    ASSERT_TRUE(ReadInputFieldFile(folder.file("lf.BIAX"), read));
    EXPECT_EQ(read[0], "0");
    EXPECT_EQ(read[59], "59");
}

// 59 lines is one short. Both refusals leave the fields exactly as numbered() filled them.
TEST(InputFieldFile, ShortOrMissingFileLeavesFieldsUntouched) {
    TempFolder folder;
    std::string text;
    for (int i = 0; i < 59; ++i)
        text += "1\r\n";
    writeRaw(folder.file("short.BIAX"), text);
    InputFields fields = numbered();
    EXPECT_FALSE(ReadInputFieldFile(folder.file("short.BIAX"), fields));
    EXPECT_FALSE(ReadInputFieldFile(folder.file("missing.BIAX"), fields));
    EXPECT_EQ(fields, numbered());
}

TEST(InputFieldFile, FileLargerThanAnyInputFileIsRefused) {
    // The fields, then empty lines up to the bound and one line beyond it.
    TempFolder folder;
    std::string text;
    for (const std::string& field : numbered())
        text += field + "\r\n";
    // Pads with LF bytes to exactly kMaxInputFileBytes, which is still accepted. The one extra
    // byte written below makes the file refused, and the default fields stay untouched.
    text.resize(kMaxInputFileBytes, '\n');
    writeRaw(folder.file("gross.BIAX"), text);
    InputFields fields;
    ASSERT_TRUE(ReadInputFieldFile(folder.file("gross.BIAX"), fields));
    EXPECT_EQ(fields, numbered());
    writeRaw(folder.file("gross.BIAX"), text + "\n");
    fields = InputFields{};
    EXPECT_FALSE(ReadInputFieldFile(folder.file("gross.BIAX"), fields));
    EXPECT_EQ(fields, InputFields{});
}

TEST(InputFieldFile, RandomBytesAreRefusedWhole) {
    TempFolder folder;
    // The fixed seed 24 makes the 64 KiB the same on every run.
    std::mt19937 bytes(24);
    std::string text;
    for (int i = 0; i < 64 * 1024; ++i)
        text += static_cast<char>(bytes() & 0xff);
    writeRaw(folder.file("zufall.BIAX"), text);
    InputFields fields = numbered();
    EXPECT_FALSE(ReadInputFieldFile(folder.file("zufall.BIAX"), fields));
    EXPECT_EQ(fields, numbered());
}

struct LineCase {
    const char* name;
    int line; ///< from 0; 60 and on are the lines after the fields
    const char* text;
};

class ForeignLineTest : public testing::TestWithParam<LineCase> {};

// A file the program wrote with one line changed: any line that is not a number refuses the file.
TEST_P(ForeignLineTest, RefusesTheWholeFile) {
    TempFolder folder;
    std::string text;
    // 62 lines, so the two lines after the fields are checked too; i % kFieldCount repeats fields
    // 0 and 1 there.
    for (int i = 0; i < 62; ++i)
        text += (i == GetParam().line ? GetParam().text : numbered()[i % kFieldCount]) + "\r\n";
    writeRaw(folder.file("a.BIAX"), text);
    InputFields fields;
    EXPECT_FALSE(ReadInputFieldFile(folder.file("a.BIAX"), fields));
    EXPECT_EQ(fields, InputFields{});
}

// Each line below makes the whole file refused, including a comma decimal and a line after the
// fields.
INSTANTIATE_TEST_SUITE_P(Cases, ForeignLineTest,
                         testing::Values(LineCase{"Word", 0, "Trägerlänge"}, LineCase{"Comma", 7, "1,5"},
                                         LineCase{"ControlCharacter", 30, "12\x07"},
                                         LineCase{"ReplacementCharacter", 59, "\xEF\xBF\xBD"},
                                         LineCase{"NotANumber", 20, "nan"},
                                         LineCase{"AfterTheFields", 61, "PK\x03\x04"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kovalt::zwilar
