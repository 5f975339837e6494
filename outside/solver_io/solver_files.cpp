// All-or-nothing output of the solvers.
#include "solver_files.h"

#include "common/core/files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kovalt::solver {
namespace {

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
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
    for (const auto& name : names)
        DeleteEverySpelling("", name);
}

bool WriteAllOrNone(const std::vector<OutputFile>& files) {
    const std::string suffix = ".part" + std::to_string(::getpid());
    std::vector<std::string> temporary, targets;
    for (const auto& file : files) {
        temporary.push_back(file.name + suffix);
        targets.push_back(ResolveInFolder("", file.name));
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

int16_t CalcsStatus(bool (*calculate)()) noexcept {
    try {
        return calculate() ? 0 : 1;
    } catch (...) {
        return 1;
    }
}

} // namespace kovalt::solver
