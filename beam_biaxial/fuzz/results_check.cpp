// Reading the solver's files as zwilar's results window does, with what it shows checked.
#include "results_check.h"

#include "beam_biaxial/core/result_curves.h"
#include "common/core/files.h"
#include "common/testing/fuzz_require.h"
#include "outside/rounding/rounding_rule.h"
#include "outside/rundal/contract/axis_result_files.h"

#include <cmath>
#include <initializer_list>

namespace kovalt::zwilar::fuzz {
namespace {

using kovalt::fuzz::Require;

/// A little beyond a picture's curve area: the arithmetic of its scale may round past the edge.
constexpr double kEdgeTolerance = 1e-6;

void requireShown(const std::string& text) {
    for (const char* word : {"inf", "nan", "INF", "NAN"})
        Require(text.find(word) == std::string::npos);
}

void requireFinite(std::initializer_list<double> values) {
    for (double value : values)
        Require(std::isfinite(value));
}

bool within(double value, double low, double high) {
    return value >= low - kEdgeTolerance && value <= high + kEdgeTolerance;
}

void checkPicture(CurvePicture picture, const CurveArrays& curves, const ResultAxes& axes, double length,
                  bool curvesInPictures) {
    const CurveDrawing drawing = DrawCurvePicture(picture, curves, axes, length, RoundTo4());
    for (const CurveLine& line : drawing.lines)
        requireFinite({line.x1, line.y1, line.x2, line.y2});
    for (const CurveText& text : drawing.texts) {
        requireFinite({text.x, text.y});
        requireShown(text.text);
    }
    // The curve's band: 39 units either side of the zero line at 65, or 42 below the resultant's at 10.
    const bool resultant = picture == CurvePicture::Fr;
    for (const CurvePoint& point : drawing.points) {
        requireFinite({point.x, point.y});
        if (!curvesInPictures) continue;
        Require(within(point.x, BeamX(length, length), BeamX(0, length)));
        Require(resultant ? within(point.y, 10, 52) : within(point.y, 26, 104));
    }
}

void checkReadOuts(const CurveArrays& curves, const ResultAxes& axes, double length) {
    for (ResultViewKind view : {ResultViewKind::Moments, ResultViewKind::Deflections})
        for (int slider : {0, 1, 500, 999, 1000}) {
            ReadOut out;
            Require(ReadOutAt(slider, view, curves, axes, length, RoundTo4(), out));
            for (const std::string* text : {&out.position, &out.cell13, &out.cell14, &out.cell15})
                requireShown(*text);
            requireFinite({out.cursorX});
        }
}

std::vector<std::string> presentWorkFiles(const std::string& folder) {
    std::vector<std::string> present;
    for (const std::string& name : rundal::SolverWorkFiles())
        if (FileExists(folder + name)) present.push_back(name);
    return present;
}

} // namespace

Round4 RoundTo4() {
    return [](double& value) {
        value = RoundDecimal(value, 4);
        return true;
    };
}

bool ReadAndCheckResults(const std::string& folder, const ResultAxes& axes, double length,
                         bool curvesInPictures) {
    const std::vector<std::string> before = presentWorkFiles(folder);
    CurveArrays curves;
    ResultCells cells;
    if (!ReadBiaxialResults(folder, axes, RoundTo4(), curves, cells)) {
        Require(presentWorkFiles(folder) == before);
        return false;
    }
    Require(presentWorkFiles(folder).empty());
    for (const std::string& cell : cells)
        requireShown(cell);
    for (CurvePicture picture :
         {CurvePicture::Mby, CurvePicture::Mbx, CurvePicture::Fy, CurvePicture::Fx, CurvePicture::Fr})
        checkPicture(picture, curves, axes, length, curvesInPictures);
    checkReadOuts(curves, axes, length);
    return true;
}

} // namespace kovalt::zwilar::fuzz
