// The report pages of the two beam programs, as their windows show them.
#include "page_expectations.h"

namespace kovalt::pravel::check {

// It is defined in page_expectations.cpp as a visible wrapper around that file's local tableRow.
void AddTableRow(PageExpectation& page, const std::string& label, int first, int count);

namespace {

// Twelve support letters A..L. letter() indexes this array without a check, so callers keep i
// below 12.
const char* const kSupportLetters = "ABCDEFGHIJKL";

std::string letter(int i) {
    return std::string(1, kSupportLetters[i]);
}
std::string num(int i) {
    return std::to_string(i);
}

// Value numbering: 1..3 are the beam data and 4..13 the support distances dA..dJ. 14..41 are 14
// force/distance pairs (r = 14 gives 40 and 41). Nine line-load rows of four follow from 42, and
// the last row, 42 + 32 = 74..77, ends at the count 77.
PageExpectation uniaxialInput() {
    PageExpectation page{"seite1.rf", 77, {}, {}, {1}};
    page.values = {
        {1, "Trägerlänge  L:", "[mm]"}, {2, "Trägheitsm.     I:", "[cm^4]"}, {3, "E-Modul E:", "[N/mm^2]"}};
    for (int i = 0; i < 10; ++i)
        page.values.push_back({4 + i, "d" + letter(i) + ":", ""});
    for (int r = 1; r <= 14; ++r) {
        page.values.push_back({14 + 2 * (r - 1), "F" + num(r) + ":", ""});
        page.values.push_back({15 + 2 * (r - 1), "d" + num(r) + ":", ""});
    }
    for (int r = 1; r <= 9; ++r)
        AddTableRow(page, num(r), 42 + 4 * (r - 1), 4);
    page.lines = {"Trägerdaten:", "Stützabstände [mm] <---",
                  "F: Einzelkräfte [N] ; d: Abstand einer Einzelkraft zur rechten Trägerseite [mm]",
                  "Nr. q1 [N/mm] q2 [N/mm] ql [mm] d [mm]"};
    return page;
}

// Three values at dx1..dx3 and the maximum, each with its position, as pages 1 and 2 show them.
void valuesAtPositions(PageExpectation& page, int first, const std::string& symbol, const std::string& unit,
                       const std::string& maximum) {
    // This uses values first..first+7: three pairs of a value and its position, then the maximum
    // and its position.
    for (int k = 0; k < 3; ++k) {
        page.values.push_back({first + 2 * k, symbol + num(k + 1) + ":", unit});
        page.values.push_back({first + 2 * k + 1, "dx" + num(k + 1) + ":", "[mm]"});
    }
    page.values.push_back({first + 6, maximum, unit});
    page.values.push_back({first + 7, "d:", "[mm]"});
}

// This is filled in order. 1..8 are shear values and 9..16 deflections. Twelve two-cell table rows
// then start at 17, and m = 11 gives 39 and 40, which is the count.
PageExpectation shearAndDeflection() {
    PageExpectation page{"seite2.rf", 40, {}, {}, {1, 2, 3}};
    valuesAtPositions(page, 1, "Fqx", "[kN]", "Fqmax:");
    valuesAtPositions(page, 9, "fx", "[mm]", "fmax:");
    for (int m = 0; m < 12; ++m)
        AddTableRow(page, num(m + 1), 17 + 2 * m, 2);
    page.lines = {"Querkräfte an den Trägerpositionen dx1, dx2 und dx3:", "Maximale Querkraft:",
                  "Durchbiegungen an den Trägerpositionen dx1, dx2 und dx3:", "Maximale Durchbiegung:",
                  "Durchbiegung -Maximalwerte"};
    return page;
}

// 1..8 are moments and 9..32 are twelve two-cell rows. Twelve support rows of three then start at
// 33, labelled A..L, and r = 11 ends at 66..68, the count.
PageExpectation momentsAndSupports() {
    PageExpectation page{"seite3.rf", 68, {}, {}, {1, 2}};
    valuesAtPositions(page, 1, "Mb", "[Nm]", "Mbmax:");
    for (int m = 0; m < 12; ++m)
        AddTableRow(page, num(m + 1), 9 + 2 * m, 2);
    for (int r = 0; r < 12; ++r)
        AddTableRow(page, letter(r), 33 + 3 * r, 3);
    page.lines = {"Biegemomente an den Trägerpositionen dx1, dx2 und dx3:", "Maximales Biegemoment:",
                  "Biegemomente Mb - Maximalwerte", "Auflagekräfte F und Biegemomente Mb in den Lagern",
                  "Lager Lagermoment Mb [Nm] Auflagekraft F [kN] Koordinate d [mm]"};
    return page;
}

PageExpectation maxima() {
    PageExpectation page{"seite4.rf", 6, {}, {}, {1, 2, 3, 4}};
    page.values = {{1, "Fqmax [kN]:", ""},    {2, "bei   d [mm]:", ""}, {3, "Mbmax[Nm]:", ""},
                   {4, "bei    d [mm]:", ""}, {5, "fmax [mm]:", ""},    {6, "bei d [mm]:", ""}};
    page.lines = {"Maximalwerte:", "Querkraft", "Biegemoment", "Durchbiegung"};
    return page;
}

// One axis of zwilar's input page: moment of inertia, four supports, six point loads, three line loads.
void biaxialAxis(PageExpectation& page, int field, const std::string& inertia, const std::string& force,
                 const std::string& q) {
    // This takes values field+1..field+29. Twelve single values are followed by three line-load
    // rows from field+18, and r = 3 ends at field+29.
    page.values.push_back({field + 1, inertia, ""});
    for (int i = 0; i < 4; ++i)
        page.values.push_back({field + 2 + i, "d" + letter(i) + ":", "[mm]"});
    for (int r = 1; r <= 6; ++r) {
        page.values.push_back({field + 6 + 2 * (r - 1), force + num(r) + ":", "[N]"});
        page.values.push_back({field + 7 + 2 * (r - 1), "d" + num(r) + ":", "[mm]"});
    }
    for (int r = 1; r <= 3; ++r)
        AddTableRow(page, num(r), field + 18 + 4 * (r - 1), 4);
    // The table head of this axis is pushed here, so the page lines hold both axis heads before
    // the two definition lines.
    page.lines.push_back(q + "1[N/mm] " + q + "2[N/mm] ql[mm] d[mm]");
}

PageExpectation biaxialInput() {
    PageExpectation page{"seite5.rf", 60, {}, {}, {1, 2}};
    page.values = {{1, "Trägerlänge   L [mm]:", ""}, {2, "E-Modul [N/mm^2]:", ""}};
    // Field 2 covers values 3..31 and field 31 covers 32..60, which closes the count 60 after
    // values 1 and 2.
    biaxialAxis(page, 2, "Trägheitsmoment Ix [cm^4]:", "Fy", "qy");
    biaxialAxis(page, 31, "Trägheitsmoment Iy [cm^4]:", "Fx", "qx");
    page.lines.push_back("Definition x-Achse: Trägheitsmoment, Lagerung und Lasten");
    page.lines.push_back("Definition y-Achse: Trägheitsmoment, Lagerung und Lasten");
    return page;
}

PageExpectation biaxialMoments() {
    PageExpectation page{"seite6.rf", 15, {}, {}, {1, 2, 3, 4}};
    page.values = {{1, "Mby[Nm]:", ""}, {2, "Mbx[Nm]:", ""}, {3, "d [mm]:", ""}};
    // Values 4..11 alternate between the y and x force of supports A..D.
    for (int i = 0; i < 4; ++i) {
        page.values.push_back({4 + 2 * i, "F(" + letter(i) + ")y [kN]:", ""});
        page.values.push_back({5 + 2 * i, "F(" + letter(i) + ")x [kN]:", ""});
    }
    page.values.push_back({12, "Mby [Nm]:", ""});
    // A non-empty after here means the next caption stands right behind this position value on its
    // line.
    page.values.push_back({13, "Position ->d [mm]:", "Mby [Nm]:"});
    page.values.push_back({14, "Mbx [Nm]:", ""});
    page.values.push_back({15, "Position ->d [mm]:", "Mbx [Nm]:"});
    page.lines = {"Lagerkräfte", "Maximales Biegemoment zur x-Achse =>Mby",
                  "Maximales Biegemoment zur y-Achse =>Mbx"};
    return page;
}

PageExpectation biaxialDeflections() {
    PageExpectation page{"seite7.rf", 8, {}, {}, {1, 2, 3, 4, 5}};
    page.values = {{1, "fy[mm]:", ""},  {2, "fx[mm]:", ""},           {3, "fr[mm]:", ""},
                   {4, "d [mm]:", ""},  {5, "fy [mm]:", ""},          {6, "fx [mm]:", ""},
                   {7, "fr [mm]:", ""}, {8, "Position ->d [mm]:", ""}};
    page.lines = {"Maximale Durchbiegung => fr"};
    return page;
}

} // namespace

// The seven beam pages come first in the list of all pages, in this order.
void AddBeamPages(std::vector<PageExpectation>& pages) {
    pages.push_back(uniaxialInput());
    pages.push_back(shearAndDeflection());
    pages.push_back(momentsAndSupports());
    pages.push_back(maxima());
    pages.push_back(biaxialInput());
    pages.push_back(biaxialMoments());
    pages.push_back(biaxialDeflections());
}

} // namespace kovalt::pravel::check
