// Fuzz target of the results window's reading of the solver's files alone: the first byte says
// which axes were loaded and have E·I (bits 0 and 1 for x, 2 and 3 for y), then come "lager0.tmp",
// "mb0.tmp", "biege0.tmp", "lager1.tmp", "mb1.tmp" and "biege1.tmp" as parts of the input (see
// common/testing/fuzz_parts.h; a curve part may stand for a whole file). Whatever they hold, the
// reading ends without fault and what it shows is finite (see results_check.h).
#include "results_check.h"

#include "common/core/files.h"
#include "common/testing/fuzz_parts.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"
#include "outside/rundal/contract/axis_result_files.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

/// The beam length the pictures are drawn for [mm]: the solver's files do not hold it.
constexpr double kLength = 1000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kovalt;
    using kovalt::fuzz::Require;
    static const TempFolder folder;
    for (const std::string& name : rundal::SolverWorkFiles())
        Require(DeleteFile(folder.file(name)));
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string_view> parts = fuzz::SplitParts(rest, 6);
    for (size_t i = 0; i < parts.size(); ++i) {
        const int axis = static_cast<int>(i / 3);
        const std::string names[] = {rundal::SupportForceFileName(axis), rundal::MomentCurveFileName(axis),
                                     rundal::DeflectionCurveFileName(axis)};
        const size_t sizes[] = {0, rundal::kMomentCurveFileSize, rundal::kDeflectionCurveFileSize};
        Require(WriteBytesAtomic(folder.file(names[i % 3]), fuzz::PartBytes(parts[i], sizes[i % 3])));
    }
    const zwilar::ResultAxes axes{{(flags & 1) != 0, (flags & 2) != 0}, {(flags & 4) != 0, (flags & 8) != 0}};
    (void)zwilar::fuzz::ReadAndCheckResults(folder.path(), axes, kLength, false);
    return 0;
}
