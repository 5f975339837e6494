// Temporary program folder for plain tests.
#include "temp_folder.h"

#include "common/core/app_folder.h"

#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace kovalt {

TempFolder::TempFolder() {
    std::random_device rd;
    const auto base =
        fs::temp_directory_path() / ("kovalt-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(base);
    path_ = base.string() + "/";
    std::error_code ec;
    previousCurrent_ = fs::current_path(ec).string();
    OverrideAppFolder(path_);
    fs::current_path(path_, ec);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    fs::current_path(previousCurrent_, ec);
    OverrideAppFolder("");
    fs::remove_all(path_, ec);
}

void TempFolder::copyFromBuild(const std::string& name) const {
#ifdef KOVALT_PROGRAM_DIR
    std::error_code ec;
    fs::copy_file(std::string(KOVALT_PROGRAM_DIR) + "/" + name, path_ + name,
                  fs::copy_options::overwrite_existing, ec);
#else
    (void)name;
#endif
}

} // namespace kovalt
