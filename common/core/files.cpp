// File access of the suite.
#include "files.h"
#include "app_folder.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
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

// The file the name stands for: a symbolic link is followed to its target, so that replacing
// the file keeps the link and changes what it points to.
std::string replacedFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    fs::path target = fs::weakly_canonical(path, ec);
    return ec ? path : target.string();
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes into a temporary file beside the target, flushes it to disk and renames it over the
// target: readers see the old file or the whole new one. An existing file keeps its permissions.
bool writeAtomic(const std::string& path, const std::string& data) {
    const std::string target = replacedFile(path);
    const std::string tmp = target + ".tmp" + std::to_string(::getpid());
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data);
    if (ok && existed) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const std::string folder = fs::path(target).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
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

bool IsRegularFileToRead(const std::string& path) {
    // Opening without blocking: a FIFO with no writer would hold open() until one comes. The type is
    // taken from the opened descriptor, so that a name that turns out to be a link is judged by
    // what it leads to.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    if (!IsRegularFileToRead(path)) return false;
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
    if (!IsRegularFileToRead(path)) return false;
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
