// File access: names matched ignoring case, CR LF text, whole-file writes.
#include "common/core/app_folder.h"
#include "common/core/files.h"
#include "common/testing/temp_folder.h"
#include "common/testing/unwritten_fifo.h"

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kovalt {
namespace {

// The expected paths show that AppFile resolves a bare name inside the TempFolder. An existing
// file is found under any spelling of its name and comes back with the spelling it is stored
// under. When no file matches, the name comes back exactly as written.
TEST(FilesTest, ResolvesNamesIgnoringCase) {
    TempFolder folder;
    std::ofstream(folder.file("simq.tmp")) << "x";
    EXPECT_EQ(AppFile("SIMQ.TMP"), folder.file("simq.tmp"));
    EXPECT_EQ(AppFile("simq.tmp"), folder.file("simq.tmp"));
    EXPECT_EQ(AppFile("Neu.TXT"), folder.file("Neu.TXT")); // none matches: the name as given
    // On a full path the last name is matched in the same way, ignoring case.
    EXPECT_EQ(ResolvePath(folder.path() + "SimQ.tmp"), folder.file("simq.tmp"));
}

// The writer ends every line with CR LF, including the empty line and the last one. The reader
// splits lines on either LF or CR LF. Bytes outside ASCII pass through both unchanged.
TEST(FilesTest, WritesCrLfAndReadsBothLineEnds) {
    TempFolder folder;
    ASSERT_TRUE(WriteTextLinesAtomic(folder.file("a.txt"), {"eins", "", "drei ä"}));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadBytes(folder.file("a.txt"), bytes));
    // Three lines give three CR LF pairs, and the empty line is only its CR LF.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "eins\r\n\r\ndrei ä\r\n");
    // Binary mode keeps each LF a single byte. The last line "z" has no line end but is still
    // returned, and no empty line follows it.
    std::ofstream(folder.file("b.txt"), std::ios::binary) << "x\ny\r\nz";
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(folder.file("b.txt"), lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"x", "y", "z"}));
}

// A write into a folder that was never created fails and leaves no file. A read of a missing file
// fails.
TEST(FilesTest, AFailedWriteLeavesNothingBehind) {
    TempFolder folder;
    EXPECT_FALSE(WriteTextLinesAtomic(folder.file("fehlt/a.txt"), {"x"}));
    EXPECT_FALSE(FileExists(folder.file("fehlt/a.txt")));
    std::vector<std::string> lines;
    EXPECT_FALSE(ReadTextLines(folder.file("nicht-da.txt"), lines));
    // DeleteFile counts a file that is already absent as deleted.
    EXPECT_TRUE(DeleteFile(folder.file("nicht-da.txt")));
}

// Every reader of the suite, as the tests below call it: true when it read something.
struct Reader {
    // The instantiation's name generator uses this as the test-name suffix, so it has to be a
    // valid gtest name: letters, digits and underscores only.
    const char* name;
    // The wrapper receives only the path and throws away whatever was read, so a test sees nothing
    // but the success flag.
    std::function<bool(const std::string&)> read;
};

// Each entry calls one reader with a fresh output container. The parameterised tests below then
// check that every reader refuses the same kinds of path.
const Reader kReaders[] = {
    {"ReadTextLines",
     [](const std::string& path) {
         std::vector<std::string> lines;
         return ReadTextLines(path, lines);
     }},
    {"ReadBytes",
     [](const std::string& path) {
         std::vector<uint8_t> bytes;
         return ReadBytes(path, bytes);
     }},
    {"ReadWholeFile",
     [](const std::string& path) {
         std::string bytes;
         return ReadWholeFile(path, bytes);
     }},
};

// Each TEST_P of this fixture runs once for every entry of kReaders.
class ReaderTest : public testing::TestWithParam<Reader> {};

// A blocking open of a FIFO for reading waits until a writer appears. The reader has to refuse the
// pipe before it reaches that point, so readerWaited() must stay false and the test does not hang.
TEST_P(ReaderTest, RefusesAPipeWithoutWaitingForAWriter) {
    TempFolder folder;
    const UnwrittenFifo fifo(folder.file("x.BIAX"));
    ASSERT_TRUE(fifo.created());
    EXPECT_FALSE(GetParam().read(fifo.path()));
    EXPECT_FALSE(fifo.readerWaited());
}

// Both a folder and a character device must be refused. Otherwise /dev/null would read as an empty
// file and be reported as a successful read.
TEST_P(ReaderTest, RefusesAFolderAndADevice) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("ordner.BIAX"));
    EXPECT_FALSE(GetParam().read(folder.file("ordner.BIAX")));
    EXPECT_FALSE(GetParam().read("/dev/null")); // a character device that reads as empty
}

// A link to a regular file is followed and read. A link to a device is refused, so the check looks
// at what the link points to, not at the link itself.
TEST_P(ReaderTest, ReadsARegularFileAlsoThroughALink) {
    TempFolder folder;
    std::ofstream(folder.file("a.txt"), std::ios::binary) << "1\r\n";
    std::filesystem::create_symlink(folder.file("a.txt"), folder.file("link.txt"));
    EXPECT_TRUE(GetParam().read(folder.file("a.txt")));
    EXPECT_TRUE(GetParam().read(folder.file("link.txt")));
    std::filesystem::create_symlink("/dev/null", folder.file("null.txt"));
    EXPECT_FALSE(GetParam().read(folder.file("null.txt")));
}

// The suite name, test name and Reader name combine into test names such as
// Readers/ReaderTest.RefusesAFolderAndADevice/ReadBytes.
INSTANTIATE_TEST_SUITE_P(Readers, ReaderTest, testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FilesTest, ReadsTheFileItCheckedWhileItsNameIsGivenToADevice) {
    // The name alternates between a regular file and a link to /dev/null (a device that reads as
    // empty): a read is of the file or refused, never of the device.
    TempFolder folder;
    // The regular file keeps its own name throughout. Only hard links to it are moved onto the
    // name under test.
    const std::string name = folder.file("r.tmp"), regular = folder.file("regular");
    std::ofstream(regular, std::ios::binary) << "x\r\n";
    std::atomic<bool> stop{false};
    // Each candidate is first made under a side name and then renamed over the name under test.
    // The rename replaces the name in one step, so the name under test does not go missing between
    // swaps once the first rename has run.
    std::thread swapper([&] {
        const std::string file = folder.file("file"), device = folder.file("device");
        while (!stop) {
            // link fails while a leftover "file" still exists, and that round then skips its
            // rename.
            if (::link(regular.c_str(), file.c_str()) == 0) ::rename(file.c_str(), name.c_str());
            if (::symlink("/dev/null", device.c_str()) == 0) ::rename(device.c_str(), name.c_str());
        }
    });
    // A read that returns the single line "x" is of the file. Any other successful result, such as
    // the empty list a device gives, is counted as a read of the device.
    int ofTheFile = 0, ofTheDevice = 0;
    // One read of the device is enough to fail the test, so the loop stops there. The count of
    // 20000 bounds the running time.
    for (int i = 0; i < 20000 && ofTheDevice == 0; ++i) {
        std::vector<std::string> lines;
        // A refused read counts as neither kind.
        if (!ReadTextLines(name, lines)) continue;
        (lines == std::vector<std::string>{"x"} ? ofTheFile : ofTheDevice)++;
    }
    // The flag has to be set before the join, or the swapper never leaves its loop.
    stop = true;
    swapper.join();
    EXPECT_EQ(ofTheDevice, 0);
    // At least one read must reach the file, so a reader that refused every read would not pass
    // either.
    EXPECT_GT(ofTheFile, 0);
}

TEST(FilesTest, RefusesAFileBeyondItsBoundWithoutReadingIt) {
    TempFolder folder;
    const std::string path = folder.file("a.BIAX");
    std::ofstream(path, std::ios::binary) << "1\r\n22\r\n"; // 7 bytes
    std::string bytes = "unchanged";
    std::vector<std::string> lines{"unchanged"};
    // The bound is inclusive: a 7-byte file read with a bound of 7 is accepted.
    ASSERT_TRUE(ReadWholeFile(path, bytes, 7));
    EXPECT_EQ(bytes, "1\r\n22\r\n");
    ASSERT_TRUE(ReadTextLines(path, lines, 7));
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "22"}));
    // Access time set before the last change: a read of the file would move it (relatime).
    const struct timespec times[2] = {{1000000, 0}, {0, UTIME_OMIT}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    bytes = "unchanged";
    // One byte over the bound, both readers fail. The size is checked before any content is read,
    // so the outputs, and the access time checked below, stay as they were.
    EXPECT_FALSE(ReadWholeFile(path, bytes, 6));
    EXPECT_FALSE(ReadTextLines(path, lines, 6));
    EXPECT_EQ(bytes, "unchanged");
    // The lines still hold the result of the earlier successful read.
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "22"}));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_atim.tv_sec, 1000000);
}

TEST(FilesTest, DeletesEverySpellingOfAName) {
    TempFolder folder;
    // The three spellings of r.tmp can exist side by side only on a case-sensitive file system.
    // rr.tmp shows that only a whole name counts as a match.
    for (const char* name : {"r.tmp", "R.TMP", "R.tmp", "rr.tmp"})
        std::ofstream(folder.file(name)) << "x";
    EXPECT_TRUE(DeleteEverySpelling(folder.path(), "r.Tmp"));
    for (const char* name : {"r.tmp", "R.TMP", "R.tmp"})
        EXPECT_FALSE(FileExists(folder.file(name))) << name;
    EXPECT_TRUE(FileExists(folder.file("rr.tmp")));           // another name stays
    EXPECT_TRUE(DeleteEverySpelling(folder.path(), "r.tmp")); // nothing there: nothing left
    std::filesystem::create_directory(folder.file("SUB.TMP"));
    EXPECT_TRUE(DeleteEverySpelling(folder.path(), "sub.tmp")); // a folder is no file: left alone
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("SUB.TMP")));
}

// One call handles every listed name, each matched ignoring case. A listed name that matches a
// folder leaves the folder alone and does not fail the call. A file whose name is not listed, such
// as biege0.tmp, stays.
TEST(FilesTest, DeletesEverySpellingOfSeveralNamesAtOnce) {
    TempFolder folder;
    for (const char* name : {"lager0.tmp", "LAGER0.TMP", "Mb0.tmp", "biege0.tmp", "keep.tmp"})
        std::ofstream(folder.file(name)) << "x";
    std::filesystem::create_directory(folder.file("MB1.TMP"));
    EXPECT_TRUE(
        DeleteEverySpelling(folder.path(), std::vector<std::string>{"lager0.tmp", "mb0.tmp", "MB1.tmp"}));
    for (const char* name : {"lager0.tmp", "LAGER0.TMP", "Mb0.tmp"})
        EXPECT_FALSE(FileExists(folder.file(name))) << name;
    EXPECT_TRUE(FileExists(folder.file("biege0.tmp")));
    EXPECT_TRUE(FileExists(folder.file("keep.tmp")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("MB1.TMP")));
}

TEST(FilesTest, ReadsWholeFilesOfEverySize) {
    TempFolder folder;
    // The sizes run from empty to past a million bytes.
    for (size_t size : {size_t{0}, size_t{1}, size_t{8191}, size_t{163840}, size_t{1000003}}) {
        std::string data(size, '\0');
        for (size_t i = 0; i < size; ++i)
            data[i] = static_cast<char>(i * 7 + i / 251);
        std::ofstream(folder.file("f"), std::ios::binary | std::ios::trunc) << data;
        // Both outputs start out non-empty, so a reader that appended instead of replacing would
        // fail. The size-0 case also checks that they end up empty.
        std::vector<uint8_t> bytes{9, 9};
        ASSERT_TRUE(ReadBytes(folder.file("f"), bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), data) << size;
        std::string text = "99";
        ASSERT_TRUE(ReadWholeFile(folder.file("f"), text));
        EXPECT_EQ(text, data) << size;
    }
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(ReadBytes(folder.file("nicht-da"), bytes));
    std::string text = "unchanged";
    // A failed ReadWholeFile leaves its output string untouched.
    EXPECT_FALSE(ReadWholeFile(folder.file("nicht-da"), text));
    EXPECT_EQ(text, "unchanged");
}

// Scratch writers and atomic writers store the same bytes for the same content. WriteScratchText
// takes text with its CR LF already in it, while WriteTextLinesAtomic adds CR LF to each line
// itself.
TEST(FilesTest, ScratchFilesHoldTheBytesOfTheSafeWriters) {
    TempFolder folder;
    const std::vector<std::string> lines{"0", " 210000", "", "-.25", "drei ä"};
    // The bytes include 0, 255 and a CR LF pair, so any translation by a binary writer would show.
    const std::vector<uint8_t> bytes{0, 1, 13, 10, 255};
    ASSERT_TRUE(WriteTextLinesAtomic(folder.file("safe.txt"), lines));
    ASSERT_TRUE(WriteScratchText(folder.file("text.txt"), "0\r\n 210000\r\n\r\n-.25\r\ndrei ä\r\n"));
    ASSERT_TRUE(WriteBytesAtomic(folder.file("safe.bin"), bytes));
    ASSERT_TRUE(WriteScratchBytes(folder.file("scratch.bin"), bytes));
    std::vector<uint8_t> safe, scratch, text;
    ASSERT_TRUE(ReadBytes(folder.file("safe.txt"), safe));
    ASSERT_TRUE(ReadBytes(folder.file("text.txt"), text));
    EXPECT_EQ(text, safe);
    ASSERT_TRUE(ReadBytes(folder.file("safe.bin"), safe));
    ASSERT_TRUE(ReadBytes(folder.file("scratch.bin"), scratch));
    EXPECT_EQ(scratch, safe);
    // Like the safe writers, a scratch file that cannot be written leaves nothing behind.
    EXPECT_FALSE(WriteScratchText(folder.file("fehlt/a.txt"), "0\r\n"));
    EXPECT_FALSE(FileExists(folder.file("fehlt/a.txt")));
}

// Replacing a file keeps the permission bits of the file it replaces. Writing through a symbolic
// link replaces the content of the target and leaves the link a link.
TEST(FilesTest, ReplacingAFileKeepsItsPermissionsAndLinks) {
    namespace fs = std::filesystem;
    TempFolder folder;
    const std::string plain = folder.file("eigen.txt");
    ASSERT_TRUE(WriteTextLinesAtomic(plain, {"alt"}));
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    ASSERT_TRUE(WriteTextLinesAtomic(plain, {"neu"}));
    // Masking with perms::all compares only the permission bits.
    EXPECT_EQ(fs::status(plain).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    fs::create_directory(folder.file("daten"));
    const std::string target = folder.file("daten/ziel.cal");
    ASSERT_TRUE(WriteBytesAtomic(target, {1, 2}));
    const std::string link = folder.file("verweis.cal");
    fs::create_symlink(target, link);
    ASSERT_TRUE(WriteBytesAtomic(link, {3, 4, 5}));
    EXPECT_TRUE(fs::is_symlink(link));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadBytes(target, bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{3, 4, 5}));
    // Nothing of the temporary files stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.file("daten")), fs::directory_iterator()), 1);
}

// A path below a regular file fails with ENOTDIR. Permission checks play no part in that error, so
// the result is the same when the test runs as root. The existing file keeps its content.
TEST(FilesTest, AWriteBelowARegularFileFailsAlsoForRoot) {
    TempFolder folder;
    ASSERT_TRUE(WriteTextLinesAtomic(folder.file("datei"), {"x"}));
    EXPECT_FALSE(WriteTextLinesAtomic(folder.file("datei/a.txt"), {"y"}));
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(folder.file("datei"), lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"x"}));
}

TEST(FilesTest, AppFolderEndsWithTheSeparator) {
    // An empty override falls back to a folder whose path still ends in '/'.
    OverrideAppFolder("");
    EXPECT_EQ(AppFolder().back(), '/');
    // A folder given without a trailing separator gets one added, and "/" is not doubled.
    OverrideAppFolder("/opt/kovalt");
    EXPECT_EQ(AppFolder(), "/opt/kovalt/");
    OverrideAppFolder("/");
    EXPECT_EQ(AppFolder(), "/");
    // Clearing the override leaves later tests with the default folder.
    OverrideAppFolder("");
}

// current_path returns the folder without a trailing separator, which is why '/' is added before
// comparing. ChangeToAppFolderIfNeeded reports false when the app folder does not exist.
TEST(FilesTest, ChangeToAppFolderMakesItCurrent) {
    TempFolder folder;
    std::filesystem::current_path("/");
    ChangeToAppFolder();
    EXPECT_EQ(std::filesystem::current_path().string() + "/", folder.path());
    std::filesystem::current_path("/");
    EXPECT_TRUE(ChangeToAppFolderIfNeeded());
    OverrideAppFolder(folder.path() + "fehlt");
    EXPECT_FALSE(ChangeToAppFolderIfNeeded());
    // The app folder is set back to the TempFolder for the rest of the test.
    OverrideAppFolder(folder.path());
}

} // namespace
} // namespace kovalt
