// The shear-modulus table. The rows are fixed-column text: the list shows them in a fixed-pitch
// font, and the modulus is taken from its columns.
#include "shear_modulus_table.h"

#include "common/core/number_form.h"
#include "common/core/strings.h"

namespace kovalt::launcher::torsion {
// The static array is built on the first call and lives to the end of the program, so the returned
// reference stays valid.
const std::array<std::string_view, kShearModulusRows>& ShearModulusTable() {
    // A blank material column continues the material of the row above; GG-14 is still Grauguß. The
    // last column is G in N/mm², right-aligned, with a blank as the thousands separator. Rows
    // without a grade leave that column blank.
    static const std::array<std::string_view, kShearModulusRows> rows = {
        "Stahl                    - Allgemein       80 000",
        "Grauguß                  - GG-12           30 000",
        "                         - GG-14           35 000",
        "                         - GG-18           40 000",
        "                         - GG-22           49 000",
        "                         - GG-26           50 000",
        "                         - GG-30           60 000",
        "Gußeisen                 - GGG             65 000",
        "Temperguß, schwarz       - GTS-35          68 000",
        "Temperguß, weiß          - GTW-35          68 000",
        "Legierter Stahl          - 55Cr3           78 000",
        "                         - 50CrV4          78 000",
        "Aluminium-rein           - gegossen        23 000",
        "Aluminium-Legierungen    - AlCuMg          28 000",
        "Mg- Gußlegierungen       - G-MgAl8Zn1      16 000",
        "                         - G-MgAl9Zn1ho    16 000",
        "Ti-Knetlegierung         - TiAl6VF89       43 000",
        "Zinnbronze               - CuSn6ZN         42 000",
        "Messing                  - CuZn30          44 000",
        "                         - CuZn37          43 000",
        "                         - CuZn40          29 000",
        "Thermoplast bei 20 Grad  - PVC hart           900",
        "                         - POM              1 000",
        "                         - PA 6.6             750",
        "Duroplast                - PF Typ 31        2 500",
        "Nadelholz                                     500",
        "Eiche,Buche                                 1 000",
    };
    return rows;
}

double ShearModulusOfRow(std::string_view row) {
    // The eight characters from position 42 hold the modulus. Removing the blanks turns "  80 000"
    // into "80000", which Val reads as 80000; "     900" gives 900.
    return Val(RemoveChar(CharactersOf(row, 42, 8), " "));
}

} // namespace kovalt::launcher::torsion
