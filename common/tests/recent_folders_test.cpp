// The remembered folders file "pfd.dt".
#include "common/core/app_folder.h"
#include "common/core/files.h"
#include "common/core/recent_folders.h"
#include "common/testing/temp_folder.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace kovalt {
namespace {

// Each test gets its own temp folder, and pfd.dt is read and written there, so the tests rely on
// the program folder being that folder, as the last test restores with
// OverrideAppFolder(folder.path()).
class RecentFoldersTest : public testing::Test {
protected:
    std::string pfd() const { return folder.file("pfd.dt"); }
    // Binary mode keeps line endings byte for byte, so a test can plant LF-only or CRLF lines
    // exactly.
    void writeRaw(const std::string& bytes) const { std::ofstream(pfd(), std::ios::binary) << bytes; }
    std::string readRaw() const {
        std::ifstream in(pfd(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TempFolder folder;
};

// With no file, mode 0 creates it with three CRLF lines of the program folder and returns the
// first.
TEST_F(RecentFoldersTest, MissingFileIsMadeWithTheProgramFolderThreeTimes) {
    std::string text;
    RecentFolders(0, text);
    EXPECT_EQ(text, AppFolder());
    const std::string f = AppFolder();
    EXPECT_EQ(readRaw(), f + "\r\n" + f + "\r\n" + f + "\r\n");
}

TEST_F(RecentFoldersTest, AFolderWithALineBreakIsNotStored) {
    writeRaw("/a/\r\n/b/\r\n/c/\r\n");
    // A CR or LF would split the folder across lines, so mode 4 leaves the file unchanged.
    for (std::string text : {"/x\ny/", "/x\ry/", "\n"}) {
        RecentFolders(4, text);
        EXPECT_EQ(readRaw(), "/a/\r\n/b/\r\n/c/\r\n") << text;
    }
}

TEST_F(RecentFoldersTest, EachModeReadsAndStoresItsOwnLine) {
    writeRaw("/a/\r\n/b/\r\n/c/\r\n");
    for (int16_t mode : {0, 1, 2}) {
        std::string text;
        RecentFolders(mode, text);
        EXPECT_EQ(text, std::string("/") + char('a' + mode) + "/");
    }
    std::string text = "/neu/";
    // Write modes are 3 to 5 and store line mode - 3, so mode 4 replaces the second line.
    RecentFolders(4, text);
    EXPECT_EQ(readRaw(), "/a/\r\n/neu/\r\n/c/\r\n");
}

TEST_F(RecentFoldersTest, OtherModesOnlyMakeSureTheFileExists) {
    for (int16_t mode : {6, -1}) {
        std::filesystem::remove(pfd());
        std::string text = "unverändert";
        RecentFolders(mode, text);
        EXPECT_EQ(text, "unverändert");
        EXPECT_TRUE(FileExists(pfd()));
    }
}

TEST_F(RecentFoldersTest, ExtraLinesAreIgnoredAndDroppedByTheNextWrite) {
    // LF-only endings still read, and the fourth line is ignored.
    writeRaw("/a/\n/b/\n/c/\n/d/\n");
    std::string text;
    RecentFolders(2, text);
    EXPECT_EQ(text, "/c/");
    text = "/x/";
    // Mode 3 replaces the first line, and the rewrite keeps three CRLF lines, dropping "/d/".
    RecentFolders(3, text);
    EXPECT_EQ(readRaw(), "/x/\r\n/b/\r\n/c/\r\n");
}

TEST_F(RecentFoldersTest, AShortFileIsRepairedInsteadOfFailingForEver) {
    writeRaw("/nur/\r\n");
    std::string text = "vorher";
    RecentFolders(1, text);
    EXPECT_EQ(text, AppFolder()); // the missing line reads as the program folder
    text = "/r/";
    // Mode 5 writes the third line, and the missing second line is filled with the program folder.
    RecentFolders(5, text);
    EXPECT_EQ(readRaw(), "/nur/\r\n" + AppFolder() + "\r\n/r/\r\n");
}

TEST_F(RecentFoldersTest, AFileOfOneByteIsRewritten) {
    writeRaw("x");
    std::string text;
    RecentFolders(0, text);
    EXPECT_EQ(text, AppFolder());
    // Three lines, each the program folder plus CRLF: a 10-character folder gives 36 bytes.
    EXPECT_EQ(readRaw().size(), 3 * (AppFolder().size() + 2));
}

TEST_F(RecentFoldersTest, AReadOnlyFileIsMadeWritableAgain) {
    writeRaw("/a/\r\n/b/\r\n/c/\r\n");
    chmod(pfd().c_str(), 0444);
    std::string text = "/neu/";
    RecentFolders(3, text);
    EXPECT_EQ(readRaw(), "/neu/\r\n/b/\r\n/c/\r\n");
}

TEST_F(RecentFoldersTest, AnUnwritableFolderFailsSilentlyAndLeavesTheText) {
    // Root ignores permission bits, so the write would succeed and the test would prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    chmod(folder.path().c_str(), 0555);
    std::string text = "vorher";
    RecentFolders(0, text);
    EXPECT_EQ(text, "vorher");
    chmod(folder.path().c_str(), 0755);
}

TEST_F(RecentFoldersTest, AMissingProgramFolderFailsSilently) {
    OverrideAppFolder(folder.path() + "gibt-es-nicht/");
    std::string text = "vorher";
    RecentFolders(0, text);
    EXPECT_EQ(text, "vorher");
    text = "/x/";
    RecentFolders(3, text);
    OverrideAppFolder(folder.path());
    // A write (mode 3) into a missing folder creates no file there.
    EXPECT_FALSE(FileExists(folder.path() + "gibt-es-nicht/pfd.dt"));
}

} // namespace
} // namespace kovalt
