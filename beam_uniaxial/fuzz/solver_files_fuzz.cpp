// Fuzz target of zazidid's readers of the solver's files alone: the input holds "SERG.TMP" and the
// three curve files one after the other, each part ended by the marker below (a missing part is a
// missing file). Whatever they hold, the reading ends without fault, and what it takes is shown
// with finite values.
#include "solver_results_check.h"

#include "common/core/files.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kPartEnd = "\n@@part@@\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kovalt;
    using kovalt::fuzz::Require;
    static const TempFolder folder;
    Require(zazidid::DeleteSolverResultFiles(folder.path()));
    Require(WriteBytesAtomic(folder.file(zelkon::kBeamDataFile), {}));
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const char* name : {zelkon::kResultFile, zelkon::kShearCurveFile, zelkon::kMomentCurveFile,
                             zelkon::kDeflectionCurveFile}) {
        if (rest.empty()) break;
        const std::size_t end = std::min(rest.find(kPartEnd), rest.size());
        const std::string_view part = rest.substr(0, end);
        Require(WriteBytesAtomic(folder.file(name), std::vector<uint8_t>(part.begin(), part.end())));
        rest.remove_prefix(std::min(end + kPartEnd.size(), rest.size()));
    }
    zazidid::fuzz::ReadAndCheckSolverResults(folder.path());
    return 0;
}
