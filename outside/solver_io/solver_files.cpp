// All-or-nothing output of the solvers.
#include "solver_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kovalt::solver {
namespace {

bool writeBytes(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

void removeAll(const std::vector<std::string>& paths) {
    for (const auto& path : paths)
        std::remove(path.c_str());
}

std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

/// The files of the current folder, listed once.
std::vector<std::string> currentFolderFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec))
        if (!it->is_directory(ec)) names.push_back(it->path().filename().string());
    return names;
}

/// The entry of the listing that the name resolves to, as ResolveInFolder resolves it: the name
/// itself when it is there, else the first entry equal to it ignoring case, else the name.
std::string resolveIn(const std::vector<std::string>& listing, const std::string& name) {
    if (std::find(listing.begin(), listing.end(), name) != listing.end()) return name;
    const std::string wanted = lowerAscii(name);
    for (const std::string& entry : listing)
        if (lowerAscii(entry) == wanted) return entry;
    return name;
}

} // namespace

std::vector<uint8_t> TextFileBytes(const std::vector<std::string>& lines) {
    std::vector<uint8_t> bytes;
    for (const auto& line : lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

void DeleteOutputs(const std::vector<std::string>& names) {
    std::vector<std::string> wanted;
    for (const auto& name : names)
        wanted.push_back(lowerAscii(name));
    for (const std::string& entry : currentFolderFiles())
        if (std::find(wanted.begin(), wanted.end(), lowerAscii(entry)) != wanted.end())
            std::remove(entry.c_str());
}

bool WriteAllOrNone(const std::vector<OutputFile>& files) {
    const std::string suffix = ".part" + std::to_string(::getpid());
    std::vector<std::string> temporary, targets;
    const std::vector<std::string> listing = currentFolderFiles();
    for (const auto& file : files) {
        temporary.push_back(file.name + suffix);
        targets.push_back(resolveIn(listing, file.name));
        if (!writeBytes(temporary.back(), file.bytes)) {
            removeAll(temporary);
            return false;
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        fs::rename(temporary[i], targets[i], ec);
        if (ec) {
            removeAll(temporary);
            removeAll(std::vector<std::string>(targets.begin(), targets.begin() + static_cast<long>(i)));
            return false;
        }
    }
    return true;
}

int16_t CalcsStatus(const std::function<bool()>& calculate) noexcept {
    try {
        return calculate() ? 0 : 1;
    } catch (...) {
        return 1;
    }
}

} // namespace kovalt::solver
