// The places where the beam breaks, sorted by their distance from the left end. Places of equal
// distance keep the order in which they came, so that the point loads standing on one place are
// subtracted in the order of the input.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kovalt::statics {

/// A place where the beam breaks, with the point load standing there (0 for an end, a bearing or an
/// edge of a line load).
struct BreakPlace {
    double s = 0;     ///< from the left end [mm]
    double force = 0; ///< [N], positive downward
};

/// Places gathered and then sorted. They come mostly in long runs already in order (the slices of a
/// line load, ascending or descending), which are merged. The buffers stay from one beam to the next.
class SortedPlaces {
  public:
    /// Forgets the places, with room for count places to come.
    void clear(size_t count);
    /// Adds a place (within the room given to clear).
    void add(double s, double force) { places_[count_++] = {s, force}; }
    /// The room given to clear, after the places added, for writing places straight into it.
    BreakPlace* room() { return places_.data() + count_; }
    /// count places were written into room().
    void added(size_t count) { count_ += count; }
    /// Hands the places to take(const BreakPlace&) sorted by s; places of equal s in the order they
    /// came. Every s must be +0 or more and finite.
    template <class Take> void sortInto(Take take) {
        const size_t middle = mergeAllButLast();
        // The last merge hands its places on instead of writing them.
        const BreakPlace* a = places_.data();
        const BreakPlace* const aEnd = a + middle;
        const BreakPlace* b = aEnd;
        const BreakPlace* const bEnd = a + count_;
        while (a != aEnd && b != bEnd) {
            if (before(*b, *a))
                take(*b++);
            else
                take(*a++);
        }
        for (; a != aEnd; ++a)
            take(*a);
        for (; b != bEnd; ++b)
            take(*b);
    }

    size_t size() const { return count_; }

    /// The bits of s as an integer: for +0 and above they are in the order of the values, and comparing
    /// them takes one instruction instead of a compare of doubles and a move of its flags.
    static uint64_t key(const BreakPlace& p) { return std::bit_cast<uint64_t>(p.s); }
    static bool before(const BreakPlace& a, const BreakPlace& b) { return key(a) < key(b); }

  private:
    /// Sorts the places but for the last merge; the boundary of the two runs left (count if one).
    size_t mergeAllButLast();
    /// Notes the runs in order: an ascending one as it is, a strictly descending one turned round
    /// (equal places never stand in one, so none moves past another).
    void findRuns();

    /// A run not merged yet, with the power of its boundary to the run after it.
    struct PendingRun {
        size_t start;
        int power;
    };
    std::vector<BreakPlace> places_, spare_;
    std::vector<size_t> runEnds_;
    std::vector<PendingRun> pending_;
    size_t count_ = 0;
};

} // namespace kovalt::statics
