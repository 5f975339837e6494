// Fuzz target of the remembered folders "pfd.dt": any bytes as the file of the program folder. Each
// line reads as one line, and a folder stored on a line reads back while the other lines stay.
#include "common/core/files.h"
#include "common/core/recent_folders.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using kovalt::RecentFolders;
using kovalt::fuzz::Require;

std::array<std::string, 3> readAll() {
    std::array<std::string, 3> lines;
    for (int16_t mode = 0; mode < 3; ++mode) {
        RecentFolders(mode, lines[mode]);
        Require(lines[mode].find('\n') == std::string::npos);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const kovalt::TempFolder folder; // the program folder while the target runs
    const std::string path = folder.file(kovalt::kRecentFoldersFile);
    Require(kovalt::WriteBytesAtomic(path, std::vector<uint8_t>(data, data + size)));
    std::array<std::string, 3> lines = readAll();
    // A folder made of the file's own bytes: whatever the file holds, short of a line end.
    std::string stored = "/";
    for (size_t i = 0; i < size && stored.size() < 200; ++i)
        if (data[i] != '\r' && data[i] != '\n') stored += static_cast<char>(data[i]);
    const int16_t line = static_cast<int16_t>(size % 3);
    std::string text = stored;
    RecentFolders(static_cast<int16_t>(3 + line), text);
    lines[line] = stored;
    Require(readAll() == lines);
    std::string refused = stored + "\r\n/x";
    RecentFolders(static_cast<int16_t>(3 + (line + 1) % 3), refused);
    Require(readAll() == lines);
    return 0;
}
