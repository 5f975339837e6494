// The label tables: every profile's inputs and rows fill from row 0 without gaps, and the captions the
// window and the stress windows rely on.
#include "sections/core/profile_labels.h"
#include "sections/core/profile_page.h"

#include <gtest/gtest.h>

using namespace kovalt::sektrum;

// Both tables are indexed by profile 0 to kLastProfile; index 0 has neither inputs nor rows, and
// the 16 entries require kLastProfile to be 15.
TEST(ProfileLabels, NamesFillFromRowZeroWithUnitsBeside) {
    const int inputs[] = {0, 1, 2, 2, 2, 3, 2, 1, 1, 3, 4, 4, 4, 4, 4, 4};
    const int results[] = {0, 9, 9, 9, 9, 7, 7, 9, 9, 9, 10, 13, 9, 7, 13, 16};
    for (int p = 0; p <= kLastProfile; ++p) {
        EXPECT_EQ(InputCount(p), inputs[p]) << p;
        EXPECT_EQ(ResultCount(p), results[p]) << p;
        const auto& names = ProfileResultNames()[static_cast<size_t>(p)];
        const auto& units = ProfileResultUnits()[static_cast<size_t>(p)];
        for (int k = 0; k < kResultCount; ++k) {
            // A name is empty exactly from results[p] on, so the shown rows fill from row 0 with
            // no gap.
            EXPECT_EQ(names[static_cast<size_t>(k)].empty(), k >= results[p]) << p << "/" << k;
            const bool kf = names[static_cast<size_t>(k)] == "kf";
            if (k < results[p]) {
                // Every shown row has a unit except kf, which has none.
                EXPECT_EQ(units[static_cast<size_t>(k)].empty(), kf) << p << "/" << k;
            }
        }
    }
}

TEST(ProfileLabels, CaptionsOfTheComposedProfiles) {
    using Names = std::vector<std::string_view>;
    // Takes the first n names of a table row, so only the profile's filled entries are compared.
    const auto namesOf = [](const auto& row, int n) { return Names(row.begin(), row.begin() + n); };
    EXPECT_EQ(namesOf(ProfileInputNames()[CruciformSection], 4), (Names{"B", "H", "t", "d"}));
    EXPECT_EQ(namesOf(ProfileInputNames()[TSection], 4), (Names{"B", "H", "d", "t"}));
    EXPECT_EQ(namesOf(ProfileResultNames()[LAngle], 16),
              (Names{"ex1", "ex2", "ey1", "ey2", "Ix", "Iy", "Wx1", "Wx2", "Wy1", "Wy2", "It", "Wt", "A",
                     "ix", "iy", "kf"}));
    EXPECT_EQ(namesOf(ProfileResultNames()[RectangularHollowSection], 9),
              (Names{"Ix", "Iy", "Wx", "Wy", "A", "ix", "iy", "It", "Wt"}));
    // RowCaption appends the colon, and UnitCaption brackets even an empty unit, which the window
    // shows as "kf: []".
    EXPECT_EQ(RowCaption("Wy1"), "Wy1:");
    EXPECT_EQ(UnitCaption(""), "[]");
    EXPECT_EQ(UnitCaption("cm^4"), "[cm^4]");
}

// The page values are the profile's inputs followed by its shown rows: the trapezoid has 3 inputs
// and 7 rows, giving 10 values, and the fourth input "stale" is left out. The L-angle gives 4 + 16
// = 20 values.
TEST(ProfilePage, InputsThenShownRows) {
    std::array<std::string, kInputCount> in = {"100", "200", "6", "stale"};
    std::array<std::string, kResultCount> out;
    for (int k = 0; k < kResultCount; ++k)
        out[static_cast<size_t>(k)] = "r" + std::to_string(k);
    const auto values = ProfilePageValues(TrapezoidSection, in, out);
    EXPECT_EQ(values,
              (std::vector<std::string>{"100", "200", "6", "r0", "r1", "r2", "r3", "r4", "r5", "r6"}));
    EXPECT_EQ(ProfilePageValues(LAngle, in, out).size(), 20u);
}
