// The rows of the thread lists, exactly as the lists show them.
#include "thread_tables.h"

namespace kovalt::dorna {

// Returns a reference to a function-local constant array that exists for the rest of the program,
// so callers may keep the views it holds.
const std::array<std::string_view, kIsoThreadRows>& IsoThreadTable() {
    // The first column carries the table's title down the first rows, and "Kennzahl:" in row 1
    // labels the code column. Only characters 42..49 are read: the leading blanks there are
    // removed, and for "M  1" the code 100.25 gives d = 1 and P = 0.25.
    static constexpr std::array<std::string_view, kIsoThreadRows> rows = {
        "Metrisches    M  1         Kennzahl:       100.25",
        "Regelgewinde  M  2                         200.40",
        "(ISO-DIN 13)  M  3                         300.50",
        "              M  4                         400.70",
        "              M  5                         500.80",
        "              M  6                         601.00",
        "              M  8                         801.25",
        "              M 10                        1001.50",
        "              M 12                        1201.75",
        "              M 16                        1602.00",
        "              M 20                        2002.50",
        "              M 24                        2403.00",
        "              M 30                        3003.50",
        "              M 36                        3604.00",
        "              M 42                        4204.50",
        "              M 48                        4805.00",
        "              M 56                        5605.50",
        "              M 64                        6406.00",
    };
    // Each call returns the same array, so the row index a list shows is the index into this
    // table.
    return rows;
}

const std::array<std::string_view, kTrapezoidThreadRows>& TrapezoidThreadTable() {
    // Trapezoid codes work the same way: 801.50 gives d = 8 and P = 1.5, hence d2 = 8 - 0.75 =
    // 7.25 and H1 = .75. Codes such as 10012.00 start exactly at character 42, the left edge of
    // the code window.
    static constexpr std::array<std::string_view, kTrapezoidThreadRows> rows = {
        "Metrisches   Tr   8 x 1.5    Kennzahl:     801.50",
        "ISO-Trapez-  Tr  10 x 2                   1002.00",
        "gewinde      Tr  12 x 3                   1203.00",
        "(DIN 103)    Tr  16 x 4                   1604.00",
        "             Tr  20 x 4                   2004.00",
        "             Tr  24 x 5                   2405.00",
        "             Tr  28 x 5                   2805.00",
        "             Tr  32 x 6                   3206.00",
        "             Tr  36 x 6                   3606.00",
        "             Tr  40 x 7                   4007.00",
        "             Tr  44 x 7                   4407.00",
        "             Tr  48 x 8                   4808.00",
        "             Tr  52 x 8                   5208.00",
        "             Tr  60 x 9                   6009.00",
        "             Tr  70 x 10                  7010.00",
        "             Tr  80 x 10                  8010.00",
        "             Tr  90 x 12                  9012.00",
        "             Tr 100 x 12                 10012.00",
        "             Tr 120 x 14                 12014.00",
        "             Tr 140 x 14                 14014.00",
        "             Tr 160 x 16                 16016.00",
        "             Tr 180 x 18                 18018.00",
        "             Tr 200 x 18                 20018.00",
        "             Tr 220 x 20                 22020.00",
        "             Tr 240 x 22                 24022.00",
        "             Tr 260 x 22                 26022.00",
        "             Tr 280 x 24                 28024.00",
        "             Tr 300 x 24                 30024.00",
    };
    // Each call returns this same constant array.
    return rows;
}

} // namespace kovalt::dorna
