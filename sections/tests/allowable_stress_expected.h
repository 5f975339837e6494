// The allowable-stress lists as the reference tables give them, character for character, to check the
// lists of the stress windows against (written apart from the program's own table).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace expected {

// kTensionList: rows by load case (Ruhend, Schwellend, Wechselnd), as the lists print them.
const std::array<std::vector<std::string>, 3> kTensionList = {{
    {"S235 (St37)        100...150", "E295 (St50)        140...210", "E360 (St70)        210...310",
     "GS-45              100...150", "GG-15               35....45", "GG-30               65....85",
     "Al-Cu weich            60", "Al-CU vergütet        100", "Al Si weich            30",
     "Al Si hart             50", "Bronze GBz14-hart     120", "Messing Ms60-hart     100",
     "Kupfer      -hart     100"},
    {"S235 (St37)         65....95", "E295 (St50)         90...135", "E360 (St70)        135....200",
     "GS-45               65....95", "GG-15               27....37", "GG-30               50....67",
     "Al-Cu weich            35", "Al-CU vergütet         70", "Al Si weich            16",
     "Al Si hart             28", "Bronze GBz14-hart      70", "Messing Ms60-hart      85",
     "Kupfer      -hart      45"},
    {"S235 (St37)         45....70", "E295 (St50)         65....95", "E360 (St70)         90...140",
     "GS-45               45....70", "GG-15               20....30", "GG-30               35....50",
     "Al-Cu weich            -", "Al-CU vergütet         50", "Al Si weich            -",
     "Al Si hart             20", "Bronze GBz14-hart      50", "Messing Ms60-hart      50",
     "Kupfer      -hart      30"},
}};

// kCompressionList: rows by load case (Ruhend, Schwellend, Wechselnd), as the lists print them.
const std::array<std::vector<std::string>, 3> kCompressionList = {{
    {"S235 (St37)        100...150", "E295 (St50)        140...210", "E360 (St70)        210...310",
     "GS-45              110...165", "GG-15               85...115", "GG-30              165...215",
     "Al-Cu weich            60", "Al-CU vergütet        100", "Al Si weich            30",
     "Al Si hart             50", "Bronze GBz14-hart     120", "Messing Ms60-hart     100",
     "Kupfer      -hart     100"},
    {"S235 (St37)         65....95", "E295 (St50)         90...135", "E360 (St70)        135....200",
     "GS-45               70...105", "GG-15               65....75", "GG-30              100...135",
     "Al-Cu weich            35", "Al-CU vergütet         70", "Al Si weich            16",
     "Al Si hart             28", "Bronze GBz14-hart      70", "Messing Ms60-hart      85",
     "Kupfer      -hart      45"},
    {"S235 (St37)         45....70", "E295 (St50)         65....95", "E360 (St70)         90...140",
     "GS-45               45....70", "GG-15               20....30", "GG-30               35....50",
     "Al-Cu weich            -", "Al-CU vergütet         50", "Al Si weich            -",
     "Al Si hart             20", "Bronze GBz14-hart      50", "Messing Ms60-hart      50",
     "Kupfer      -hart      30"},
}};

// kBendingList: rows by load case (Ruhend, Schwellend, Wechselnd), as the lists print them.
const std::array<std::vector<std::string>, 3> kBendingList = {{
    {"S235 (St37)        110...165", "E295 (St50)        150...220", "E360 (St70)        230...245",
     "GS-45              110...165", "GG-15               50....70", "GG-25              100...135",
     "Al-CU vergütet        120", "Al Si hart             58", "Bronze GBz14-hart     138",
     "Messing Ms60-hart     115", "Kupfer      -hart     100"},
    {"S235 (St37)         70...105", "E295 (St50)        100...150", "E360 (St70)        150...220",
     "GS-45              110...165", "GG-15               35....50", "GG-25               65....90",
     "Al-CU vergütet         80", "Al Si hart             32", "Bronze GBz14-hart      80",
     "Messing Ms60-hart      98", "Kupfer      -hart      45"},
    {"S235 (St37)         50....75", "E295 (St50)         70...105", "E360 (St70)        105...125",
     "GS-45               50....75", "GG-15               25....35", "GG-25               40....60",
     "Al-CU vergütet         58", "Al Si hart             23", "Bronze GBz14-hart      58",
     "Messing Ms60-hart      58", "Kupfer      -hart     36"},
}};

// kTorsionList: rows by load case (Ruhend, Schwellend, Wechselnd), as the lists print them.
const std::array<std::vector<std::string>, 3> kTorsionList = {{
    {"S235 (St37)         65....95", "E295 (St50)         55...125", "E360 (St70)        125....195",
     "GS-45               65....95", "GG-15               40....55", "GG-25               75...100",
     "Al-CU vergütet         55", "Al Si hart             30", "Bronze GBz14-hart      80",
     "Messing Ms60-hart      67", "Kupfer      -hart      60"},
    {"S235 (St37)         40....60", "E295 (St50)         55....85", "E360 (St70)         80...125",
     "GS-45               40....60", "GG-15               30....40", "GG-25               55....75",
     "Al-CU vergütet         40", "Al Si hart             15", "Bronze GBz14-hart      47",
     "Messing Ms60-hart      48", "Kupfer      -hart      27"},
    {"S235 (St37)         30....45", "E295 (St50)         40....60", "E360 (St70)         60....90",
     "GS-45               30....45", "GG-15               20....30", "GG-25               35....50",
     "Al-CU vergütet         30", "Al Si hart             13", "Bronze GBz14-hart      33",
     "Messing Ms60-hart      33", "Kupfer      -hart     18"},
}};

} // namespace expected
