// Launcher clean-up.
#include "launcher_cleanup.h"

#include "common/core/files.h"

#include <fstream>

namespace kovalt {

bool CleanUpOnLauncherExit() {
    const std::string path = AppFile(kPrintScratchFile);
    {
        // Opening for append creates a missing file and leaves an existing one as it is.
        std::ofstream file(path, std::ios::binary | std::ios::app);
        if (!file) return false;
    }
    return DeleteFile(path);
}

} // namespace kovalt
