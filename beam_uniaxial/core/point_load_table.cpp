// Point-load table.
#include "load_tables.h"

#include "beam_common/core/beam_extent.h"
#include "common/core/number_form.h"

namespace kovalt::zazidid {
namespace {

constexpr int kRows = kPointLoadFieldCount / 2;
const char* const kTitle = "Einzelkräfte";

// Both members are references into the table, so assigning through a Row edits the texts.
struct Row {
    std::string& force;
    std::string& distance;
};

Row row(PointLoadTexts& f, int r) {
    return {f[2 * r], f[2 * r + 1]};
}

void emptyRow(Row row) {
    row.force.clear();
    row.distance.clear();
}

// Applies change to every row; true when it changed one.
template <typename Change> bool eachRow(PointLoadTexts& f, Change change) {
    bool changed = false;
    for (int r = 0; r < kRows; ++r)
        changed = change(row(f, r)) || changed;
    return changed;
}

bool completeDistances(PointLoadTexts& f) {
    return eachRow(f, [](Row r) {
        // A force that reads non-zero with an empty distance gets "0", so it acts at d = 0.
        if (Val(r.force) == 0 || !r.distance.empty()) return false;
        r.distance = "0";
        return true;
    });
}

bool removeDistancesWithoutForce(PointLoadTexts& f) {
    return eachRow(f, [](Row r) {
        // A force that reads 0, whether empty or "0", next to a typed distance empties the whole
        // row. This pass runs only when no distance needed completing.
        if (Val(r.force) != 0 || r.distance.empty()) return false;
        emptyRow(r);
        return true;
    });
}

bool removeZeroForces(PointLoadTexts& f) {
    return eachRow(f, [](Row r) {
        // A force typed as a zero text such as "0" empties the row. The previous pass already
        // removed such rows that still had a distance.
        if (r.force.empty() || Val(r.force) != 0) return false;
        emptyRow(r);
        return true;
    });
}

bool moveRowsUp(PointLoadTexts& f) {
    bool moved = false;
    // The scan restarts at row 0 after every move, so a force climbs past several empty rows until
    // no empty row lies above a filled one.
    for (int n = 0; n < kRows - 1;) {
        Row upper = row(f, n), lower = row(f, n + 1);
        if (Val(upper.force) == 0 && Val(lower.force) != 0) {
            upper.force = lower.force;
            upper.distance = lower.distance;
            emptyRow(lower);
            moved = true;
            n = 0;
        } else {
            ++n;
        }
    }
    return moved;
}

} // namespace

TableOkResult PointLoadTableOk(PointLoadTexts& f, double beamLength) {
    static const TidyingPass<PointLoadTexts> passes[] = {
        {completeDistances, "Abstandsangabe für Kraft ergänzt (d=0) !"},
        {removeDistancesWithoutForce, "Abstand für nicht vorhandene Einzelkraft (F=0) gelöscht !"},
        {removeZeroForces, "Eingabe F=0 gelöscht !"},
        {moveRowsUp, "Einzelkräfte sortiert !"},
    };
    TableOkResult result;
    if (RunFirstTidyingPass(f, passes, kTitle, result)) return result;
    // The distance of row n sits at index 2n - 1. The d < 0 test comes first. The two titles
    // differ in their umlaut, as in calculation_checks.
    for (int n = 1; n <= kRows; ++n) {
        const double d = Val(f[2 * n - 1]);
        const std::string load = "Einzelkraft" + Str(n);
        if (d < 0) {
            result.notices.push_back(
                {load + " ist außerhalb des Trägers (d<0) !", "Error - Einzelkrafte:", kMsgOk});
            return result;
        }
        if (beam::BeyondBeamEnd(d, beamLength)) {
            result.notices.push_back(
                {load + " ist außerhalb des Trägers (d>l) !", "Error - Einzelkräfte:", kMsgOk});
            return result;
        }
    }
    // The table is accepted only once every row's distance lies within the beam.
    result.accept = true;
    return result;
}

} // namespace kovalt::zazidid
