// The input check: tidying steps first (their changes stay in the fields), then the model, then
// the checks in their order; the first failing check ends the routine.
#include "input_check.h"

#include "beam_common/core/beam_extent.h"
#include "common/core/number_form.h"
#include "common/core/strings.h"

#include <optional>

namespace kovalt::zwilar {
namespace {

constexpr Axis kAxes[] = {Axis::X, Axis::Y};

const char* const kAborted = "Aktion abgebrochen";

/// The number a field reads as: its leading number, 0 for none.
double fieldValue(const std::string& text) {
    return Val(text);
}

/// Empties the point-load rows of one axis whose force reads 0 and whose chosen field holds text.
bool emptyForcelessRows(InputFields& f, Axis a, bool byDistanceField) {
    bool emptied = false;
    for (int k = kPointLoadRows - 1; k >= 0; --k) {
        std::string& force = f[ForceField(a, k)];
        std::string& dist = f[PointDistField(a, k)];
        if (fieldValue(force) != 0 || (byDistanceField ? dist : force).empty()) continue;
        force.clear();
        dist.clear();
        emptied = true;
    }
    return emptied;
}

bool closePointLoadGaps(InputFields& f, Axis a) {
    bool moved = false;
    for (int k = kPointLoadRows - 1; k >= 1; --k) {
        if (fieldValue(f[ForceField(a, k)]) == 0 || fieldValue(f[ForceField(a, k - 1)]) != 0) continue;
        f[ForceField(a, k - 1)] = f[ForceField(a, k)];
        f[PointDistField(a, k - 1)] = f[PointDistField(a, k)];
        f[ForceField(a, k)].clear();
        f[PointDistField(a, k)].clear();
        moved = true;
        k = kPointLoadRows; // the scan starts again at the last row
    }
    return moved;
}

/// Rules 4a to 4e on one line-load row; true when the row was deleted.
bool tidyLineLoadRow(InputFields& f, Axis a, int r) {
    std::string& q1 = f[LineLoadField(a, r, 0)];
    std::string& q2 = f[LineLoadField(a, r, 1)];
    std::string& ql = f[LineLoadField(a, r, 2)];
    std::string& d = f[LineLoadField(a, r, 3)];
    if (fieldValue(q1) != 0 && q2.empty()) q2 = "0";
    if (q1.empty() && fieldValue(q2) != 0) q1 = "0";
    if (fieldValue(ql) != 0 && d.empty()) d = "0";
    const bool anyText = !q1.empty() || !q2.empty() || !ql.empty() || !d.empty();
    const bool meaningless = (fieldValue(q1) == 0 && fieldValue(q2) == 0 && anyText) ||
                             ((fieldValue(q1) != 0 || fieldValue(q2) != 0) && fieldValue(ql) == 0);
    if (!meaningless) return false;
    q1.clear();
    q2.clear();
    ql.clear();
    d.clear();
    return true;
}

size_t rowTextLength(const InputFields& f, Axis a, int r) {
    size_t n = 0;
    for (int j = 0; j < 4; ++j)
        n += f[LineLoadField(a, r, j)].size();
    return n;
}

bool closeLineLoadGaps(InputFields& f, Axis a) {
    bool moved = false;
    for (int r = 0; r < kLineLoadRows - 1; ++r) {
        if (rowTextLength(f, a, r) != 0 || rowTextLength(f, a, r + 1) == 0) continue;
        for (int j = 0; j < 4; ++j) {
            f[LineLoadField(a, r, j)] = f[LineLoadField(a, r + 1, j)];
            f[LineLoadField(a, r + 1, j)].clear();
        }
        moved = true;
        r = -1; // the scan starts again at the first row
    }
    return moved;
}

void writeNormalForm(InputFields& f) {
    for (std::string& text : f) {
        if (text.empty()) continue;
        std::string bare = text;
        RemoveSpaces(bare);
        text = Str(Val(bare));
    }
}

void readAxis(InputFields& f, Model& m, Axis a) {
    AxisOf ax = AxisData(m, a);
    ax.MomentOfInertia = fieldValue(f[InertiaField(a)]);
    int k = 0;
    for (int i = 0; i < kSupportSlots; ++i) {
        if (f[SupportField(a, i)].empty()) continue;
        ax.SupportDist[k] = fieldValue(f[SupportField(a, i)]);
        ax.SupportUsed[k] = 1;
        ++k;
    }
    for (int row = 0; row < kPointLoadRows; ++row) {
        ax.PointForce[row] = fieldValue(f[ForceField(a, row)]);
        ax.PointDist[row] = fieldValue(f[PointDistField(a, row)]);
    }
}

void markLoadsAtRightEnd(InputFields& f, Axis a) {
    for (int row = 0; row < kPointLoadRows; ++row)
        if (fieldValue(f[ForceField(a, row)]) != 0 && fieldValue(f[PointDistField(a, row)]) == 0)
            f[PointDistField(a, row)] = " 0";
}

void readLineLoads(const InputFields& f, Model& m, Axis a) {
    AxisOf ax = AxisData(m, a);
    for (int r = 0; r < kLineLoadRows; ++r) {
        ax.LineLoadQ1[r] = fieldValue(f[LineLoadField(a, r, 0)]);
        ax.LineLoadQ2[r] = fieldValue(f[LineLoadField(a, r, 1)]);
        ax.LineLoadLength[r] = fieldValue(f[LineLoadField(a, r, 2)]);
        ax.LineLoadDist[r] = fieldValue(f[LineLoadField(a, r, 3)]);
    }
}

std::string axisName(Axis a) {
    return a == Axis::X ? "x" : "y";
}

std::optional<Notice> pointLoadOutside(const Model& m, Axis a) {
    const ConstAxisOf ax = AxisData(m, a);
    for (int i = 0; i < kPointLoadRows; ++i) {
        const double d = ax.PointDist[i];
        if (d >= 0 && !beam::BeyondBeamEnd(d, m.BeamLength)) continue;
        return Notice{"(" + axisName(a) + "-Achse):Einzelkraft " + Str(i + 1) + " außerhalb des Trägers !",
                      kAborted, kMsgCritical};
    }
    return std::nullopt;
}

std::optional<Notice> supportOutside(const Model& m) {
    for (int i = 0; i < kSupportSlots; ++i)
        for (Axis a : kAxes) {
            const double d = AxisData(m, a).SupportDist[i];
            if (d >= 0 && !beam::BeyondBeamEnd(d, m.BeamLength)) continue;
            return Notice{"Lager außerhalb des Trägers !",
                          a == Axis::X ? "Lagerung zur x-Achse" : "Lagerung zur y-Achse", kMsgCritical};
        }
    return std::nullopt;
}

std::optional<Notice> lineLoadFault(const Model& m) {
    for (int i = 0; i < kLineLoadRows; ++i)
        for (Axis a : kAxes) {
            const ConstAxisOf ax = AxisData(m, a);
            const std::string head = "(" + axisName(a) + "-Achse):Streckenlast " + Str(i + 1);
            const std::string title = "Eingabefehler " + axisName(a) + "-Achse";
            const double d = ax.LineLoadDist[i], ql = ax.LineLoadLength[i];
            // A negative loaded length would reach back over its own start: refused like a load
            // outside the beam.
            if (d < 0 || beam::BeyondBeamEnd(d + ql, m.BeamLength) || ql < 0)
                return Notice{head + " außerhalb des Trägers !", title, kMsgCritical};
            if (ax.LineLoadQ1[i] * ax.LineLoadQ2[i] < 0) {
                const std::string pair = a == Axis::X ? "qy1,qy2" : "qx1,qx2";
                return Notice{head + " - unterschiedliche Vorzeichen " + pair + " !!", title, kMsgCritical};
            }
        }
    return std::nullopt;
}

std::optional<Notice> firstFailure(const Model& m) {
    if (!(m.BeamLength > 0)) return Notice{"Trägerlänge L fehlt oder fehlerhaft !", kAborted, kMsgCritical};
    for (Axis a : kAxes)
        if (auto n = pointLoadOutside(m, a)) return n;
    if (m.ElasticModulus < 0) return Notice{"E-Modul mit negativem Vorzeichen ??", kAborted, kMsgCritical};
    if (m.MomentOfInertiaX < 0) return Notice{"Ix mit negativem Vorzeichen ??", kAborted, kMsgCritical};
    if (m.MomentOfInertiaY < 0) return Notice{"Iy mit negativem Vorzeichen ??", kAborted, kMsgCritical};
    if (auto n = supportOutside(m)) return n;
    return lineLoadFault(m);
}

/// Steps 2 to 5; false when the routine ends early (after M1 or M2).
bool tidy(InputFields& f, const NoticeSink& show) {
    bool emptied = false;
    for (Axis a : kAxes) {
        emptied |= emptyForcelessRows(f, a, true);
        emptied |= emptyForcelessRows(f, a, false);
    }
    if (emptied) {
        show({"Feld für Kraft und/oder Abstand gelöscht (->F=0) !", "Eingabe von Einzelkräften",
              kMsgInformation});
        return false;
    }
    bool moved = false;
    for (Axis a : kAxes)
        moved |= closePointLoadGaps(f, a);
    if (moved) {
        show({"Eingabefelder umsortiert !", "Eingabe von Einzelkräften", kMsgInformation});
        return false;
    }
    bool deleted = false;
    for (Axis a : kAxes)
        for (int r = 0; r < kLineLoadRows; ++r)
            deleted |= tidyLineLoadRow(f, a, r);
    if (deleted)
        show({"Streckenlastwerte ohne Bedeutung gelöscht (ql=0 oder q1=0 und q2=0)!", "Eingabe",
              kMsgCritical});
    bool shifted = false;
    for (Axis a : kAxes)
        shifted |= closeLineLoadGaps(f, a);
    if (shifted) show({"Eingabefelder für Streckenlast umsortiert !", "Eingabe", kMsgInformation});
    return true;
}

} // namespace

void ReadAndCheckInput(InputFields& fields, Model& model, const NoticeSink& show, int16_t& status) {
    status = 0;
    model = Model{};
    if (!tidy(fields, show)) return;
    writeNormalForm(fields);
    model.BeamLength = fieldValue(fields[kFieldLength]);
    model.ElasticModulus = fieldValue(fields[kFieldModulus]);
    for (Axis a : kAxes)
        readAxis(fields, model, a);
    for (Axis a : kAxes)
        markLoadsAtRightEnd(fields, a);
    for (Axis a : kAxes)
        readLineLoads(fields, model, a);
    if (const auto failure = firstFailure(model)) {
        show(*failure);
        status = 1;
    }
}

} // namespace kovalt::zwilar
