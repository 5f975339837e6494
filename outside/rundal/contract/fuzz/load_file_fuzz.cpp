// Fuzz target of the load file "r.tmp" as librundal reads it: any bytes as the file. A refused file
// leaves the load file that it was to fill as it was; an accepted one has the axis of its first
// line and finite numbers only, and written again it reads back to the same text. Read in one
// pass over the text, the file reads as its lines read.
#include "common/core/files.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"
#include "outside/rundal/contract/solver_load_file.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using namespace kovalt;
using namespace kovalt::rundal;
using kovalt::fuzz::Require;

std::unique_ptr<SolverLoadFile> marked() {
    auto file = std::make_unique<SolverLoadFile>();
    file->axis = 1;
    file->length = 7;
    file->loads[5] = {3, 2};
    file->supports[3] = {1, true};
    return file;
}

void requireFinite(const SolverLoadFile& file) {
    Require(file.axis == 0 || file.axis == 1);
    for (double value : {file.elasticModulus, file.length, file.momentOfInertia})
        Require(std::isfinite(value));
    for (const LoadSlot& slot : file.loads)
        Require(std::isfinite(slot.force) && std::isfinite(slot.position));
    for (const SupportSlot& slot : file.supports)
        Require(std::isfinite(slot.position));
}

void requireReadAsItsLines(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto fromLines = marked(), fromText = marked();
    Require(ParseSolverLoadText(text, *fromText) == ParseSolverLoadFile(TextLines(text), *fromLines));
    Require(SolverLoadLines(*fromText) == SolverLoadLines(*fromLines));
    Require(AxisOfLoadText(text) == AxisOfLoadFile(TextLines(text)));
}

void requireWrittenAgain(const TempFolder& folder, const SolverLoadFile& file) {
    const std::vector<std::string> written = SolverLoadLines(file);
    Require(written.size() == kSolverLoadFileLines);
    Require(WriteSolverLoadFile(folder.file("again.tmp"), file));
    std::vector<std::string> lines;
    Require(ReadTextLines(folder.file("again.tmp"), lines) && lines == written);
    auto again = std::make_unique<SolverLoadFile>();
    Require(ParseSolverLoadFile(lines, *again) && SolverLoadLines(*again) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder;
    requireReadAsItsLines(data, size);
    Require(WriteBytesAtomic(folder.file(kSolverLoadFile), std::vector<uint8_t>(data, data + size)));
    std::vector<std::string> lines;
    Require(ReadTextLines(folder.file(kSolverLoadFile), lines));
    const auto axis = AxisOfLoadFile(lines);
    auto file = marked();
    if (!ParseSolverLoadFile(lines, *file)) {
        Require(SolverLoadLines(*file) == SolverLoadLines(*marked()));
        return 0;
    }
    Require(axis && *axis == file->axis);
    requireFinite(*file);
    requireWrittenAgain(folder, *file);
    return 0;
}
