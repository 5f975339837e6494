// Sorting the places of the breaks: the runs already in order are found and merged.
#include "sorted_places.h"

#include <algorithm>

namespace kovalt::statics {
namespace {

/// The end of the run from start on (below count) in which each place and the next stand as
/// inOrder(place, next) says.
template <class InOrder>
size_t runEnd(const BreakPlace* places, size_t start, size_t count, InOrder inOrder) {
    size_t end = start + 1;
    // Four places at a time with one branch: the runs are long, and their ends seldom.
    while (end + 4 <= count &&
           (inOrder(places[end - 1], places[end]) & inOrder(places[end], places[end + 1]) &
            inOrder(places[end + 1], places[end + 2]) & inOrder(places[end + 2], places[end + 3])))
        end += 4;
    while (end < count && inOrder(places[end - 1], places[end]))
        ++end;
    return end;
}

/// Merges the neighbouring ascending runs [start, middle) and [middle, end) of places in place, the
/// places of the first run first where equal; spare holds room for the first run.
void mergeNeighbours(BreakPlace* places, BreakPlace* spare, size_t start, size_t middle, size_t end) {
    const auto before = SortedPlaces::before;
    // The places of the first run up to the first of the second, and those of the second from the
    // last of the first on, stand where they belong already.
    BreakPlace* out = std::upper_bound(places + start, places + middle, places[middle], before);
    const BreakPlace* b = places + middle;
    const BreakPlace* const bAll = places + end;
    const BreakPlace* const bEnd = std::lower_bound(b, bAll, places[middle - 1], before);
    const BreakPlace* a = spare;
    const BreakPlace* const aEnd = std::copy(out, places + middle, spare);
    // The places of the second run are read before they are written over, as out never passes b.
    while (a != aEnd && b != bEnd) {
        if (before(*b, *a))
            *out++ = *b++;
        else
            *out++ = *a++;
    }
    std::copy(a, aEnd, out);
}

/// The power of the boundary between the neighbouring runs [start, middle) and [middle, end) among
/// count places: the first binary digit where the places of their middles, as shares of count,
/// differ. Runs merged in the order of these powers make a nearly balanced tree of merges whatever
/// the lengths of the runs, so that few places are moved more often than needed.
int boundaryPower(size_t start, size_t middle, size_t end, size_t count) {
    size_t a = start + middle, b = middle + end; // twice the middles, as shares of 2 count
    const size_t whole = 2 * count;
    for (int power = 1;; ++power) {
        a *= 2;
        b *= 2;
        const bool digitA = a >= whole, digitB = b >= whole;
        if (digitA != digitB) return power;
        if (digitA) {
            a -= whole;
            b -= whole;
        }
    }
}

} // namespace

void SortedPlaces::clear(size_t count) {
    if (places_.size() < count) places_.resize(count);
    count_ = 0;
}

void SortedPlaces::findRuns() {
    BreakPlace* const places = places_.data();
    const auto ascending = [](const BreakPlace& a, const BreakPlace& b) { return !before(b, a); };
    const auto descending = [](const BreakPlace& a, const BreakPlace& b) { return before(b, a); };
    runEnds_.clear();
    for (size_t start = 0; start < count_;) {
        size_t end;
        if (start + 1 < count_ && descending(places[start], places[start + 1])) {
            end = runEnd(places, start, count_, descending);
            std::reverse(places + start, places + end);
        } else {
            end = runEnd(places, start, count_, ascending);
        }
        runEnds_.push_back(end);
        start = end;
    }
}

size_t SortedPlaces::mergeAllButLast() {
    findRuns();
    if (spare_.size() < places_.size()) spare_.resize(places_.size());
    BreakPlace* const places = places_.data();
    // The runs not merged yet, on a stack; each with the power of its boundary to the one after it.
    pending_.clear();
    size_t start = 0;
    for (size_t r = 0; r + 1 < runEnds_.size(); ++r) {
        const size_t end = runEnds_[r];
        const int power = boundaryPower(start, end, runEnds_[r + 1], count_);
        while (!pending_.empty() && pending_.back().power > power) {
            mergeNeighbours(places, spare_.data(), pending_.back().start, start, end);
            start = pending_.back().start;
            pending_.pop_back();
        }
        pending_.push_back({start, power});
        start = end;
    }
    // The last run with those still on the stack, but for the one at the bottom, which starts at 0.
    for (; pending_.size() > 1; pending_.pop_back()) {
        mergeNeighbours(places, spare_.data(), pending_.back().start, start, count_);
        start = pending_.back().start;
    }
    return pending_.empty() ? count_ : start;
}

} // namespace kovalt::statics
