// The input file as text: 60 lines written with CR LF, read back with either line end, extra lines
// ignored, a short or missing file refused without touching the fields.
#include "beam_biaxial/core/input_file.h"

#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kovalt::zwilar {
namespace {

InputFields numbered() {
    InputFields f;
    for (int i = 0; i < kFieldCount; ++i)
        f[i] = i % 7 ? " " + std::to_string(i) : "";
    return f;
}

void writeRaw(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(InputFieldFile, WritesSixtyCrLfLinesAndReadsThemBack) {
    TempFolder folder;
    ASSERT_TRUE(WriteInputFieldFile(folder.file("a.BIAX"), numbered()));
    std::ifstream in(folder.file("a.BIAX"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text.substr(0, 10), "\r\n 1\r\n 2\r\n");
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

} // namespace
} // namespace kovalt::zwilar
