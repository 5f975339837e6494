// File access of the suite.
#include "files.h"
#include "app_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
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

std::string linesText(const std::vector<std::string>& lines) {
    size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string data;
    data.reserve(size);
    for (const auto& line : lines)
        data.append(line).append("\r\n");
    return data;
}

// The file the name stands for: a symbolic link is followed to its target, so that replacing
// the file keeps the link and changes what it points to.
std::string replacedFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    fs::path target = fs::weakly_canonical(path, ec);
    return ec ? path : target.string();
}

bool writeAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes into a temporary file beside the target and renames it over the target: readers see the
// old file or the whole new one. An existing file keeps its permissions. A durable write flushes
// the file and the folder to disk; a scratch file, gone again within the action, needs neither.
bool writeAtomic(const std::string& path, std::string_view data, bool durable = true) {
    const std::string target = replacedFile(path);
    const std::string tmp = target + ".tmp" + std::to_string(::getpid());
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data);
    if (ok && existed) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    if (ok && durable) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (!durable) return true;
    // The rename itself reaches the disk with the folder.
    const std::string folder = fs::path(target).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

/// ReadWholeFile into any buffer of bytes (std::string, std::vector<uint8_t>).
template <class Buffer> bool readWholeFile(const std::string& path, Buffer& bytes, size_t maxBytes) {
    // Opened without blocking (a FIFO with no writer would hold open() until one comes), then
    // judged and read through the one descriptor: a name that turns out to be a link counts as what
    // it leads to, and the file read is the file checked, even if the name is given to another one
    // meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uintmax_t>(st.st_size) <= maxBytes;
    Buffer read;
    if (ok) {
        // Room for the size the file has and one byte more, so that its end is met without growing
        // the buffer; a file that grew meanwhile is read on to its end.
        read.resize(static_cast<size_t>(st.st_size) + 1);
        size_t done = 0;
        for (;;) {
            if (done == read.size()) read.resize(2 * done);
            const ssize_t n = ::read(fd, read.data() + done, read.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            done += static_cast<size_t>(n);
            if (done > maxBytes) {
                ok = false;
                break;
            }
        }
        read.resize(done);
    }
    ::close(fd);
    if (ok) bytes = std::move(read);
    return ok;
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
    return DeleteEverySpelling(folder, std::vector<std::string>{name});
}

bool DeleteEverySpelling(const std::string& folder, const std::vector<std::string>& names) {
    const std::string dir = withSeparator(folder);
    std::vector<std::string> wanted;
    wanted.reserve(names.size());
    for (const std::string& name : names)
        wanted.push_back(lowerAscii(name));
    std::vector<std::string> matches;
    std::error_code ec;
    // One listing of the folder serves every name.
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        const std::string lower = lowerAscii(entry);
        if (std::find(wanted.begin(), wanted.end(), lower) != wanted.end() && !it->is_directory(ec))
            matches.push_back(dir + entry);
    }
    bool gone = true;
    for (const std::string& path : matches)
        gone = DeleteFile(path) && gone;
    return gone;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes) {
    return readWholeFile(path, bytes, maxBytes);
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, size_t maxBytes) {
    std::string text;
    if (!ReadWholeFile(path, text, maxBytes)) return false;
    lines.clear();
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        size_t length = end - start;
        if (length > 0 && text[end - 1] == '\r') --length;
        lines.push_back(text.substr(start, length));
        start = end + 1;
    }
    return true;
}

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    return readWholeFile(path, bytes, kAnyFileSize);
}

bool WriteTextLinesAtomic(const std::string& path, const std::vector<std::string>& lines) {
    return writeAtomic(path, linesText(lines));
}

bool WriteBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    return writeAtomic(path, std::string(bytes.begin(), bytes.end()));
}

bool WriteScratchText(const std::string& path, std::string_view text) {
    return writeAtomic(path, text, false);
}

bool WriteScratchBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return writeAtomic(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, false);
}

} // namespace kovalt
