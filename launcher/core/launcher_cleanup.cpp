// Launcher clean-up.
#include "launcher_cleanup.h"

#include "common/core/app_folder.h"
#include "common/core/files.h"

#include <fstream>

namespace kovalt::launcher {

bool CleanUpOnLauncherExit() {
    {
        // Opening for append creates a missing file and leaves an existing one as it is.
        std::ofstream file(AppFile(kPrintScratchFile), std::ios::binary | std::ios::app);
        if (!file) return false;
    }
    return DeleteEverySpelling(AppFolder(), kPrintScratchFile);
}

} // namespace kovalt::launcher
