// The shear-modulus table: its fixed columns and the modulus taken from them.
#include "common/core/strings.h"
#include "launcher/core/shear_modulus_table.h"

#include <gtest/gtest.h>

using namespace kovalt;
using namespace kovalt::launcher;
using namespace kovalt::launcher::torsion;

// Each row must be kShearModulusRowLength characters long, counted by CharacterCount rather than
// in bytes. It must hold four blanks from position 40 on, and either "- " or two blanks at
// position 26.
TEST(ShearModulusTable, RowsHaveFixedColumns) {
    for (std::string_view row : ShearModulusTable()) {
        SCOPED_TRACE(std::string(row));
        EXPECT_EQ(CharacterCount(row), size_t{kShearModulusRowLength});
        EXPECT_EQ(CharactersOf(row, 40, 4), "    ");
        const std::string dash = CharactersOf(row, 26, 2);
        EXPECT_TRUE(dash == "- " || dash == "  ");
    }
}

// The moduli expected in table order. ShearModulusOfRow must read each row's value exactly, and a
// mismatch prints the row index.
TEST(ShearModulusTable, ModulusOfEachRow) {
    const double expected[kShearModulusRows] = {80000, 30000, 35000, 40000, 49000, 50000, 60000, 65000, 68000,
                                                68000, 78000, 78000, 23000, 28000, 16000, 16000, 43000, 42000,
                                                44000, 43000, 29000, 900,   1000,  750,   2500,  500,   1000};
    for (int i = 0; i < kShearModulusRows; ++i)
        EXPECT_EQ(ShearModulusOfRow(ShearModulusTable()[i]), expected[i]) << i;
}
