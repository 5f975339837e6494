// The input of one beam as zazidid's windows hold it, and the beam data that the program reads from
// the main window's fields before every action that needs them.
#pragma once

#include <array>
#include <string>

namespace kovalt::zazidid {

inline constexpr int kBeamFieldCount = 6;       // L, dx1, dx2, dx3, I, E
inline constexpr int kSupportFieldCount = 10;   // supports A..J
inline constexpr int kPointLoadFieldCount = 28; // 14 rows of F, d
inline constexpr int kLineLoadFieldCount = 36;  // 9 rows of q1, q2, ql, d
inline constexpr int kOverviewFieldCount = 74;
inline constexpr int kOverviewPointLoads = 10; // first overview field of the point loads
inline constexpr int kOverviewLineLoads = 38;  // first overview field of the line loads

/// Indices of the beam fields.
enum BeamField : int { kFieldL = 0, kFieldDx1 = 1, kFieldDx2 = 2, kFieldDx3 = 3, kFieldI = 4, kFieldE = 5 };

using BeamFieldTexts = std::array<std::string, kBeamFieldCount>;
using SupportTexts = std::array<std::string, kSupportFieldCount>;
using PointLoadTexts = std::array<std::string, kPointLoadFieldCount>;
using LineLoadTexts = std::array<std::string, kLineLoadFieldCount>;
using OverviewTexts = std::array<std::string, kOverviewFieldCount>;

/// The texts of every input field, as typed. Positions are mm from the right end of the beam.
struct BeamInputTexts {
    BeamFieldTexts fi;         ///< L [mm], dx1..dx3 [mm], I [cm^4], E [N/mm^2]
    SupportTexts supports;     ///< support distances [mm]; empty = no support
    PointLoadTexts pointLoads; ///< rows of F [N], d [mm]
    LineLoadTexts lineLoads;   ///< rows of q1, q2 [N/mm], ql, d [mm]
};

/// The beam data of the program's module: what the last reading of the fields or of a file put there.
struct BeamModule {
    double BeamLength = 0;                  ///< L [mm]
    double ElasticModulus = 0;              ///< E [N/mm^2]
    double MomentOfInertia = 0;             ///< I [cm^4]
    std::array<double, 3> EvalPointX{};     ///< dx1..dx3 [mm]
    std::array<double, 3> EvalPointGiven{}; ///< 1.0 when the dx field is not empty
    double LeftEndClamped = 0;              ///< left end (x = L) clamped: 1.0
    double RightEndClamped = 0;             ///< right end (x = 0) clamped: 1.0
    double DecomposedFx = 0;                ///< last decomposed force, along the beam [N]
    double DecomposedFy = 0;                ///< last decomposed force, across the beam [N]
};

/// Refreshes L, E, I and the evaluation points from the beam fields. A field holding only blanks
/// counts as given.
void ReadBeamDataFields(const BeamFieldTexts& fi, BeamModule& module);

/// The overview of the main window: supports, point loads and line loads one after the other.
OverviewTexts MakeOverview(const BeamInputTexts& texts);

} // namespace kovalt::zazidid
