// Which result line each value label of the result pages shows, and the dashes without E·I.
#include "beam_uniaxial/core/result_page_values.h"

#include <gtest/gtest.h>

namespace kovalt::zazidid {
namespace {

// Every line holds its own number, so each label names the line it shows.
ResultLineTexts numberedLines() {
    ResultLineTexts lines;
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i] = "L" + std::to_string(i);
    return lines;
}

// Turns each listed number into the text that numberedLines gives that line, in list order, so an
// expected array reads as the line numbers it should show; elements past the list stay empty.
template <size_t N> std::array<std::string, N> lineNames(std::initializer_list<int> numbers) {
    std::array<std::string, N> names;
    size_t i = 0;
    for (int n : numbers)
        names[i++] = "L" + std::to_string(n);
    return names;
}

TEST(ResultPageValuesTest, Page1ShearAndDeflection) {
    const auto page = ShearDeflectionPage(numberedLines(), true);
    // The erg labels show the first eight lines in order, while the fe labels pick lines from 51
    // to 58 with gaps and then the pair 111, 112.
    EXPECT_EQ(page.erg, (lineNames<8>({0, 1, 2, 3, 4, 5, 6, 7})));
    EXPECT_EQ(page.fe, (lineNames<8>({51, 52, 54, 55, 57, 58, 111, 112})));
    EXPECT_EQ(page.we[0], "L61");
    EXPECT_EQ(page.we[1], "L62");
    EXPECT_EQ(page.we[22], "L105");
    EXPECT_EQ(page.we[23], "L106");
}

TEST(ResultPageValuesTest, Page2MomentsAndBearings) {
    const auto page = MomentPage(numberedLines());
    EXPECT_EQ(page.fe, (lineNames<8>({50, 52, 53, 55, 56, 58, 113, 114})));
    EXPECT_EQ(page.we[0], "L59");
    EXPECT_EQ(page.we[1], "L60");
    EXPECT_EQ(page.we[22], "L103");
    EXPECT_EQ(page.we[23], "L104");
    // The 36 lg labels show a run of consecutive lines, 8 to 43, starting right after the eight
    // erg lines.
    for (int i = 0; i < 36; ++i)
        EXPECT_EQ(page.lg[i], "L" + std::to_string(8 + i));
}

TEST(ResultPageValuesTest, Page3Maxima) {
    // The six maxima mix the erg pair 6, 7 with the line pairs 113, 114 and 111, 112.
    EXPECT_EQ(MaximaPage(numberedLines(), true), (lineNames<6>({6, 7, 113, 114, 111, 112})));
}

TEST(ResultPageValuesTest, WithoutStiffnessDashesInPlaceOfDeflections) {
    const auto page1 = ShearDeflectionPage(numberedLines(), false);
    // The erg values stay as the lines give them even without stiffness; only fe and we turn into
    // dashes ten characters wide.
    EXPECT_EQ(page1.erg[6], "L6");
    for (const std::string& text : page1.fe)
        EXPECT_EQ(text, "         -");
    for (const std::string& text : page1.we)
        EXPECT_EQ(text, "         -");
    const auto page3 = MaximaPage(numberedLines(), false);
    EXPECT_EQ(page3[2], "L113");
    EXPECT_EQ(page3[4], "     -");
    EXPECT_EQ(page3[5], "     -");

    // Deflection is shown only when both ElasticModulus and MomentOfInertia are nonzero: E alone
    // gives false on a default BeamModule, adding I = 0.5 gives true, and setting E back to 0
    // gives false again.
    BeamModule m;
    m.ElasticModulus = 210000;
    EXPECT_FALSE(DeflectionShown(m));
    m.MomentOfInertia = 0.5;
    EXPECT_TRUE(DeflectionShown(m));
    m.ElasticModulus = 0;
    EXPECT_FALSE(DeflectionShown(m));
}

} // namespace
} // namespace kovalt::zazidid
