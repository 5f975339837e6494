// The label tables of the profile window, kept exactly as the pages and the stress windows read
// them (the stress windows find their values by these captions).
#include "profile_labels.h"

#include <initializer_list>

namespace kovalt::sektrum {
namespace {

using Row = std::initializer_list<std::string_view>;

// Copies the names into the profile's row from column 0 onwards. Columns not named keep the empty
// string_view from value-initialisation, and countNamed skips those.
template <typename Table> void fill(Table& table, int profile, Row names) {
    size_t i = 0;
    for (std::string_view name : names)
        table[static_cast<size_t>(profile)][i++] = name;
}

// Nine rows with It and Wt for the plain profiles. The seven-row lists leave out the two torsion
// rows.
const Row kPlainNames = {"Ix", "Iy", "Wx", "Wy", "It", "Wt", "A", "ix", "iy"};
const Row kPlainUnits = {"cm^4", "cm^4", "cm^3", "cm^3", "cm^4", "cm^3", "cm^2", "cm", "cm"};
const Row kNoTorsionNames = {"Ix", "Iy", "Wx", "Wy", "A", "ix", "iy"};
const Row kNoTorsionUnits = {"cm^4", "cm^4", "cm^3", "cm^3", "cm^2", "cm", "cm"};

// Names in the order of the input boxes sinput(0..3). The cruciform lists t before d, unlike the
// other flanged profiles.
InputNameTable makeInputs() {
    InputNameTable t{};
    fill(t, SolidCircle, {"D"});
    fill(t, CircularTube, {"D", "d"});
    fill(t, EllipseSection, {"a", "b"});
    fill(t, RectangleSection, {"b", "h"});
    fill(t, TrapezoidSection, {"a", "b", "h"});
    fill(t, TriangleSection, {"b", "h"});
    fill(t, HexagonSection, {"a"});
    fill(t, OctagonSection, {"a"});
    fill(t, RectangularHollowSection, {"B", "H", "d"});
    fill(t, ISection, {"B", "H", "d", "h"});
    fill(t, UChannel, {"B", "H", "d", "h"});
    fill(t, ZSection, {"B", "H", "d", "t"});
    fill(t, CruciformSection, {"B", "H", "t", "d"});
    fill(t, TSection, {"B", "H", "d", "t"});
    fill(t, LAngle, {"B", "H", "d", "t"});
    return t;
}

// 1, 2, 3, 4, 7, 8 and 12 are circle, tube, ellipse, rectangle, hexagon, octagon and Z. 5, 6 and
// 13 are trapezoid, triangle and cruciform.
ResultTextTable makeNames() {
    ResultTextTable t{};
    for (int p : {1, 2, 3, 4, 7, 8, 12})
        fill(t, p, kPlainNames);
    for (int p : {5, 6, 13})
        fill(t, p, kNoTorsionNames);
    // The hollow rectangle puts It and Wt last, after iy. Row positions differ from the plain list
    // even though the names match.
    fill(t, RectangularHollowSection, {"Ix", "Iy", "Wx", "Wy", "A", "ix", "iy", "It", "Wt"});
    fill(t, ISection, {"Ix", "Iy", "Wx", "Wy", "It", "Wt", "A", "ix", "iy", "kf"});
    // kf is the last row for I, U, T and L. The L-angle fills all 16 result rows.
    fill(t, UChannel, {"e1", "e2", "Ix", "Iy", "Wx", "Wy1", "Wy2", "It", "Wt", "A", "ix", "iy", "kf"});
    fill(t, TSection, {"e1", "e2", "Ix", "Iy", "Wy", "Wx1", "Wx2", "It", "Wt", "A", "ix", "iy", "kf"});
    fill(t, LAngle,
         {"ex1", "ex2", "ey1", "ey2", "Ix", "Iy", "Wx1", "Wx2", "Wy1", "Wy2", "It", "Wt", "A", "ix", "iy",
          "kf"});
    return t;
}

ResultTextTable makeUnits() {
    ResultTextTable t{};
    for (int p : {1, 2, 3, 4, 7, 8, 12})
        fill(t, p, kPlainUnits);
    for (int p : {5, 6, 13})
        fill(t, p, kNoTorsionUnits);
    fill(t, RectangularHollowSection, {"cm^4", "cm^4", "cm^3", "cm^3", "cm^2", "cm", "cm", "cm^4", "cm^3"});
    // kf has an empty unit, which UnitCaption shows as "[]".
    fill(t, ISection, {"cm^4", "cm^4", "cm^3", "cm^3", "cm^4", "cm^3", "cm^2", "cm", "cm", ""});
    // U and T share one unit list: the first two rows (e1, e2) are in mm.
    const Row channel = {"mm",   "mm",   "cm^4", "cm^4", "cm^3", "cm^3", "cm^3",
                         "cm^4", "cm^3", "cm^2", "cm",   "cm",   ""};
    fill(t, UChannel, channel);
    fill(t, TSection, channel);
    fill(t, LAngle,
         {"mm", "mm", "mm", "mm", "cm^4", "cm^4", "cm^3", "cm^3", "cm^3", "cm^3", "cm^4", "cm^3", "cm^2",
          "cm", "cm", ""});
    return t;
}

template <typename Table> int countNamed(const Table& table, int profile) {
    // Profile 0 passes this check and counts 0, because its row stays empty. A negative profile or
    // one above 15 returns 0 before indexing.
    if (profile < 0 || profile > kProfileCount) return 0;
    int n = 0;
    for (std::string_view name : table[static_cast<size_t>(profile)])
        if (!name.empty()) ++n;
    return n;
}

} // namespace

const InputNameTable& ProfileInputNames() {
    // Built once, on the first call. C++ initialises function-local statics once even when threads
    // race.
    static const InputNameTable table = makeInputs();
    return table;
}

const ResultTextTable& ProfileResultNames() {
    static const ResultTextTable table = makeNames();
    return table;
}

const ResultTextTable& ProfileResultUnits() {
    static const ResultTextTable table = makeUnits();
    return table;
}

int InputCount(int profile) {
    return countNamed(ProfileInputNames(), profile);
}

int ResultCount(int profile) {
    return countNamed(ProfileResultNames(), profile);
}

std::string RowCaption(std::string_view name) {
    return std::string(name) + ":";
}

std::string UnitCaption(std::string_view unit) {
    return "[" + std::string(unit) + "]";
}

std::string_view ProfileName(int profile) {
    // Entry 0 is empty, so names[profile] lines up with the shape numbers 1..15.
    static constexpr std::string_view names[] = {"",
                                                 "Kreisquerschnitt",
                                                 "Kreisring (Rohr)",
                                                 "Ellipse",
                                                 "Rechteck",
                                                 "Trapez",
                                                 "Dreieck",
                                                 "Sechseck",
                                                 "Achteck",
                                                 "Rechteck-Hohlprofil",
                                                 "I-Profil",
                                                 "U-Profil",
                                                 "Z-Profil",
                                                 "Kreuzprofil",
                                                 "T-Profil",
                                                 "L-Profil (Winkel)"};
    return IsProfile(profile) ? names[profile] : std::string_view{};
}

} // namespace kovalt::sektrum
