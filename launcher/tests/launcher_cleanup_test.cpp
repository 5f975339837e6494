// The launcher's clean-up leaves no "druck.doc" behind.
#include "common/testing/temp_folder.h"
#include "launcher/core/launcher_cleanup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kovalt;
using namespace kovalt::launcher;

// Runs the exit clean-up twice in a temporary folder: with no print file it must still report
// success, and after an upper-case DRUCK.DOC is written it must remove that file.
TEST(LauncherCleanUp, RemovesThePrintFileWhetherOrNotItWasThere) {
    TempFolder folder;
    EXPECT_TRUE(CleanUpOnLauncherExit());
    EXPECT_FALSE(std::filesystem::exists(folder.file("druck.doc")));
    std::ofstream(folder.file("DRUCK.DOC")) << "page";
    EXPECT_TRUE(CleanUpOnLauncherExit());
    EXPECT_FALSE(std::filesystem::exists(folder.file("DRUCK.DOC")));
}
