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

/// Merges the ascending runs [a, aEnd) and [b, bEnd) into out, the places of a first where equal.
void mergeRuns(const BreakPlace* a, const BreakPlace* aEnd, const BreakPlace* b, const BreakPlace* bEnd,
               BreakPlace* out) {
    std::merge(a, aEnd, b, bEnd, out,
               [](const BreakPlace& x, const BreakPlace& y) { return key(x) < key(y); });
}

} // namespace

void SortedPlaces::clear(size_t count) {
    if (places_.size() < count) places_.resize(count);
    runEnds_.clear();
    count_ = runStart_ = 0;
    direction_ = 0;
}

void SortedPlaces::endRun() {
    if (direction_ < 0)
        std::reverse(places_.begin() + static_cast<long>(runStart_),
                     places_.begin() + static_cast<long>(count_));
    runEnds_.push_back(count_);
    runStart_ = count_;
    direction_ = 0;
}

void SortedPlaces::sort() {
    if (count_ > runStart_) endRun();
    if (spare_.size() < places_.size()) spare_.resize(places_.size());
    while (runEnds_.size() > 1) {
        spareEnds_.clear();
        size_t start = 0;
        for (size_t r = 0; r < runEnds_.size(); r += 2) {
            const size_t middle = runEnds_[r], end = runEnds_[std::min(r + 1, runEnds_.size() - 1)];
            mergeRuns(places_.data() + start, places_.data() + middle, places_.data() + middle,
                      places_.data() + end, spare_.data() + start);
            spareEnds_.push_back(end);
            start = end;
        }
        places_.swap(spare_);
        runEnds_.swap(spareEnds_);
    }
}

} // namespace kovalt::statics
