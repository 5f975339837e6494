// The remembered folders file.
#include "recent_folders.h"
#include "app_folder.h"
#include "files.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace kovalt {

void RecentFolders(int16_t mode, std::string& text) {
    const std::string folder = AppFolder();
    const std::string path = ResolveInFolder(folder, kRecentFoldersFile);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        std::ofstream create(path, std::ios::binary | std::ios::app);
        if (!create) return;
    }
    // A file that someone made read-only is made writable again, as the file's owner expects.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    const auto length = fs::file_size(path, ec);
    if (ec) return;

    std::vector<std::string> lines;
    if (length > 1) {
        if (!ReadTextLines(path, lines)) return;
        lines.resize(3, folder);
    } else {
        lines.assign(3, folder);
        if (!WriteTextLinesAtomic(path, lines)) return;
    }

    if (mode >= 0 && mode <= 2) {
        text = lines[static_cast<size_t>(mode)];
    } else if (mode >= 3 && mode <= 5) {
        // A line break would shift every following line: such a folder is not remembered.
        if (text.find_first_of("\r\n") != std::string::npos) return;
        lines[static_cast<size_t>(mode - 3)] = text;
        WriteTextLinesAtomic(path, lines);
    }
}

} // namespace kovalt
