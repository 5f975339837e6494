// The solvers' files: several written all or none, names matched ignoring case, every spelling of
// an earlier result deleted, scratch files written whole.
#include "common/core/files.h"
#include "common/testing/temp_folder.h"
#include "outside/solver_io/solver_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kovalt::solver {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> folderEntries(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string contents(const std::string& path) {
    std::string text;
    return ReadWholeFile(path, text) ? text : "(unreadable)";
}

const std::vector<uint8_t> kOne{'1'}, kTwo{'2', '2'};

TEST(SolverFilesTest, WritesEveryFileOrNoneAtAll) {
    TempFolder folder;
    ASSERT_TRUE(WriteAllOrNone({{"a.tmp", kOne}, {"b.tmp", kTwo}}));
    EXPECT_EQ(contents("a.tmp"), "1");
    EXPECT_EQ(contents("b.tmp"), "22");
    DeleteOutputs({"a.tmp", "b.tmp"});
    // The second cannot be written: the first is not left behind, nor any temporary file.
    EXPECT_FALSE(WriteAllOrNone({{"a.tmp", kOne}, {"fehlt/b.tmp", kTwo}}));
    EXPECT_TRUE(folderEntries(folder).empty());
}

TEST(SolverFilesTest, NamesAreMatchedIgnoringCase) {
    TempFolder folder;
    ASSERT_TRUE(WriteScratchBytes(folder.file("MB0.TMP"), kOne));
    ASSERT_TRUE(WriteScratchBytes(folder.file("Lager0.tmp"), kOne));
    ASSERT_TRUE(WriteScratchBytes(folder.file("lager0.TMP"), kOne));
    fs::create_directory(folder.file("BIEGE0.TMP"));
    // A file of another spelling is replaced under its own name.
    ASSERT_TRUE(WriteAllOrNone({{"mb0.tmp", kTwo}}));
    EXPECT_EQ(folderEntries(folder),
              (std::vector<std::string>{"BIEGE0.TMP", "Lager0.tmp", "MB0.TMP", "lager0.TMP"}));
    EXPECT_EQ(contents(folder.file("MB0.TMP")), "22");
    // Every spelling of a file goes; a folder of the name stays.
    DeleteOutputs({"lager0.tmp", "mb0.tmp", "biege0.tmp"});
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"BIEGE0.TMP"});
}

} // namespace
} // namespace kovalt::solver
