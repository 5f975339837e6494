// Support table.
#include "support_table.h"

#include "beam_common/core/beam_extent.h"
#include "common/core/number_form.h"
#include "common/core/strings.h"

#include <utility>

namespace kovalt::zazidid {
namespace {

// Title of every notice of the table except the out-of-beam error, which carries its own title.
const char* const kTitle = "Trägerstützen:";

// Letter of the support in field i, 0 giving "A" and 1 giving "B"; it names the field in the
// out-of-beam error.
std::string letter(int i) {
    return std::string(1, static_cast<char>('A' + i));
}

// Moves a filled field up one place past an empty one, then searches again from the top until no
// empty field stands before a filled one; e.g. {"", "", "5"} becomes {"", "5", ""} and then {"5",
// "", ""}. True when anything moved.
bool closeGaps(SupportTexts& fi) {
    bool changed = false;
    for (;;) {
        int i = 0;
        while (i < kSupportFieldCount - 1 && !(fi[i].empty() && !fi[i + 1].empty()))
            ++i;
        if (i == kSupportFieldCount - 1) return changed;
        fi[i] = std::move(fi[i + 1]);
        fi[i + 1].clear();
        changed = true;
    }
}

// One pass of the exchange sort; false when it removed a duplicate (the sort starts again).
bool sortPass(SupportTexts& a, bool& changed, std::vector<Notice>& notices) {
    // Each pair i < j is compared by Val and the larger value goes to the front, so {"0", "6000"}
    // becomes {"6000", "0"}. An empty field and "0" are equal in value but are never duplicates,
    // because only two filled fields can be.
    for (int i = 0; i < kSupportFieldCount; ++i)
        for (int j = i + 1; j < kSupportFieldCount; ++j) {
            if (Val(a[i]) < Val(a[j])) {
                std::swap(a[i], a[j]);
                changed = true;
            } else if (!a[i].empty() && !a[j].empty() && Val(a[i]) == Val(a[j])) {
                changed = true;
                notices.push_back({"Lösche doppelt definierte Stütze !", kTitle, kMsgOk});
                // The later of the two equal fields is emptied and the caller restarts the whole
                // sort, so each duplicate removed adds one notice.
                a[j].clear();
                return false;
            }
        }
    return true;
}

// The first empty field takes text; a full table says so.
void putIntoFirstEmpty(SupportTexts& fi, const std::string& text, std::vector<Notice>& notices) {
    for (std::string& field : fi)
        if (field.empty()) {
            field = text;
            return;
        }
    notices.push_back({"Tabelle voll - Eintrag nicht möglich !", kTitle, kMsgOk});
}

// Parsed values are compared exactly and empty fields are skipped, so an empty table never holds
// 0.
bool holdsValue(const SupportTexts& fi, double value) {
    for (const std::string& field : fi)
        if (!field.empty() && Val(field) == value) return true;
    return false;
}

} // namespace

bool SortSupports(SupportTexts& fi, std::vector<Notice>& notices) {
    // Only closing gaps adds "Reihenfolge geändert!"; a swap or a removed duplicate sets changed
    // without adding a notice.
    bool changed = closeGaps(fi);
    if (changed) notices.push_back({"Reihenfolge geändert!", kTitle, kMsgOk});
    // The sort works on a copy with its blanks removed and writes it back whole, so every field
    // loses its blanks even when nothing moved.
    SupportTexts a = fi;
    for (std::string& text : a)
        RemoveSpaces(text);
    // Each failed pass empties one filled field, so the restarts end after at most as many passes
    // as there are filled fields.
    while (!sortPass(a, changed, notices)) {
    }
    fi = a;
    return changed;
}

TableOkResult SupportTableOk(SupportTexts& fi, double beamLength) {
    TableOkResult result;
    for (int i = 0; i < kSupportFieldCount; ++i) {
        const double v = Val(fi[i]);
        // Only the first field outside the beam is reported, and the table is then left unsorted.
        const char* where = v < 0 ? "(x<0)" : beam::BeyondBeamEnd(v, beamLength) ? "(x>l)" : nullptr;
        if (where) {
            result.notices.push_back({"Stütze " + letter(i) + " ist außerhalb der Trägers " + where + " !",
                                      "Error - Trägerstützen:", kMsgOk});
            return result;
        }
    }
    // Accepted only when the sort changed nothing; a table that was tidied is not accepted on this
    // press.
    result.accept = !SortSupports(fi, result.notices);
    return result;
}

AddSupportResult AddSupportAtLeftEnd(SupportTexts& fi, double beamLength, double leftEndClamped,
                                     const std::string& lengthText) {
    AddSupportResult result;
    if (leftEndClamped != 0) {
        result.notices.push_back(
            {"An Position x=l befindet sich bereits eine Lagerung (Einspannung links) !", kTitle, kMsgOk});
        return result;
    }
    // The length is compared as a number, so a field "6000" blocks the support, while the text
    // written is the main window's lengthText.
    if (holdsValue(fi, beamLength)) {
        result.notices.push_back({"An Position x=L befindet sich bereits eine Stütze !", kTitle, kMsgOk});
        return result;
    }
    putIntoFirstEmpty(fi, lengthText, result.notices);
    SortSupports(fi, result.notices);
    result.tidied = true;
    return result;
}

AddSupportResult AddSupportAtRightEnd(SupportTexts& fi, double rightEndClamped) {
    AddSupportResult result;
    if (rightEndClamped != 0) {
        result.notices.push_back(
            {"An Position x=0 befindet sich bereits eine Lagerung (Einspannung rechts) !", kTitle, kMsgOk});
    } else if (holdsValue(fi, 0.0)) {
        result.notices.push_back({"An Position x=0 befindet sich bereits eine Stütze !", kTitle, kMsgOk});
        return result;
    } else {
        // holdsValue skips empty fields, so an empty field never counts as a support at 0.
        putIntoFirstEmpty(fi, "0", result.notices);
    }
    SortSupports(fi, result.notices);
    result.tidied = true;
    return result;
}

} // namespace kovalt::zazidid
