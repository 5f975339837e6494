// Which result line each value label of the three result pages shows. The pages show the lines as
// the solver wrote them; the deflections only when E·I is not 0, dashes in their place otherwise.
#pragma once

#include "beam_input.h"
#include "solver_results.h"

#include <array>
#include <string>

namespace kovalt::zazidid {

/// Whether the deflection can be shown: E·I of the module is not 0.
inline bool DeflectionShown(const BeamModule& module) {
    return module.ElasticModulus * module.MomentOfInertia != 0;
}

/// Page 1: shear forces at dx1..dx3 and their largest (erg), deflections at dx1..dx3 and their
/// largest (fe), the twelve extreme deflections with their positions (we).
struct ShearDeflectionPageValues {
    std::array<std::string, 8> erg;
    std::array<std::string, 8> fe;
    std::array<std::string, 24> we;
};
ShearDeflectionPageValues ShearDeflectionPage(const ResultLineTexts& lines, bool deflectionShown);

/// Page 2: moments at dx1..dx3 and their largest (fe), the twelve extreme moments with their
/// positions (we), support moment, force and position of the bearings A..L (lg).
struct MomentPageValues {
    std::array<std::string, 8> fe;
    std::array<std::string, 24> we;
    std::array<std::string, 36> lg;
};
MomentPageValues MomentPage(const ResultLineTexts& lines);

/// Page 3: the largest shear force, bending moment and deflection with their positions (fq).
using MaximaPageValues = std::array<std::string, 6>;
MaximaPageValues MaximaPage(const ResultLineTexts& lines, bool deflectionShown);

/// What pages 1 and 3 show in place of a deflection when E·I is 0.
inline constexpr const char* kNoDeflectionPage1 = "         -";
inline constexpr const char* kNoDeflectionPage3 = "     -";

} // namespace kovalt::zazidid
