// The places where the beam breaks, sorted by their distance from the left end. Places of equal
// distance keep the order in which they came, so that the point loads standing on one place are
// subtracted in the order of the input.
#pragma once

#include <cstddef>
#include <vector>

namespace kovalt::statics {

/// A place where the beam breaks, with the point load standing there (0 for an end, a bearing or an
/// edge of a line load).
struct BreakPlace {
    double s = 0;     ///< from the left end [mm]
    double force = 0; ///< [N], positive downward
};

/// Places gathered one by one and then sorted. They come mostly in long runs already in order (the
/// slices of a line load, ascending or descending), so the runs are noted while the places come and
/// then merged. The buffers stay from one beam to the next.
class SortedPlaces {
  public:
    /// Forgets the places, with room for count places to come.
    void clear(size_t count);
    /// Adds a place (within the room given to clear). s is +0 or more, finite, for sort to hold.
    void add(double s, double force) {
        places_[count_] = {s, force};
        if (count_ > runStart_) {
            const bool down = s < last_;
            if (direction_ == 0)
                direction_ = down ? -1 : 1;
            else if (down != (direction_ < 0))
                endRun();
        }
        last_ = s;
        ++count_;
    }
    /// Sorts the places by s; places of equal s stay in the order they came.
    void sort();

    size_t size() const { return count_; }
    const BreakPlace* data() const { return places_.data(); }

  private:
    /// Ends the run before the place just added: an ascending one as it is, a strictly descending one
    /// turned round (equal places never stand in one, so none moves past another).
    void endRun();

    std::vector<BreakPlace> places_, spare_;
    std::vector<size_t> runEnds_, spareEnds_;
    size_t count_ = 0, runStart_ = 0;
    int direction_ = 0; ///< of the run being gathered: 0 unknown yet, 1 ascending, -1 strictly descending
    double last_ = 0;
};

} // namespace kovalt::statics
