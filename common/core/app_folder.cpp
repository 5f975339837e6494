// The program folder and the change back to it.
#include "app_folder.h"

#include <filesystem>
#include <system_error>

namespace kovalt {
namespace {

// A function-local static holds the override; empty means there is none.
std::string& overridden() {
    static std::string folder;
    return folder;
}

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

} // namespace

std::string AppFolder() {
    if (!overridden().empty()) return overridden();
    std::error_code ec;
    // /proc/self/exe links to the running program; if it can't be read, the current folder is
    // used.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return withSeparator(std::filesystem::current_path(ec).string());
    return withSeparator(exe.parent_path().string());
}

void OverrideAppFolder(const std::string& folder) {
    overridden() = folder.empty() ? std::string() : withSeparator(folder);
}

void ChangeToAppFolder() {
    std::error_code ec;
    std::filesystem::current_path(AppFolder(), ec);
}

bool ChangeToAppFolderIfNeeded() {
    std::error_code ec;
    // This makes the same change as ChangeToAppFolder but tells the caller whether it worked.
    std::filesystem::current_path(AppFolder(), ec);
    return !ec;
}

} // namespace kovalt
