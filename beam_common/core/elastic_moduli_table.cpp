// The 46 rows of the elastic-moduli list.
#include "elastic_moduli.h"

#include "common/core/strings.h"

namespace kovalt::beam {
namespace {

// One row of the list before layout: makeRow pads name and kind to column widths and appends
// modulus as it stands, so a row reaches 48 characters only when modulus has exactly 7.
struct Material {
    const char* name;    // group, or material with its direction below
    const char* kind;    // designation, or direction
    const char* modulus; // E [N/mm^2], 7 characters
};

// Rows 1 to 42: group (blank where the row continues the group above) and designation.
constexpr Material kGroups[] = {
    {"Stahl", "Allgemein", "210 000"},
    {"Stahlguß", "GS-38", "210 000"},
    {"Temperguß, schwarz", "GTS-35", "170 000"},
    {"Temperguß, weiß", "GTW-35", "170 000"},
    {"Gußeisen", "GGG", "175 000"},
    {"Grauguß, untere Werte", "GG-12", " 75 000"},
    {"", "GG-14", " 80 000"},
    {"", "GG-15", " 80 000"},
    {"", "GG-18", "100 000"},
    {"", "GG-22", "120 000"},
    {"", "GG-26", "120 000"},
    {"", "GG-30", "120 000"},
    {"", "GGL-15", " 75 000"},
    {"", "GGL-20", "105 000"},
    {"", "GGL-25", "120 000"},
    {"Aluminium-rein", "gegossen", " 60 000"},
    {"", "gezogen", " 72 000"},
    {"Aluminium-Legierungen", "AlCuMg", " 72 000"},
    {"", "AlMg2", " 62 000"},
    {"", "AlMg3", " 66 000"},
    {"", "AlMgSi0.5", " 60 000"},
    {"", "AlMg3Si", " 60 000"},
    {"", "G-AlMg3", " 70 000"},
    {"", "G-AlMg5Si1", " 70 000"},
    {"", "GD-AlMg9Si", " 65 000"},
    {"", "G-AlSi6Cu1", " 75 000"},
    {"", "G-AlSi7Cu1", " 75 000"},
    {"", "G-AlSi10Mg", " 75 000"},
    {"", "G-AlSi20CuNi", " 86 000"},
    {"", "G-AlSi12CuNi", " 75 000"},
    {"", "GD-AlSi10Mg", " 70 000"},
    {"", "GD-AlSi7Cu2", " 70 000"},
    {"", "AlZn5Mg1", " 72 000"},
    {"Titan-rein", "Ti180", "118 000"},
    {"Feinzink", "Zn99.9", "110 000"},
    {"Feinzink-Knetlegierung", "ZnAl4Cu1", "130 000"},
    {"Feinzink-Gußlegierungen", "GD-ZnAl4", "130 000"},
    {"", "GD-ZnAl4Cu1", "130 000"},
    {"Thermoplaste bei 20 Grad", "PVC hart", "  2 300"},
    {"", "POM", "  2 800"},
    {"", "PA 6.6", "  2 000"},
    {"Duroplast", "PF Typ 31", "  7 000"},
};

// Rows 43 to 46: wood, with the direction of the load to the grain.
constexpr Material kWoods[] = {
    {"Nadelholz", "parallel der Faser", " 10 000"},
    {"Nadelholz", "rechtw.  zur Faser", "    300"},
    {"Eiche,Buche", "parallel der Faser", " 12 500"},
    {"Eiche,Buche", "rechtw.  zur Faser", "    600"},
};

// Widens by counting characters as CharacterCount does, so "Stahlguß" counts 8 and, at width 25,
// gets 17 blanks; a text already as wide as width or wider comes back unchanged, never cut.
std::string padded(const std::string& text, size_t width) {
    const size_t length = CharacterCount(text);
    return length >= width ? text : text + std::string(width - length, ' ');
}

// Both layouts give 48 characters: groups 25 + "- " + 14 + 7, woods 16 + "- " + 23 + 7.
std::string makeRow(const Material& m, size_t nameWidth, size_t kindWidth) {
    return padded(m.name, nameWidth) + "- " + padded(m.kind, kindWidth) + m.modulus;
}

} // namespace

// Built once, on the first call, by the function-local static; later calls return the same array.
// The groups fill the first 42 rows and the woods the last 4. The two tables together must hold
// exactly kElasticModulusRowCount rows, since i indexes made with no bounds check.
const std::array<std::string, kElasticModulusRowCount>& ElasticModulusRows() {
    static const std::array<std::string, kElasticModulusRowCount> rows = [] {
        std::array<std::string, kElasticModulusRowCount> made;
        size_t i = 0;
        for (const Material& m : kGroups)
            made[i++] = makeRow(m, 25, 14);
        for (const Material& m : kWoods)
            made[i++] = makeRow(m, 16, 23);
        return made;
    }();
    return rows;
}

// " Werkstoff" (10) + 56 blanks + "E-Modul  [N/mm^2]" (17) gives 83 characters, with the label
// starting at position 66.
std::string ElasticModulusHeading() {
    return " Werkstoff" + std::string(56, ' ') + "E-Modul  [N/mm^2]";
}

} // namespace kovalt::beam
