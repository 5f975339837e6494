// The values of the result pages.
#include "result_page_values.h"

namespace kovalt::zazidid {

using namespace zelkon;

ShearDeflectionPageValues ShearDeflectionPage(const ResultLineTexts& lines, bool deflectionShown) {
    ShearDeflectionPageValues page;
    // For each evaluation point, erg takes a pair: the shear at 2k and its position at 2k + 1. The
    // largest shear and its position follow in slots 6 and 7.
    for (int k = 0; k < kEvalPoints; ++k) {
        page.erg[2 * k] = lines[EvalShearLine(k)];
        page.erg[2 * k + 1] = lines[EvalShearPositionLine(k)];
    }
    page.erg[6] = lines[kLargestShearLine];
    page.erg[7] = lines[kLargestShearPositionLine];
    // Without a deflection, every fe and we slot holds kNoDeflectionPage1, while the shear values
    // in erg stay filled.
    if (!deflectionShown) {
        page.fe.fill(kNoDeflectionPage1);
        page.we.fill(kNoDeflectionPage1);
        return page;
    }
    for (int k = 0; k < kEvalPoints; ++k) {
        page.fe[2 * k] = lines[EvalDeflectionLine(k)];
        // The position of a deflection comes from EvalPositionLine, the same line that MomentPage
        // uses for its moments.
        page.fe[2 * k + 1] = lines[EvalPositionLine(k)];
    }
    page.fe[6] = lines[kLargestDeflectionLine];
    page.fe[7] = lines[kLargestDeflectionPositionLine];
    // Extreme rows are counted from 1, so row p fills slots 2p - 2 and 2p - 1.
    for (int p = 1; p <= kExtremeRows; ++p) {
        page.we[2 * p - 2] = lines[ExtremeDeflectionLine(p)];
        page.we[2 * p - 1] = lines[ExtremeDeflectionPositionLine(p)];
    }
    return page;
}

MomentPageValues MomentPage(const ResultLineTexts& lines) {
    MomentPageValues page;
    for (int p = 1; p <= kExtremeRows; ++p) {
        page.we[2 * p - 2] = lines[ExtremeMomentLine(p)];
        page.we[2 * p - 1] = lines[ExtremeMomentPositionLine(p)];
    }
    for (int k = 0; k < kEvalPoints; ++k) {
        page.fe[2 * k] = lines[EvalMomentLine(k)];
        page.fe[2 * k + 1] = lines[EvalPositionLine(k)];
    }
    page.fe[6] = lines[kLargestMomentLine];
    page.fe[7] = lines[kLargestMomentPositionLine];
    // Each bearing row fills three slots in turn: moment, force, position.
    for (int r = 0; r < kBearingRows; ++r) {
        page.lg[3 * r] = lines[BearingMomentLine(r)];
        page.lg[3 * r + 1] = lines[BearingForceLine(r)];
        page.lg[3 * r + 2] = lines[BearingPositionLine(r)];
    }
    return page;
}

MaximaPageValues MaximaPage(const ResultLineTexts& lines, bool deflectionShown) {
    MaximaPageValues page;
    page[0] = lines[kLargestShearLine];
    page[1] = lines[kLargestShearPositionLine];
    page[2] = lines[kLargestMomentLine];
    page[3] = lines[kLargestMomentPositionLine];
    // Page 3 uses its own placeholder, kNoDeflectionPage3, not the one of page 1.
    page[4] = deflectionShown ? lines[kLargestDeflectionLine] : kNoDeflectionPage3;
    page[5] = deflectionShown ? lines[kLargestDeflectionPositionLine] : kNoDeflectionPage3;
    return page;
}

} // namespace kovalt::zazidid
