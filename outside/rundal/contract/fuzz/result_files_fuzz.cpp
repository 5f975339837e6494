// Fuzz target of the readers of an axis's result files: "lager0.tmp", "mb0.tmp" and "biege0.tmp"
// as parts of the input (see common/testing/fuzz_parts.h; a curve part may stand for a whole
// file). A refused file leaves what it was to fill as it was, a missing one is refused; a taken one
// gives at most four forces, or 10001 samples, all finite, and written again reads back the same.
#include "common/core/files.h"
#include "common/core/number_form.h"
#include "common/testing/fuzz_parts.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"
#include "outside/rundal/contract/axis_result_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace kovalt;
using namespace kovalt::rundal;
using kovalt::fuzz::Require;

bool allFinite(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::vector<std::string> shown(const std::vector<double>& values) {
    std::vector<std::string> texts;
    for (double value : values)
        texts.push_back(Str(value));
    return texts;
}

void checkSupportForces(const TempFolder& folder, bool present) {
    const std::string path = folder.file(SupportForceFileName(0));
    std::vector<double> forces{-7};
    if (!ReadSupportForces(path, forces)) {
        Require(forces == std::vector<double>{-7});
        return;
    }
    Require(present && forces.size() <= kMaxSupportForces && allFinite(forces));
    Require(WriteTextLinesAtomic(path, SupportForceLines(forces)));
    std::vector<double> again;
    Require(ReadSupportForces(path, again) && shown(again) == shown(forces));
}

void checkMoments(const TempFolder& folder, bool present, const std::vector<uint8_t>& bytes) {
    std::vector<MomentSample> samples{{-7, -7}};
    if (!ReadMomentCurve(folder.file(MomentCurveFileName(0)), samples)) {
        Require(samples.size() == 1 && samples[0].moment == -7 && samples[0].position == -7);
        return;
    }
    Require(present && samples.size() == kSamples);
    for (const MomentSample& s : samples)
        Require(std::isfinite(s.moment) && std::isfinite(s.position));
    const std::vector<uint8_t> written = MomentCurveBytes(samples);
    Require(std::equal(written.begin(), written.end(), bytes.begin(), bytes.begin() + written.size()));
}

void checkDeflections(const TempFolder& folder, bool present, const std::vector<uint8_t>& bytes) {
    std::vector<double> deflections{-7};
    if (!ReadDeflectionCurve(folder.file(DeflectionCurveFileName(0)), deflections)) {
        Require(deflections == std::vector<double>{-7});
        return;
    }
    Require(present && deflections.size() == kSamples && allFinite(deflections));
    const std::vector<uint8_t> written = DeflectionCurveBytes(deflections);
    Require(std::equal(written.begin(), written.end(), bytes.begin(), bytes.begin() + written.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder;
    const std::string names[] = {SupportForceFileName(0), MomentCurveFileName(0), DeflectionCurveFileName(0)};
    const size_t sizes[] = {0, kMomentCurveFileSize, kDeflectionCurveFileSize};
    const std::vector<std::string_view> parts =
        fuzz::SplitParts({reinterpret_cast<const char*>(data), size}, 3);
    std::vector<uint8_t> bytes[3];
    for (size_t i = 0; i < 3; ++i) {
        Require(DeleteFile(folder.file(names[i])));
        if (i >= parts.size()) continue;
        bytes[i] = fuzz::PartBytes(parts[i], sizes[i]);
        Require(WriteBytesAtomic(folder.file(names[i]), bytes[i]));
    }
    checkSupportForces(folder, parts.size() > 0);
    checkMoments(folder, parts.size() > 1, bytes[1]);
    checkDeflections(folder, parts.size() > 2, bytes[2]);
    return 0;
}
