// Beam data file codec.
#include "beam_data_file.h"

#include "common/core/binary.h"
#include "common/core/files.h"

#include <cmath>

namespace kovalt::zelkon {
namespace {

// Fixes the order of the 118 values, and both encoding and decoding walk it, so the layout is
// defined once. The order is 4 scalars, 3 + 3 evaluation values, 2 clamp flags, 13 supports, 61
// line-load slots and 32 point-load slots.
template <typename Visit> void forEachValue(BeamDataRecord& r, Visit visit) {
    visit(r.version);
    visit(r.length);
    visit(r.elasticModulus);
    visit(r.momentOfInertia);
    for (double& v : r.evalX)
        visit(v);
    for (double& v : r.evalGiven)
        visit(v);
    visit(r.leftClamped);
    visit(r.rightClamped);
    for (double& v : r.supports)
        visit(v);
    for (double& v : r.lineLoads)
        visit(v);
    for (double& v : r.pointLoads)
        visit(v);
}

} // namespace

std::vector<uint8_t> EncodeBeamData(const BeamDataRecord& record) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kBeamDataFileSize);
    // forEachValue takes a mutable record, hence the copy.
    BeamDataRecord copy = record;
    forEachValue(copy, [&](double& v) { PutDouble(bytes, v); });
    return bytes;
}

BeamDataStatus DecodeBeamData(const std::vector<uint8_t>& bytes, BeamDataRecord& record) {
    // A wrong size is rejected before any read, so each GetDouble below stays within the 944
    // bytes.
    if (bytes.size() != kBeamDataFileSize) return BeamDataStatus::Unreadable;
    // Decoding into a local leaves record untouched on any failure.
    BeamDataRecord decoded;
    size_t offset = 0;
    bool finite = true;
    forEachValue(decoded, [&](double& v) {
        v = GetDouble(bytes.data() + offset);
        offset += 8;
        finite = finite && std::isfinite(v);
    });
    // A finite version outside 22.1..23.3 gives WrongVersion even when other values are not
    // finite. A NaN version falls through to Unreadable.
    if (std::isfinite(decoded.version) &&
        !(decoded.version >= kOldestReadableVersion && decoded.version <= kNewestReadableVersion))
        return BeamDataStatus::WrongVersion;
    if (!finite) return BeamDataStatus::Unreadable;
    record = decoded;
    return BeamDataStatus::Ok;
}

bool WriteBeamData(const std::string& path, const BeamDataRecord& record) {
    return WriteBytesAtomic(path, EncodeBeamData(record));
}

BeamDataStatus ReadBeamData(const std::string& path, BeamDataRecord& record) {
    std::vector<uint8_t> bytes;
    if (!ReadBytes(path, bytes)) return BeamDataStatus::Unreadable;
    return DecodeBeamData(bytes, record);
}

} // namespace kovalt::zelkon
