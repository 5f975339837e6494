// The conversion tables of the 13 quantities, row by row as the unit sizes give them. Powers of
// ten are raised at run time; a row named after a unit (mm, Nm) is derived from that row's value;
// multiplication comes before division.
#include "conversion.h"

#include "common/core/number_form.h"

#include <cmath>

namespace kovalt::converter {
namespace {

using Rows = std::array<double, kUnitRows + 1>;

// Computed by std::pow at each call rather than kept as literal constants; k runs from -9 to 9 in
// the tables below.
double powerOfTen(int k) {
    return std::pow(10.0, k);
}

constexpr double kMmPerInch = 25.4;
// 1 km/h = 1/3.6 m/s and 1 PS = 735.49875 W by their legal definitions. Each row takes one
// multiplication or division by a constant written in decimals, which keeps an exact decimal
// result exact after rounding (98765432.1 km/h are 27434842.25 m/s).
constexpr double kKmhPerMs = 3.6;
constexpr double kWattPerPs = 735.49875;
constexpr double kKilowattPerPs = 0.73549875;
// The reciprocal of 9.80665 N, so force rows divide by it to get newtons: 1 kp gives 9.80665 N and
// .009807 kN after rounding.
constexpr double kKilopondPerNewton = 1.0 / kNewtonPerKilopond;

// Rows are micrometre, millimetre, centimetre, metre and inch. Rows 0 to 3 fill four entries and
// go on to the inch entry below; row 4 returns early, since its own value already fills entry 4.
void length(Rows& r, int row, double d) {
    switch (row) {
    case 0:
        r = {d, powerOfTen(-3) * d, powerOfTen(-4) * d, powerOfTen(-6) * d};
        break;
    case 1:
        r = {powerOfTen(3) * d, d, powerOfTen(-1) * d, powerOfTen(-3) * d};
        break;
    case 2:
        r = {powerOfTen(4) * d, 10 * d, d, powerOfTen(-2) * d};
        break;
    case 3:
        r = {powerOfTen(6) * d, powerOfTen(3) * d, powerOfTen(2) * d, d};
        break;
    case 4: {
        const double mm = kMmPerInch * d;
        r = {powerOfTen(3) * mm, mm, powerOfTen(-1) * mm, powerOfTen(-3) * mm, d};
        return;
    }
    }
    // The inch entry comes from the millimetre entry: 1 mm gives 1 / 25.4 = 0.0393700..., shown as
    // .03937 after rounding to six places.
    r[4] = r[1] / kMmPerInch;
}

void area(Rows& r, int row, double d) {
    switch (row) {
    case 0:
        r = {d, powerOfTen(-2) * d, powerOfTen(-6) * d};
        break;
    case 1:
        r = {powerOfTen(2) * d, d, powerOfTen(-4) * d};
        break;
    case 2:
        r = {powerOfTen(6) * d, powerOfTen(4) * d, d};
        break;
    }
}

void volume(Rows& r, int row, double d) {
    switch (row) {
    case 0:
        r = {d, powerOfTen(-3) * d, powerOfTen(-9) * d, powerOfTen(-6) * d};
        break;
    case 1:
        r = {powerOfTen(3) * d, d, powerOfTen(-6) * d, powerOfTen(-3) * d};
        break;
    case 2:
        r = {powerOfTen(9) * d, powerOfTen(6) * d, d, powerOfTen(3) * d};
        break;
    case 3:
        r = {powerOfTen(6) * d, powerOfTen(3) * d, powerOfTen(-3) * d, d};
        break;
    }
}

void mass(Rows& r, int row, double d) {
    switch (row) {
    case 0:
        r = {d, powerOfTen(-3) * d, powerOfTen(-6) * d, powerOfTen(-9) * d};
        break;
    case 1:
        r = {powerOfTen(3) * d, d, powerOfTen(-3) * d, powerOfTen(-6) * d};
        break;
    case 2:
        r = {powerOfTen(6) * d, powerOfTen(3) * d, d, powerOfTen(-3) * d};
        break;
    case 3:
        r = {powerOfTen(9) * d, powerOfTen(6) * d, powerOfTen(3) * d, d};
        break;
    }
}

// Rows are Pa, N/mm^2 and bar; 1 bar is 10^5 Pa and 0.1 N/mm^2.
void pressure(Rows& r, int row, double d) {
    switch (row) {
    case 0:
        r = {d, powerOfTen(-6) * d, powerOfTen(-5) * d};
        break;
    case 1:
        r = {powerOfTen(6) * d, d, 10 * d};
        break;
    case 2:
        r = {powerOfTen(5) * d, 0.1 * d, d};
        break;
    }
}

// Any row other than 0 is read as m/s; 36 km/h gives 36 / 3.6 = 10 m/s.
void speed(Rows& r, int row, double d) {
    if (row == 0)
        r = {d, d / kKmhPerMs};
    else
        r = {kKmhPerMs * d, d};
}

void power(Rows& r, int row, double d) {
    switch (row) {
    case 0:
        r = {d, powerOfTen(-3) * d, d / kWattPerPs};
        break;
    case 1:
        r = {powerOfTen(3) * d, d, d / kKilowattPerPs};
        break;
    case 2:
        r = {kWattPerPs * d, kKilowattPerPs * d, d};
        break;
    }
}

void force(Rows& r, int row, double d) {
    switch (row) {
    case 0:
        r = {d, powerOfTen(-3) * d, kKilopondPerNewton * d};
        break;
    case 1:
        // kN is first turned into N by 10^3 and then into kp; 1 kN gives 101.971621 kp after
        // rounding.
        r = {powerOfTen(3) * d, d, powerOfTen(3) * (kKilopondPerNewton * d)};
        break;
    case 2: {
        const double n = d / kKilopondPerNewton;
        r = {n, n / 1000, d};
        break;
    }
    }
}

// Rows are Nmm, Nm and kNm; rows 0 and 2 derive the other entries from their Nm value.
void moment(Rows& r, int row, double d) {
    switch (row) {
    case 0: {
        const double nm = powerOfTen(-3) * d;
        r = {d, nm, powerOfTen(-3) * nm};
        break;
    }
    case 1:
        r = {powerOfTen(3) * d, d, powerOfTen(-3) * d};
        break;
    case 2: {
        const double nm = 1000 * d;
        r = {1000 * nm, nm, d};
        break;
    }
    }
}

// Row 0 is the smaller unit and row 1 is 10^power times larger: with power 3, a 5 in row 1 gives
// 5000 in row 0.
void twoUnits(Rows& r, int row, double d, int power) {
    if (row == 0)
        r = {d, powerOfTen(-power) * d};
    else
        r = {powerOfTen(power) * d, d};
}

void stress(Rows& r, int row, double d) {
    switch (row) {
    case 0:
        r = {d, 100 * d, powerOfTen(6) * d, powerOfTen(-1) * d, 1000 * d};
        break;
    case 1:
        r = {0.01 * d, d, 10000 * d, 0.001 * d, 10 * d};
        break;
    case 2:
        r = {0.000001 * d, 0.0001 * d, d, 0.0000001 * d, 0.001 * d};
        break;
    case 3:
        r = {10 * d, 1000 * d, 10000000 * d, d, 10000 * d};
        break;
    case 4:
        r = {0.001 * d, 0.1 * d, 1000 * d, 0.0001 * d, d};
        break;
    }
}

} // namespace

// An unknown code or row leaves every entry 0. Codes 11 and 13 share the factor 10^3 between their
// rows; code 10 uses 10^4.
Rows RowValues(int quantityCode, int clickedRow, double d) {
    Rows r{};
    switch (quantityCode) {
    case 1:
        length(r, clickedRow, d);
        break;
    case 2:
        area(r, clickedRow, d);
        break;
    case 3:
        volume(r, clickedRow, d);
        break;
    case 4:
        mass(r, clickedRow, d);
        break;
    case 5:
        pressure(r, clickedRow, d);
        break;
    case 6:
        speed(r, clickedRow, d);
        break;
    case 7:
        power(r, clickedRow, d);
        break;
    case 8:
        force(r, clickedRow, d);
        break;
    case 9:
        moment(r, clickedRow, d);
        break;
    case 10:
        twoUnits(r, clickedRow, d, 4);
        break;
    case 11:
        twoUnits(r, clickedRow, d, 3);
        break;
    case 12:
        stress(r, clickedRow, d);
        break;
    case 13:
        twoUnits(r, clickedRow, d, 3);
        break;
    }
    return r;
}

Conversion Convert(int quantityCode, int lastUnitRow, int clickedRow, std::string_view typed,
                   const RounderCall& rounder) {
    Conversion result;
    const double d = Val(typed);
    // Zero also stands for text with no number, so the result keeps NoValue and empty rows.
    if (d == 0) return result;
    const Rows values = RowValues(quantityCode, clickedRow, d);
    // Set before the loop so that each early return below reports Overflow with no rows.
    result.outcome = Conversion::Outcome::Overflow;
    std::vector<std::string> rows;
    // kUnitRows caps the index whatever lastUnitRow says; rows beyond lastUnitRow are neither
    // checked nor written.
    for (int i = 0; i <= lastUnitRow && i < kUnitRows; ++i) {
        double value = values[static_cast<size_t>(i)];
        // Checked before rounding as well as after: 1E+308 m^3 is 10^9 times that in mm^3, which
        // is infinite in row 0.
        if (!std::isfinite(value)) return result;
        int16_t digits = kRoundingDigits;
        // A missing rounder, one that returns false, or a rounded value that is no longer finite
        // each end the conversion.
        if (!rounder || !rounder(value, digits) || !std::isfinite(value)) return result;
        rows.push_back(Str(value));
    }
    // Only here, after every row has passed, are the collected texts handed over.
    result.outcome = Conversion::Outcome::Converted;
    result.rows = std::move(rows);
    return result;
}

} // namespace kovalt::converter
