// The prepared beam: its break points and the jumps of the point loads at them are those of sorting
// every place and searching each load's place, however the loads are ordered; and a beam solved
// into the buffers of an earlier one is solved as a fresh one.
#include "outside/statics/beam_layout.h"
#include "outside/statics/beam_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

namespace kovalt::statics {
namespace {

/// Point loads along a beam of 9000 mm on four supports, placed by place(k, count).
template <class Place> BeamModel beamWithLoads(int count, Place place) {
    // The positions handed to the beam are measured from its right end; the test below turns each
    // into s = length - position before comparing.
    BeamModel beam;
    beam.length = 9000;
    beam.stiffness = 2.1e5 * 5790e4;
    // The supports at 9000 and 0 stand on the two ends; the loads at 2500 and 6100 in
    // slicedAndPoints land on the same places as the two inner supports.
    beam.supports = {9000, 6100, 2500, 0};
    for (int k = 0; k < count; ++k)
        beam.pointLoads.push_back({1.0 + k % 7, place(k, count)});
    return beam;
}

// A beam with a name; the name alone is printed and becomes the suffix of the test's name.
struct Order {
    const char* name;
    BeamModel beam;
};

// Lets the framework print a parameter by its name instead of dumping the whole beam.
void PrintTo(const Order& o, std::ostream* os) {
    *os << o.name;
}

std::vector<Order> orders() {
    // orders() is called more than once, here and in SolvingIntoUsedBuffers; the fixed seed makes
    // every call give the same shuffled places.
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> anywhere(0, 9000);
    std::vector<double> shuffled(600);
    for (double& d : shuffled)
        d = anywhere(random);
    BeamModel slicedAndPoints = beamWithLoads(1500, [](int k, int) {
        // Three runs of slices in both directions, overlapping, then loads on supports and ends.
        const int run = k / 500, i = k % 500;
        // Run 0 runs 3..8985 upward, run 1 runs 8990..257.5 downward, run 2 runs 4..8986 upward,
        // so the three interleave rather than join end to end.
        return run == 1 ? 8990.0 - 17.5 * i : 3.0 + 18 * i + run * 0.5;
    });
    // Loads on both ends and on both inner supports, plus two loads on one place (4000) to check
    // that their jumps are summed in input order.
    for (double d : {0.0, 9000.0, 2500.0, 6100.0, 4000.0, 4000.0})
        slicedAndPoints.pointLoads.push_back({1000, d});
    // These add the edges 1000, 4000, 6000 and 8500 (as positions) to the breaks.
    slicedAndPoints.lineLoads = {{2, 5, 3000, 1000}, {4, 1, 2500, 6000}};
    return {
        {"Ascending", beamWithLoads(700, [](int k, int n) { return 9000.0 * k / n; })},
        {"Descending", beamWithLoads(700, [](int k, int n) { return 9000.0 * (n - k) / n; })},
        {"SameFewPlaces", beamWithLoads(300, [](int k, int) { return 1000.0 * (k % 4) + 333.3; })},
        {"Zigzag", beamWithLoads(400, [](int k, int) { return k % 2 ? 8000.0 - k : 10.0 + k; })},
        {"Shuffled", beamWithLoads(600, [&](int k, int) { return shuffled[static_cast<size_t>(k)]; })},
        {"SlicedLineLoadsAndPointLoads", slicedAndPoints},
        {"OneLoad", beamWithLoads(1, [](int, int) { return 4500.0; })},
    };
}

class BreakPoints : public ::testing::TestWithParam<Order> {};

// The expected breaks are rebuilt independently: ends, bearings, every load's s and both edges of
// every line load, sorted, with duplicates dropped.
TEST_P(BreakPoints, AreThoseOfSortingAndSearching) {
    const BeamModel& beam = GetParam().beam;
    BeamLayout layout;
    ASSERT_EQ(BuildLayout(beam, layout), Refusal::None);
    std::vector<double> breaks{0.0, beam.length};
    for (const Bearing& b : layout.bearings)
        breaks.push_back(b.s);
    for (const PointLoad& p : beam.pointLoads)
        breaks.push_back(beam.length - p.position);
    for (const LineLoad& l : beam.lineLoads) {
        breaks.push_back(beam.length - l.position);
        breaks.push_back(beam.length - (l.position + l.length));
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    ASSERT_EQ(layout.breaks, breaks);
    // Each point load's force is subtracted at its break in input order, and the bits are
    // compared: a different order of adding equal-place forces can change the last bit.
    std::vector<double> jumps(breaks.size(), 0.0);
    for (const PointLoad& p : beam.pointLoads)
        jumps[static_cast<size_t>(std::lower_bound(breaks.begin(), breaks.end(), beam.length - p.position) -
                                  breaks.begin())] -= p.force;
    for (size_t k = 0; k < jumps.size(); ++k)
        ASSERT_EQ(std::bit_cast<uint64_t>(layout.loadJump[k]), std::bit_cast<uint64_t>(jumps[k])) << k;
}

INSTANTIATE_TEST_SUITE_P(Loads, BreakPoints, ::testing::ValuesIn(orders()),
                         [](const auto& info) { return std::string(info.param.name); });

// Segment doubles are compared by their bits, so even a sign of zero or a rounding difference
// counts as a mismatch.
void expectSameBits(const BeamSolution& a, const BeamSolution& b) {
    ASSERT_EQ(a.refusal(), b.refusal());
    EXPECT_EQ(a.length(), b.length());
    EXPECT_EQ(a.stiffness(), b.stiffness());
    EXPECT_EQ(a.supportForces(), b.supportForces());
    EXPECT_EQ(a.forceScale(), b.forceScale());
    EXPECT_EQ(a.leftClampMoment(), b.leftClampMoment());
    EXPECT_EQ(a.rightClampForce(), b.rightClampForce());
    ASSERT_EQ(a.segments().size(), b.segments().size());
    for (size_t k = 0; k < a.segments().size(); ++k) {
        const Segment &x = a.segments()[k], &y = b.segments()[k];
        for (auto [u, v] : {std::pair{x.start, y.start},
                            {x.length, y.length},
                            {x.at.w, y.at.w},
                            {x.at.phi, y.at.phi},
                            {x.at.m, y.at.m},
                            {x.at.v, y.at.v},
                            {x.q, y.q},
                            {x.g, y.g}})
            ASSERT_EQ(std::bit_cast<uint64_t>(u), std::bit_cast<uint64_t>(v)) << k;
    }
}

// One layout and one solution are reused for every beam, so each solve lands in buffers that a
// beam of another size, kind or outcome filled just before.
TEST(SolvingIntoUsedBuffers, GivesWhatSolvingAfreshGives) {
    BeamModel clamped = beamWithLoads(20, [](int k, int) { return 400.0 * k + 50; });
    clamped.leftClamped = true;
    clamped.supports = {3000};
    clamped.lineLoads = {{1, 3, 5000, 2000}};
    // A single support with no clamped end set here is meant to be refused, checking that a
    // refusal leaves no stale results behind.
    BeamModel refused = beamWithLoads(3, [](int k, int) { return 100.0 * k; });
    refused.supports = {4000};
    // The last order, OneLoad, with zero stiffness, so that no deflections are produced.
    BeamModel withoutStiffness = orders().back().beam;
    withoutStiffness.stiffness = 0;
    BeamLayout layout;
    BeamSolution solution;
    for (const Order& o : orders()) {
        for (const BeamModel* beam :
             std::vector<const BeamModel*>{&o.beam, &clamped, &refused, &withoutStiffness}) {
            SolveBeamInto(*beam, layout, solution);
            expectSameBits(solution, SolveBeam(*beam));
        }
    }
}

} // namespace
} // namespace kovalt::statics
