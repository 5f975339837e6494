// Sorting the support fields of each axis: descending distances from A to D, repeated distances
// kept once, gaps closed. A negative distance among empty fields never settles; the repetition
// counter ends that with a request to correct the fields.
#include "input_check.h"

#include "common/core/number_form.h"

#include <utility>

namespace kovalt::zwilar {
namespace {

/// Sort, duplicate and gap steps run at most this often per axis.
constexpr int kMaxRepetitions = 100;

struct SupportFields {
    InputFields& f;
    Axis axis;
    std::string& at(int p) const { return f[SupportField(axis, p)]; }
    double val(int p) const { return Val(at(p)); }
};

void sortDescending(const SupportFields& s, int& sorted) {
    for (int pass = 0; pass < 4; ++pass)
        for (int p = 0; p < kSupportSlots - 1; ++p)
            if (s.val(p) < s.val(p + 1)) {
                std::swap(s.at(p), s.at(p + 1));
                sorted = 1;
            }
}

bool removeDuplicate(const SupportFields& s, int& duplicate) {
    for (int p = 0; p < kSupportSlots - 1; ++p) {
        if (s.at(p).empty() || s.at(p + 1).empty() || s.val(p) != s.val(p + 1)) continue;
        s.at(p) = s.at(p + 1);
        s.at(p + 1).clear();
        duplicate = 1;
        return true;
    }
    return false;
}

bool closeGap(const SupportFields& s, int& sorted) {
    for (int p = 0; p < kSupportSlots - 1; ++p) {
        if (s.at(p + 1).empty() || !s.at(p).empty()) continue;
        s.at(p) = s.at(p + 1);
        s.at(p + 1).clear();
        sorted = 1;
        return true;
    }
    return false;
}

/// One axis; false when the repetition counter ran out (the routine ends then).
bool normalizeAxis(const SupportFields& s, const NoticeSink& show) {
    const std::string title = s.axis == Axis::X ? "Lagerabstände zur x-Achse" : "Lagerabstände zur y-Achse";
    int sorted = 0, duplicate = 0, repetitions = 0;
    do {
        sortDescending(s, sorted);
        if (++repetitions == kMaxRepetitions) {
            show({"Lagerabstände bitte korrigieren !",
                  s.axis == Axis::X ? "Lagerabstände x-Achse" : "Lagerabstände zur y-Achse",
                  kMsgInformation});
            return false;
        }
    } while (removeDuplicate(s, duplicate) || closeGap(s, sorted));
    if (sorted && !duplicate) show({"Lagerabstände umsortiert !", title, kMsgInformation});
    if (!sorted && duplicate) show({"Gleiche Lagerposition gelöscht !", title, kMsgInformation});
    if (sorted && duplicate)
        show({"Gleiche Lagerposition gelöscht - Lagerabstände umsortiert !", title, kMsgInformation});
    return true;
}

} // namespace

void NormalizeSupportFields(InputFields& fields, const NoticeSink& show) {
    for (Axis a : {Axis::X, Axis::Y})
        if (!normalizeAxis({fields, a}, show)) return;
}

} // namespace kovalt::zwilar
