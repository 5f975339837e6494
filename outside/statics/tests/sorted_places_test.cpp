// The places of the breaks come out as a stable sort puts them, whatever runs they come in: places
// of equal distance keep the order in which they came, through every merge of runs.
#include "outside/statics/sorted_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace kovalt::statics {
namespace {

/// The distances s of count places, with random for what varies.
using Distances = std::vector<double> (*)(int count, std::mt19937_64& random);

struct Arrangement {
    const char* name;
    Distances distances;
};

void PrintTo(const Arrangement& a, std::ostream* os) {
    *os << a.name;
}

double onGrid(std::mt19937_64& random, unsigned cells) {
    return static_cast<double>(random() % cells) * 0.25;
}

/// Each place by place(k, count, random).
template <class Place> std::vector<double> each(int count, std::mt19937_64& random, Place place) {
    std::vector<double> s;
    for (int k = 0; k < count; ++k)
        s.push_back(place(k, count, random));
    return s;
}

/// Runs of random lengths, each up, down or level, with equal neighbours and places equal to those
/// of other runs, as the slices of line loads and point loads on a grid give them.
std::vector<double> mixedRuns(int count, std::mt19937_64& random) {
    std::vector<double> s;
    while (static_cast<int>(s.size()) < count) {
        const int length = static_cast<int>(random() % 40) + 1;
        const double step = 0.25 * static_cast<double>(static_cast<int>(random() % 3) - 1);
        double place = onGrid(random, 400);
        for (int k = 0; k < length && static_cast<int>(s.size()) < count; ++k) {
            s.push_back(place);
            if (random() % 5 != 0) place = std::max(0.0, place + step);
        }
    }
    return s;
}

std::vector<Arrangement> arrangements() {
    using R = std::mt19937_64;
    return {
        {"Ascending", [](int n, R& r) { return each(n, r, [](int k, int, R&) { return 0.5 * k; }); }},
        {"StrictlyDescending",
         [](int n, R& r) { return each(n, r, [](int k, int c, R&) { return 0.5 * (c - k); }); }},
        {"DescendingWithEqualNeighbours",
         [](int n, R& r) { return each(n, r, [](int k, int c, R&) { return 1.0 * ((c - k) / 3); }); }},
        {"AllEqual", [](int n, R& r) { return each(n, r, [](int, int, R&) { return 7.0; }); }},
        {"FewPlaces", [](int n, R& r) { return each(n, r, [](int, int, R& q) { return onGrid(q, 5); }); }},
        {"Random",
         [](int n, R& r) {
             return each(n, r,
                         [](int, int, R& q) { return std::ldexp(static_cast<double>(q() >> 11), -40); });
         }},
        {"Zigzag",
         [](int n, R& r) { return each(n, r, [](int k, int, R&) { return k % 2 ? 9000.0 - k : 1.0 * k; }); }},
        {"ZeroAmongOthers",
         [](int n, R& r) {
             return each(n, r, [](int k, int, R&) { return k % 7 == 0 ? 0.0 : 1.0 * (k % 50); });
         }},
        {"MixedRuns", mixedRuns},
        {"SlicesThenPoints",
         [](int n, R& r) {
             // Three overlapping runs of slices, down and up, then points on the slices' places.
             return each(n, r, [](int k, int c, R& q) {
                 const int run = k * 4 / c, i = k % (c / 4 + 1);
                 if (run == 3) return 18.0 * static_cast<double>(q() % 500);
                 return run == 1 ? 18.0 * (c / 4 - i) + 0.5 : 18.0 * i + run * 1000;
             });
         }},
    };
}

class SortedPlacesOf : public ::testing::TestWithParam<Arrangement> {};

TEST_P(SortedPlacesOf, AreThoseOfAStableSort) {
    std::mt19937_64 random(20261214);
    SortedPlaces sorted; // used again for every count, as the layout uses it for beam after beam
    for (int count : {1, 2, 3, 5, 17, 64, 255, 1000, 3001, 40, 1}) {
        std::vector<BreakPlace> places;
        for (double s : GetParam().distances(count, random))
            places.push_back({s, static_cast<double>(places.size())}); // the force tells the place apart
        std::vector<BreakPlace> expected = places;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const BreakPlace& a, const BreakPlace& b) { return a.s < b.s; });
        // Some added one by one, the rest written into the room.
        sorted.clear(places.size());
        const size_t oneByOne = places.size() / 3;
        for (size_t i = 0; i < oneByOne; ++i)
            sorted.add(places[i].s, places[i].force);
        std::copy(places.begin() + static_cast<long>(oneByOne), places.end(), sorted.room());
        sorted.added(places.size() - oneByOne);
        ASSERT_EQ(sorted.size(), places.size());
        std::vector<BreakPlace> got;
        sorted.sortInto([&](const BreakPlace& p) { got.push_back(p); });
        ASSERT_EQ(got.size(), expected.size()) << count;
        for (size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i].s, expected[i].s) << "count " << count << ", place " << i;
            ASSERT_EQ(got[i].force, expected[i].force) << "count " << count << ", place " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, SortedPlacesOf, ::testing::ValuesIn(arrangements()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kovalt::statics
