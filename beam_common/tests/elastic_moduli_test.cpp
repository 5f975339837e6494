// The elastic-moduli list: 46 rows of 48 characters, the modulus in the last 7.
#include "beam_common/core/elastic_moduli.h"
#include "common/core/strings.h"

#include "common/core/number_form.h"

#include <gtest/gtest.h>

namespace kovalt::beam {
namespace {

// Checks every row's width by CharacterCount and that its picked modulus reads as a positive
// number. It then spells out four rows so the padding of each layout is pinned exactly.
TEST(ElasticModuliTest, EveryRowHas48CharactersAndEndsInItsModulus) {
    const auto& rows = ElasticModulusRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(CharacterCount(rows[i]), 48u) << "row " << i + 1 << ": " << rows[i];
        EXPECT_GT(Val(PickedElasticModulus(rows[i])), 0) << "row " << i + 1;
    }
    // "Stahl" 5 + 20 blanks = 25, then "- ", "Allgemein" 9 + 5 = 14, then the 7-character modulus.
    EXPECT_EQ(rows[0], "Stahl" + std::string(20, ' ') + "- Allgemein" + std::string(5, ' ') + "210 000");
    EXPECT_EQ(rows[1], "Stahlguß" + std::string(17, ' ') + "- GS-38" + std::string(9, ' ') + "210 000");
    // A continuation row's blank group becomes 25 blanks.
    EXPECT_EQ(rows[6], std::string(25, ' ') + "- GG-14" + std::string(9, ' ') + " 80 000");
    // Wood layout: "Nadelholz" 9 + 7 = 16, and the 18-character direction + 5 = 23.
    EXPECT_EQ(rows[43],
              "Nadelholz" + std::string(7, ' ') + "- rechtw.  zur Faser" + std::string(5, ' ') + "    300");
}

// The picked text keeps its leading blanks; Val still reads it as the number.
TEST(ElasticModuliTest, PickingGivesTheRowsOwnText) {
    const auto& rows = ElasticModulusRows();
    EXPECT_EQ(PickedElasticModulus(rows[0]), "210 000");
    EXPECT_EQ(PickedElasticModulus(rows[8]), "100 000"); // GG-18, a continuation row
    EXPECT_EQ(PickedElasticModulus(rows[43]), "    300");
    EXPECT_EQ(Val(PickedElasticModulus(rows[0])), 210000);
    EXPECT_EQ(Val(PickedElasticModulus(rows[45])), 600);
    EXPECT_EQ(PickedElasticModulus(rows[38]), "  2 300"); // PVC hart
}

// 10 + 56 + 17 characters, with the label at offset 66.
TEST(ElasticModuliTest, HeadingHas83Characters) {
    const std::string heading = ElasticModulusHeading();
    EXPECT_EQ(heading.size(), 83u);
    EXPECT_EQ(heading.rfind("E-Modul  [N/mm^2]"), 66u);
}

} // namespace
} // namespace kovalt::beam
