// Sorting the places of the breaks: runs noted while they come, merged pair by pair.
#include "sorted_places.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kovalt::statics {
namespace {

/// The bits of s as an integer: for +0 and above they are in the order of the values, and comparing
/// them takes one instruction instead of a compare of doubles and a move of its flags.
inline uint64_t key(const BreakPlace& p) {
    uint64_t k;
    std::memcpy(&k, &p.s, sizeof k);
    return k;
}

/// Merges the neighbouring ascending runs [start, middle) and [middle, end) of places in place, the
/// places of the first run first where equal; spare holds room for the first run.
void mergeNeighbours(BreakPlace* places, BreakPlace* spare, size_t start, size_t middle, size_t end) {
    const auto before = [](const BreakPlace& x, const BreakPlace& y) { return key(x) < key(y); };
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
    runEnds_.clear();
    for (size_t start = 0; start < count_;) {
        size_t end = start + 1;
        if (end < count_ && key(places[end]) < key(places[start])) {
            while (end < count_ && key(places[end]) < key(places[end - 1]))
                ++end;
            std::reverse(places + start, places + end);
        } else {
            while (end < count_ && key(places[end]) >= key(places[end - 1]))
                ++end;
        }
        runEnds_.push_back(end);
        start = end;
    }
}

void SortedPlaces::sort() {
    findRuns();
    if (spare_.size() < places_.size()) spare_.resize(places_.size());
    BreakPlace* const places = places_.data();
    // The runs not merged yet, on a stack; each with the power of its boundary to the one after it.
    pending_.clear();
    size_t start = 0;
    for (size_t r = 0; r < runEnds_.size(); ++r) {
        const size_t end = runEnds_[r];
        if (r + 1 < runEnds_.size()) {
            const int power = boundaryPower(start, end, runEnds_[r + 1], count_);
            while (!pending_.empty() && pending_.back().power > power) {
                mergeNeighbours(places, spare_.data(), pending_.back().start, start, end);
                start = pending_.back().start;
                pending_.pop_back();
            }
            pending_.push_back({start, power});
            start = end;
        } else {
            for (; !pending_.empty(); pending_.pop_back()) {
                mergeNeighbours(places, spare_.data(), pending_.back().start, start, end);
                start = pending_.back().start;
            }
        }
    }
}

} // namespace kovalt::statics
