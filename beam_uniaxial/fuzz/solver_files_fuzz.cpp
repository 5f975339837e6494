// Fuzz target of zazidid's readers of the solver's files alone: the input holds "SERG.TMP" and the
// three curve files one after the other, each part ended by the marker of common/testing/fuzz_parts.h (a
// missing part is a missing file). Whatever they hold, the reading ends without fault, and what it takes is
// shown with finite values.
#include "solver_results_check.h"

#include "common/core/files.h"
#include "common/testing/fuzz_parts.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"

#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kovalt;
    using kovalt::fuzz::Require;
    static const TempFolder folder;
    Require(zazidid::DeleteSolverResultFiles(folder.path()));
    Require(WriteBytesAtomic(folder.file(zelkon::kBeamDataFile), {}));
    const char* const names[] = {zelkon::kResultFile, zelkon::kShearCurveFile, zelkon::kMomentCurveFile,
                                 zelkon::kDeflectionCurveFile};
    const std::vector<std::string_view> parts =
        fuzz::SplitParts({reinterpret_cast<const char*>(data), size}, std::size(names));
    for (size_t i = 0; i < parts.size(); ++i)
        Require(
            WriteBytesAtomic(folder.file(names[i]), std::vector<uint8_t>(parts[i].begin(), parts[i].end())));
    zazidid::fuzz::ReadAndCheckSolverResults(folder.path());
    return 0;
}
