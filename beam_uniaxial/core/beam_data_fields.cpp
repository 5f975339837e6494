// Beam data file ↔ input fields.
#include "beam_data_fields.h"

#include "beam_common/core/beam_extent.h"
#include "common/core/number_form.h"

#include <cmath>

namespace kovalt::zazidid {

zelkon::BeamDataRecord MakeBeamDataRecord(const BeamInputTexts& texts, const BeamModule& m) {
    zelkon::BeamDataRecord r;
    // The record is always stamped with the current version, whatever the loaded file held.
    r.version = zelkon::kBeamDataVersion;
    r.length = m.BeamLength;
    r.elasticModulus = m.ElasticModulus;
    r.momentOfInertia = m.MomentOfInertia;
    r.evalX = m.EvalPointX;
    r.evalGiven = m.EvalPointGiven;
    r.leftClamped = m.LeftEndClamped;
    r.rightClamped = m.RightEndClamped;
    // Supports start as the empty marker, so an empty field stays apart from a support at 0; only
    // non-empty texts are parsed.
    r.supports.fill(zelkon::kEmptySupport);
    for (int i = 0; i < kSupportFieldCount; ++i)
        if (!texts.supports[i].empty()) r.supports[i] = Val(texts.supports[i]);
    // Load fields are parsed whether empty or not.
    r.lineLoads.fill(0.0);
    for (int i = 0; i < kLineLoadFieldCount; ++i)
        r.lineLoads[i] = Val(texts.lineLoads[i]);
    r.pointLoads.fill(0.0);
    for (int i = 0; i < kPointLoadFieldCount; ++i)
        r.pointLoads[i] = Val(texts.pointLoads[i]);
    return r;
}

zelkon::BeamDataRecord PlacedOnBeam(zelkon::BeamDataRecord r) {
    const double L = r.length;
    // Supports holding the empty marker are left as they are.
    for (double& x : r.supports)
        if (x != zelkon::kEmptySupport) x = beam::OntoBeam(x, L);
    // Point-load rows are (F, d) pairs, so the odd indices are positions; the forces are not
    // touched.
    for (int i = 1; i < kPointLoadFieldCount; i += 2)
        r.pointLoads[i] = beam::OntoBeam(r.pointLoads[i], L);
    // Each line-load row is q1, q2, ql, d. Only the start d and the length ql change, and ql
    // shrinks when the load would end beyond L.
    for (int i = 0; i < kLineLoadFieldCount; i += 4) {
        double& ql = r.lineLoads[i + 2];
        double& d = r.lineLoads[i + 3];
        d = beam::OntoBeam(d, L);
        if (!(d + ql > L)) continue;
        // L - d may round up again; the load then ends one step shorter.
        ql = L - d;
        // nextafter steps ql down one representable double at a time until d + ql no longer
        // exceeds L, or until ql reaches 0.
        while (ql > 0 && d + ql > L)
            ql = std::nextafter(ql, 0.0);
    }
    return r;
}

namespace {

void emptyWhenZero(std::string& text) {
    if (Val(text) == 0) text.clear();
}

void takeBeamFields(const zelkon::BeamDataRecord& r, LoadedBeamInput& in) {
    BeamModule& m = in.module;
    BeamFieldTexts& fi = in.texts.fi;
    m.BeamLength = r.length;
    fi[kFieldL] = Str(r.length);
    m.ElasticModulus = r.elasticModulus;
    fi[kFieldE] = Str(r.elasticModulus);
    m.MomentOfInertia = r.momentOfInertiaCm4();
    fi[kFieldI] = Str(m.MomentOfInertia);
    for (int k = 0; k < 3; ++k) {
        m.EvalPointX[k] = r.evalX[k];
        m.EvalPointGiven[k] = r.evalGiven[k];
        // The module keeps every dx value and flag, but a field text is written only when the flag
        // is exactly 1.0.
        if (r.evalGiven[k] == 1.0) fi[kFieldDx1 + k] = Str(r.evalX[k]);
    }
    emptyWhenZero(fi[kFieldL]);
    emptyWhenZero(fi[kFieldI]);
    emptyWhenZero(fi[kFieldE]);
    m.LeftEndClamped = r.leftClamped;
    m.RightEndClamped = r.rightClamped;
}

void takeTables(const zelkon::BeamDataRecord& r, BeamInputTexts& t) {
    for (int i = 0; i < kSupportFieldCount; ++i)
        if (r.supports[i] != zelkon::kEmptySupport) t.supports[i] = Str(r.supports[i]);
    for (int i = 0; i < kLineLoadFieldCount; ++i)
        t.lineLoads[i] = Str(r.lineLoads[i]);
    for (int i = 0; i < kPointLoadFieldCount; ++i)
        t.pointLoads[i] = Str(r.pointLoads[i]);
    // A point-load row whose force reads 0 loses both its texts, even when its position was
    // non-zero.
    for (int i = 0; i < kPointLoadFieldCount; i += 2)
        if (Val(t.pointLoads[i]) == 0) {
            t.pointLoads[i].clear();
            t.pointLoads[i + 1].clear();
        }
    // A line-load row is cleared whole when both intensities read 0, even if ql and d hold values.
    for (int i = 0; i < kLineLoadFieldCount; i += 4)
        if (Val(t.lineLoads[i]) == 0 && Val(t.lineLoads[i + 1]) == 0)
            for (int j = 0; j < 4; ++j)
                t.lineLoads[i + j].clear();
}

} // namespace

LoadedBeamInput TakeBeamDataRecord(const zelkon::BeamDataRecord& record) {
    LoadedBeamInput in;
    takeBeamFields(record, in);
    takeTables(record, in.texts);
    return in;
}

zelkon::BeamDataStatus LoadBeamInput(const std::string& path, LoadedBeamInput& input) {
    zelkon::BeamDataRecord record;
    const zelkon::BeamDataStatus status = zelkon::ReadBeamData(path, record);
    // On any other status, input keeps what it held.
    if (status == zelkon::BeamDataStatus::Ok) input = TakeBeamDataRecord(record);
    return status;
}

} // namespace kovalt::zazidid
