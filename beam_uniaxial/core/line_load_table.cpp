// Line-load table.
#include "load_tables.h"

#include "beam_common/core/beam_extent.h"
#include "common/core/number_form.h"
#include "common/core/strings.h"

namespace kovalt::zazidid {
namespace {

constexpr int kRows = kLineLoadFieldCount / 4;
const char* const kTitle = "Streckenlasten";

// Row is a view onto four consecutive strings of the table. Its accessors return references, so
// clearing or assigning through a Row edits q itself, and a Row is valid only while q lives.
struct Row {
    std::string* field; // q1, q2, ql, d
    std::string& q1() const { return field[0]; }
    std::string& q2() const { return field[1]; }
    std::string& ql() const { return field[2]; }
    std::string& d() const { return field[3]; }
    // An empty intensity reads 0 as well, so a row counts as free when both intensities are empty
    // or zero.
    bool free() const { return Val(q1()) == 0 && Val(q2()) == 0; }
    void clear() const {
        for (int j = 0; j < 4; ++j)
            field[j].clear();
    }
};

Row row(LineLoadTexts& q, int r) {
    return {&q[4 * r]};
}

template <typename Change> bool eachRow(LineLoadTexts& q, Change change) {
    bool changed = false;
    for (int r = 0; r < kRows; ++r)
        changed = change(row(q, r)) || changed;
    return changed;
}

// This clears rows that have no intensity but still hold a length or a distance.
bool removeRowsWithoutIntensity(LineLoadTexts& q) {
    return eachRow(q, [](Row r) {
        if (!r.free() || (r.ql().empty() && r.d().empty())) return false;
        r.clear();
        return true;
    });
}

// This pass runs only when the previous one found nothing, so free rows here have empty ql and d.
// It clears the ones whose q1 or q2 was typed as a zero text, for example "0".
bool removeZeroIntensities(LineLoadTexts& q) {
    return eachRow(q, [](Row r) {
        if (!r.free() || (r.q1().empty() && r.q2().empty())) return false;
        r.clear();
        return true;
    });
}

bool removeRowsWithoutLength(LineLoadTexts& q) {
    return eachRow(q, [](Row r) {
        // A row with an intensity but a length that reads 0, whether empty or "0", carries no load
        // and is cleared.
        if (r.free() || Val(r.ql()) != 0) return false;
        r.clear();
        return true;
    });
}

bool moveRowsUp(LineLoadTexts& q) {
    bool moved = false;
    // After each move the scan restarts at row 0, so a load climbs past several free rows.
    // Example: rows [free, free, load] move row 2 to row 1, restart, then move row 1 to row 0.
    for (int n = 0; n < kRows - 1;) {
        const Row upper = row(q, n), lower = row(q, n + 1);
        if (upper.free() && !lower.free()) {
            for (int j = 0; j < 4; ++j)
                upper.field[j] = lower.field[j];
            lower.clear();
            moved = true;
            n = 0;
        } else {
            ++n;
        }
    }
    return moved;
}

// Fills an empty field with "0" when the field it goes with holds a non-zero value.
bool completeField(LineLoadTexts& q, int given, int missing) {
    return eachRow(q, [=](Row r) {
        if (Val(r.field[given]) == 0 || !r.field[missing].empty()) return false;
        r.field[missing].assign(1, '0');
        return true;
    });
}

bool completeRows(LineLoadTexts& q) {
    // The three results are stored before they are combined, so all three completions run; the ||
    // below does not short-circuit any of them. q1 and q2 complete each other, and a given ql
    // completes d.
    const bool q2 = completeField(q, 0, 1);
    const bool q1 = completeField(q, 1, 0);
    const bool d = completeField(q, 2, 3);
    return q2 || q1 || d;
}

std::string rowNumber(int r) {
    std::string text = Str(r);
    // Any blanks in Str's text are stripped, so the row number sits tight inside the message, as
    // in "(ql3".
    RemoveSpaces(text);
    return text;
}

// The first failing check of the rows, if any.
std::string checkRows(LineLoadTexts& q, double beamLength) {
    for (int r = 1; r <= kRows; ++r) {
        const Row load = row(q, r - 1);
        const double q1 = Val(load.q1()), q2 = Val(load.q2()), ql = Val(load.ql()), d = Val(load.d());
        const std::string n = rowNumber(r);
        // The product is negative only when the signs differ; a zero on either side passes.
        if (q1 * q2 < 0) return "Streckenlast (Nr." + n + ") - Unterschiedliches Vorzeichen nicht möglich !";
        if (ql < 0) return "Negative Längenbeschreibung (ql" + n + ") nicht möglich !";
        if (d < 0) return "Negative Längenbeschreibung (d" + n + ") nicht möglich !";
        if (beam::BeyondBeamEnd(d + ql, beamLength))
            return "Streckenlast " + n + " ist außerhalb der Trägers !";
    }
    return {};
}

} // namespace

TableOkResult LineLoadTableOk(LineLoadTexts& q, double beamLength) {
    // The order of the passes matters: each pass relies on the earlier ones having changed
    // nothing. For example, removeZeroIntensities only reaches rows that the first pass left
    // alone.
    static const TidyingPass<LineLoadTexts> passes[] = {
        {removeRowsWithoutIntensity, "Keine Lastgröße (q1=0 und q2=0)! Restdaten im Feld gelöscht. "},
        {removeZeroIntensities, "Leerfeld mit 0 gelöscht !"},
        {removeRowsWithoutLength, "Streckenlast mit ql=0 gelöscht - Keine Lastgröße !"},
        {moveRowsUp, "Streckenlasten sortiert !"},
        {completeRows, "Angaben zu Streckenlasten ergänzt !"},
    };
    TableOkResult result;
    // When a pass changed the table, its notice is returned without acceptance, and the user has
    // to press Ok again.
    if (RunFirstTidyingPass(q, passes, kTitle, result)) return result;
    // The checks only see a table that no pass has changed.
    const std::string failure = checkRows(q, beamLength);
    if (!failure.empty()) {
        result.notices.push_back({failure, "Error - Streckenlasten:", kMsgOk});
        return result;
    }
    result.accept = true;
    return result;
}

} // namespace kovalt::zazidid
