// The quantity table and the unit captions; the blanks belong to the captions, which line up on
// the fixed-pitch unit buttons.
#include "quantity_table.h"

namespace kovalt::converter {
namespace {

// Menu order, not code order: density, code 13, comes fourth. In every entry the picture index is
// code - 1, and lastUnitRow is one less than the number of captions of its code.
constexpr std::array<Quantity, 13> kQuantities{{
    {"long", "Länge", 1, "Länge", 4, 0},
    {"AR", "Fläche", 2, "Fläche", 2, 1},
    {"vol", "Volumen", 3, "Volumen", 3, 2},
    {"dichte", "Dichte", 13, "Dichte", 1, 12},
    {"mas", "Masse", 4, "Masse", 3, 3},
    {"druck", "Druck", 5, "Druck", 2, 4},
    {"ges", "Geschwindigkeit", 6, "Geschwindigkeit", 1, 5},
    {"leist", "Leistung", 7, "Leistung", 2, 6},
    {"kraft", "Kraft", 8, "Kraft", 2, 7},
    {"moment", "Moment", 9, "Moment", 2, 8},
    {"tr", "Trägheitsmoment", 10, "Trägheitsmoment", 1, 9},
    {"wid", "Widerstandsmoment", 11, "Widerstandsmoment", 1, 10},
    // The menu caption has no blank after the point, the title has one.
    {"msp", "Mech.Spannungen", 12, "Mech. Spannungen", 4, 11},
}};

// The order of the captions must match the row order of the conversion of the same code; here row
// 4, the inch row, is the one derived from millimetres.
constexpr std::string_view kLength[] = {"Mikrometer", "Millimeter [mm]", "Zentimeter [cm]", "Meter       [m]",
                                        "Zoll     [inch]"};
constexpr std::string_view kArea[] = {"Quadratmillimeter [mm^2]", "Quadratzentimeter [cm^2]",
                                      "Quadratmeter      [m^2 ]"};
constexpr std::string_view kVolume[] = {"Kubikmillimeter [mm^3]", "Kubikzentimter  [cm^3]",
                                        "Kubikmeter      [m^3 ]", "Liter           [ l  ]"};
constexpr std::string_view kMass[] = {"Milligramm [mg]", "Gramm      [g ]", "Kilogramm  [kg]",
                                      "Tonnen     [t ]"};
// Pa, N/mm^2, bar: the same row order as the pressure conversion.
constexpr std::string_view kPressure[] = {"[N/m^2 = Pa]", "[N/mm^2]", "[Bar]"};
constexpr std::string_view kSpeed[] = {"Kilometer / Stunde [km/h]", "Meter pro Sekunde [m/s] "};
constexpr std::string_view kPower[] = {"Watt [W = Nm/s = J/s]", "Kilowatt        [kW]", "[PS]"};
constexpr std::string_view kForce[] = {"Newton      [N]", "Kilo-Newton [kN]", "Kilopond    [kP]"};
constexpr std::string_view kMoment[] = {"[  Nmm]  ", "[Nm=kNmm]", "[  kNm  ]"};
constexpr std::string_view kInertia[] = {"[mm^4]", "[cm^4]"};
constexpr std::string_view kModulus[] = {"[mm^3]", "[cm^3]"};
constexpr std::string_view kStress[] = {"[N/mm^2] ", "[N/cm^2] ", "[N/m^2]  ", "[kN/cm^2]", "[kN/m^2] "};
// Listed last since its code is 13, although density sits fourth in the menu.
constexpr std::string_view kDensity[] = {"kg/m^3", "g/cm^3"};

} // namespace

// A reference to the namespace-level constexpr table, valid for the whole run of the program.
const std::array<Quantity, 13>& Quantities() {
    return kQuantities;
}

// A linear search over 13 entries; the pointer refers into the static table, and an unknown code
// gives nullptr.
const Quantity* QuantityOfCode(int code) {
    for (const Quantity& q : kQuantities)
        if (q.code == code) return &q;
    return nullptr;
}

// Each span takes its length from the array it views, so it holds lastUnitRow + 1 captions of that
// code.
std::span<const std::string_view> UnitCaptionsOf(int code) {
    switch (code) {
    case 1:
        return kLength;
    case 2:
        return kArea;
    case 3:
        return kVolume;
    case 4:
        return kMass;
    case 5:
        return kPressure;
    case 6:
        return kSpeed;
    case 7:
        return kPower;
    case 8:
        return kForce;
    case 9:
        return kMoment;
    case 10:
        return kInertia;
    case 11:
        return kModulus;
    case 12:
        return kStress;
    case 13:
        return kDensity;
    default:
        return {};
    }
}

} // namespace kovalt::converter
