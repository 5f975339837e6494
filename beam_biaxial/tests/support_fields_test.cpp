// Sorting the support fields: descending order, repeated distances, gaps, and the fields that
// never settle.
#include "beam_biaxial/core/input_check.h"

#include <gtest/gtest.h>

namespace kovalt::zwilar {
namespace {

using Four = std::array<std::string, 4>;

struct SupportCase {
    const char* name;
    Four before;
    Four after;
    std::vector<std::string> texts; // the notices shown, in order
};

class NormalizeSupportFieldsTest : public ::testing::TestWithParam<SupportCase> {};

TEST_P(NormalizeSupportFieldsTest, SortsAxisAndReports) {
    const SupportCase& c = GetParam();
    for (Axis axis : {Axis::X, Axis::Y}) {
        InputFields fields;
        for (int i = 0; i < 4; ++i)
            fields[SupportField(axis, i)] = c.before[i];
        std::vector<Notice> shown;
        NormalizeSupportFields(fields, [&](const Notice& n) { shown.push_back(n); });
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(fields[SupportField(axis, i)], c.after[i]) << i;
        ASSERT_EQ(shown.size(), c.texts.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].text, c.texts[i]);
            EXPECT_EQ(shown[i].style, kMsgInformation);
            EXPECT_EQ(shown[i].title,
                      axis == Axis::X ? "Lagerabstände zur x-Achse" : "Lagerabstände zur y-Achse");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeSupportFieldsTest,
    ::testing::Values(
        SupportCase{
            "Unsorted", {"100", "", "300", "200"}, {"300", "200", "100", ""}, {"Lagerabstände umsortiert !"}},
        SupportCase{
            "Duplicate", {"300", "300", "", ""}, {"300", "", "", ""}, {"Gleiche Lagerposition gelöscht !"}},
        SupportCase{"DuplicateAndUnsorted",
                    {"100", "300", "100", ""},
                    {"300", "100", "", ""},
                    {"Gleiche Lagerposition gelöscht - Lagerabstände umsortiert !"}},
        SupportCase{"ZeroAfterGap", {"", "0", "", ""}, {"0", "", "", ""}, {"Lagerabstände umsortiert !"}},
        SupportCase{"NegativeWithAllFilled", {"300", "200", "100", "-5"}, {"300", "200", "100", "-5"}, {}},
        SupportCase{"Empty", {"", "", "", ""}, {"", "", "", ""}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NormalizeSupportFields, NegativeAmongEmptyFieldsEndsAfterHundredRepetitions) {
    InputFields fields;
    fields[SupportField(Axis::X, 0)] = "300";
    fields[SupportField(Axis::X, 1)] = "-5";
    fields[SupportField(Axis::Y, 0)] = "100";
    fields[SupportField(Axis::Y, 1)] = "200";
    std::vector<Notice> shown;
    NormalizeSupportFields(fields, [&](const Notice& n) { shown.push_back(n); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              (Notice{"Lagerabstände bitte korrigieren !", "Lagerabstände x-Achse", kMsgInformation}));
    // Left as the last sort left it: the negative value below the empty field.
    EXPECT_EQ(fields[SupportField(Axis::X, 1)], "");
    EXPECT_EQ(fields[SupportField(Axis::X, 2)], "");
    EXPECT_EQ(fields[SupportField(Axis::X, 3)], "-5");
    // The y axis is not treated.
    EXPECT_EQ(fields[SupportField(Axis::Y, 0)], "100");
    EXPECT_EQ(fields[SupportField(Axis::Y, 1)], "200");
}

TEST(NormalizeSupportFields, NegativeOnYAxisHasItsOwnTitle) {
    InputFields fields;
    fields[SupportField(Axis::Y, 0)] = "-5";
    fields[SupportField(Axis::Y, 1)] = "7";
    std::vector<Notice> shown;
    NormalizeSupportFields(fields, [&](const Notice& n) { shown.push_back(n); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Lagerabstände zur y-Achse");
    EXPECT_EQ(shown[0].text, "Lagerabstände bitte korrigieren !");
}

} // namespace
} // namespace kovalt::zwilar
