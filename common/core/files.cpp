// File access of the suite.
#include "files.h"
#include "app_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kovalt {
namespace {

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool writeAtomic(const std::string& path, const std::string& data) {
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace

std::string ResolveInFolder(const std::string& folder, const std::string& name) {
    const std::string dir = withSeparator(folder);
    std::error_code ec;
    if (fs::exists(dir + name, ec)) return dir + name;
    const std::string wanted = lowerAscii(name);
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (lowerAscii(entry) == wanted) return dir + entry;
    }
    return dir + name;
}

std::string ResolvePath(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ResolveInFolder("", path);
    return ResolveInFolder(path.substr(0, slash + 1), path.substr(slash + 1));
}

std::string AppFile(const std::string& name) {
    return ResolveInFolder(AppFolder(), name);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool DeleteFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !fs::exists(path, ec);
}

bool DeleteEverySpelling(const std::string& folder, const std::string& name) {
    const std::string dir = withSeparator(folder);
    const std::string wanted = lowerAscii(name);
    std::vector<std::string> matches;
    std::error_code ec;
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (lowerAscii(entry) == wanted && !it->is_directory(ec)) matches.push_back(dir + entry);
    }
    bool gone = true;
    for (const std::string& path : matches)
        gone = DeleteFile(path) && gone;
    return gone;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    lines.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return !in.bad();
}

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteTextLinesAtomic(const std::string& path, const std::vector<std::string>& lines) {
    std::string data;
    for (const auto& line : lines)
        data += line + "\r\n";
    return writeAtomic(path, data);
}

bool WriteBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    return writeAtomic(path, std::string(bytes.begin(), bytes.end()));
}

} // namespace kovalt
