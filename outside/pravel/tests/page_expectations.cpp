// The captions, units and pictures of every report page, as the windows show them.
#include "page_expectations.h"

#include <utility>

namespace kovalt::pravel::check {
namespace {

using Captions = std::vector<std::pair<std::string, std::string>>;

std::string at(int value) {
    // This is the "@N" form that marks a value standing beside value N.
    return "@" + std::to_string(value);
}

// A page whose values each stand between a caption and a unit, in job order.
PageExpectation listed(const std::string& name, const Captions& rows) {
    // Values are numbered 1..n in row order and valueCount is the row count. Lines and pictures
    // stay empty unless the caller sets them.
    PageExpectation page{name, static_cast<int>(rows.size()), {}, {}, {}};
    for (std::size_t i = 0; i < rows.size(); ++i)
        page.values.push_back({static_cast<int>(i) + 1, rows[i].first, rows[i].second});
    return page;
}

// A table row: the first value beside the row label, each further one beside the value before it.
void tableRow(PageExpectation& page, const std::string& label, int first, int count) {
    // Example: label "3", first 50, count 4 gives (50, "3"), (51, "@50"), (52, "@51"), (53,
    // "@52"). With count 1 only the label entry is added.
    page.values.push_back({first, label, ""});
    for (int k = 1; k < count; ++k)
        page.values.push_back({first + k, at(first + k - 1), ""});
}

void torsion(std::vector<PageExpectation>& pages) {
    const Captions results = {{"Widerstandsmoment Wt:", "[cm^3]"}, {"Trägheitsmoment It:", "[cm^4]"}};
    std::vector<Captions> cases = {
        {{"Leistung      P:", "[kW]"}, {"Drehzahl      n:", "[1/min]"}, {"Drehmoment   Mt:", "[Nm]"}},
        {{"Verdrehwinkel b:", "[Grad]"},
         {"Länge         L:", "[mm]"},
         {"Schubmodul    G:", "[N/mm^2]"},
         {"Trägheitsm.   I:", "[cm^4]"},
         {"Drehmoment   Mt:", "[Nm]"}},
        {{"Höhe          h:", "[mm]"},
         {"Breite        b:", "[mm]"},
         {"Drehmoment   Mt:", "[Nm]"},
         {"Spannung    tau:", "[N/mm^2]"}},
        {{"Durchmesser   d:", "[mm]"}, {"Spannung    tau:", "[N/mm^2]"}, {"Drehmoment   Mt:", "[Nm]"}},
        {{"Durchmesser   D:", "[mm]"},
         {"Durchmesser   d:", "[mm]"},
         {"Drehmoment   Mt:", "[Nm]"},
         {"Spannung    tau:", "[N/mm^2]"}}};
    // There are five pages, ts1..ts5. Only cases from index 2 get the two results appended, so the
    // pages have 3, 5, 6, 5 and 6 values.
    for (std::size_t c = 0; c < cases.size(); ++c) {
        // This changes cases in place, which is why cases is not const.
        if (c >= 2) cases[c].insert(cases[c].end(), results.begin(), results.end());
        pages.push_back(listed("ts" + std::to_string(c + 1) + ".rf", cases[c]));
    }
}

void surfacePressure(std::vector<PageExpectation>& pages) {
    const std::vector<std::vector<std::string>> cases = {
        {"Zylinderlänge l:", "Radius       r1:", "Radius       r2:"},
        {"Radius       r1:", "Radius       r2:"},
        {"Zylinderlänge l:", "Radius       r1:"},
        {"Radius       r1:"},
        {"Tragtiefe    H1:", "Flankend.    d2:", "Mutterhöhe    m:", "Gew.Steigung  P:"},
        {"Durchmesser  d1:", "Durchmesser  d2:"},
        {"Länge        b1:", "Länge        b2:", "Länge         l:"},
        {"Durchmesser   d:", "Länge         l:"}};
    // There are eight pages, fs1..fs8. Force comes first, the case's lengths are given in [mm],
    // and the pressure comes last, so fs4 has 3 values and fs5 has 6.
    for (std::size_t c = 0; c < cases.size(); ++c) {
        Captions rows = {{"Kraft         F:", "[N]"}};
        for (const std::string& caption : cases[c])
            rows.push_back({caption, "[mm]"});
        rows.push_back({"Flächenpressung p:", "[ N/mm^2]"});
        pages.push_back(listed("fs" + std::to_string(c + 1) + ".rf", rows));
    }
}

void sections(std::vector<PageExpectation>& pages) {
    const Captions r1 = {{"Ix", "cm^4"}, {"Iy", "cm^4"}, {"Wx", "cm^3"}, {"Wy", "cm^3"}, {"It", "cm^4"},
                         {"Wt", "cm^3"}, {"A", "cm^2"},  {"ix", "cm"},   {"iy", "cm"}};
    const Captions r5 = {{"Ix", "cm^4"}, {"Iy", "cm^4"}, {"Wx", "cm^3"}, {"Wy", "cm^3"},
                         {"A", "cm^2"},  {"ix", "cm"},   {"iy", "cm"}};
    const Captions r9 = {{"Ix", "cm^4"}, {"Iy", "cm^4"}, {"Wx", "cm^3"}, {"Wy", "cm^3"}, {"A", "cm^2"},
                         {"ix", "cm"},   {"iy", "cm"},   {"It", "cm^4"}, {"Wt", "cm^3"}};
    // Like r1, with kf appended.
    Captions r10 = r1;
    r10.push_back({"kf", ""});
    const Captions r11 = {{"e1", "mm"},    {"e2", "mm"},    {"Ix", "cm^4"}, {"Iy", "cm^4"}, {"Wx", "cm^3"},
                          {"Wy1", "cm^3"}, {"Wy2", "cm^3"}, {"It", "cm^4"}, {"Wt", "cm^3"}, {"A", "cm^2"},
                          {"ix", "cm"},    {"iy", "cm"},    {"kf", ""}};
    const Captions r14 = {{"e1", "mm"},    {"e2", "mm"},    {"Ix", "cm^4"}, {"Iy", "cm^4"}, {"Wy", "cm^3"},
                          {"Wx1", "cm^3"}, {"Wx2", "cm^3"}, {"It", "cm^4"}, {"Wt", "cm^3"}, {"A", "cm^2"},
                          {"ix", "cm"},    {"iy", "cm"},    {"kf", ""}};
    const Captions r15 = {{"ex1", "mm"},   {"ex2", "mm"},   {"ey1", "mm"},   {"ey2", "mm"},
                          {"Ix", "cm^4"},  {"Iy", "cm^4"},  {"Wx1", "cm^3"}, {"Wx2", "cm^3"},
                          {"Wy1", "cm^3"}, {"Wy2", "cm^3"}, {"It", "cm^4"},  {"Wt", "cm^3"},
                          {"A", "cm^2"},   {"ix", "cm"},    {"iy", "cm"},    {"kf", ""}};
    const std::vector<std::pair<std::vector<std::string>, Captions>> profiles = {{{"D"}, r1},
                                                                                 {{"D", "d"}, r1},
                                                                                 {{"a", "b"}, r1},
                                                                                 {{"b", "h"}, r1},
                                                                                 {{"a", "b", "h"}, r5},
                                                                                 {{"b", "h"}, r5},
                                                                                 {{"a"}, r1},
                                                                                 {{"a"}, r1},
                                                                                 {{"B", "H", "d"}, r9},
                                                                                 {{"B", "H", "d", "h"}, r10},
                                                                                 {{"B", "H", "d", "h"}, r11},
                                                                                 {{"B", "H", "d", "t"}, r1},
                                                                                 {{"B", "H", "t", "d"}, r5},
                                                                                 {{"B", "H", "d", "t"}, r14},
                                                                                 {{"B", "H", "d", "t"}, r15}};
    // There are fifteen pages, pds1..pds15. Input captions get an empty unit, which is not
    // checked. Outputs get "[unit]", so kf with unit "" is expected with "[]" after it, and that
    // is checked.
    for (std::size_t p = 0; p < profiles.size(); ++p) {
        Captions rows;
        for (const std::string& input : profiles[p].first)
            rows.push_back({input + ":", ""});
        for (const auto& [name, unit] : profiles[p].second)
            rows.push_back({name + ":", "[" + unit + "]"});
        PageExpectation page = listed("pds" + std::to_string(p + 1) + ".rf", rows);
        // Set after listed(), which leaves the lines empty.
        page.lines = {"Eingaben [mm]:", "Ausgaben:"};
        pages.push_back(page);
    }
}

} // namespace

// It is defined in beam_page_expectations.cpp.
void AddBeamPages(std::vector<PageExpectation>& pages);

std::vector<PageExpectation> AllPageExpectations() {
    std::vector<PageExpectation> pages;
    // The order is 7 beam, 5 torsion, 15 section and 8 pressure pages, 35 in all. It is also the
    // order of the parameterised shipped-template tests.
    AddBeamPages(pages);
    torsion(pages);
    sections(pages);
    surfacePressure(pages);
    return pages;
}

// Shared with the beam pages' file.
void AddTableRow(PageExpectation& page, const std::string& label, int first, int count) {
    tableRow(page, label, first, count);
}

} // namespace kovalt::pravel::check
