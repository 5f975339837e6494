// Checking the solver's result files as zazidid reads and shows them.
#include "solver_results_check.h"

#include "beam_uniaxial/core/result_diagrams.h"
#include "beam_uniaxial/core/result_page_values.h"
#include "common/core/files.h"
#include "common/testing/fuzz_require.h"

#include <cmath>
#include <span>
#include <string>

namespace kovalt::zazidid::fuzz {
namespace {

using kovalt::fuzz::Require;

// Fails when any of these spellings appears anywhere in a shown text; an empty text passes.
void requireShownText(const std::string& text) {
    for (const char* word : {"inf", "nan", "INF", "NAN"})
        Require(text.find(word) == std::string::npos);
}

template <std::size_t N> void requireShownTexts(const std::array<std::string, N>& texts) {
    for (const std::string& text : texts)
        requireShownText(text);
}

// The radius is checked as well as both end points, since a diagram item carries it too.
void requireFinite(const std::vector<DiagramItem>& items) {
    for (const DiagramItem& item : items)
        for (double value : {item.x1, item.y1, item.x2, item.y2, item.radius})
            Require(std::isfinite(value));
}

} // namespace

bool ReadAndCheckSolverResults(const std::string& folder) {
    SolverResults results;
    // A refused read returns before any check; the fuzz targets shown ignore this result, so a
    // refusal is an allowed outcome.
    if (!ReadSolverResults(folder, results)) return false;
    // ReadSolverResults deletes each result file after reading it, so none may remain once it has
    // succeeded.
    for (const char* name : {zelkon::kResultFile, zelkon::kShearCurveFile, zelkon::kMomentCurveFile,
                             zelkon::kDeflectionCurveFile})
        Require(!FileExists(folder + name));
    requireShownTexts(results.ResultLines);
    // Pages 1 and 3 change with deflectionShown, so both forms are checked; the moment page does
    // not take it.
    for (bool deflectionShown : {false, true}) {
        const ShearDeflectionPageValues page = ShearDeflectionPage(results.ResultLines, deflectionShown);
        requireShownTexts(page.erg);
        requireShownTexts(page.fe);
        requireShownTexts(page.we);
        requireShownTexts(MaximaPage(results.ResultLines, deflectionShown));
    }
    const MomentPageValues moments = MomentPage(results.ResultLines);
    requireShownTexts(moments.fe);
    requireShownTexts(moments.we);
    requireShownTexts(moments.lg);
    // Each diagram is built from its curve array, whose count in element 0 the reader has already
    // bounded.
    requireFinite(ShearForceDiagram(results.ShearCurvePoints));
    requireFinite(BendingMomentDiagram(results.MomentCurvePoints));
    requireFinite(DeflectionDiagram(results.DeflectionCurvePoints));
    return true;
}

} // namespace kovalt::zazidid::fuzz
