// What the results window draws and reads out, in the units of its pictures: the frames and
// labels of the moment and deflection pictures, the points of each curve, and the read-out with
// its cursor at the slider's position.
#pragma once

#include "biaxial_results.h"

#include <string>
#include <vector>

namespace kovalt::zwilar {

/// The five curve pictures of the results window.
enum class CurvePicture { Mby, Mbx, Fy, Fx, Fr };

/// The two views of the results window (ResultView).
enum class ResultViewKind { Moments = 0, Deflections = 1 };

struct CurveLine {
    double x1, y1, x2, y2; ///< picture units
    int colour;            ///< 16-colour palette
};

struct CurveText {
    double x, y; ///< top-left corner [picture units]
    std::string text;
};

struct CurvePoint {
    double x, y; ///< picture units
};

/// Everything drawn into one curve picture after it is cleared.
struct CurveDrawing {
    std::vector<CurveLine> lines;
    std::vector<CurveText> texts;
    std::vector<CurvePoint> points; ///< colour 12
};

inline constexpr int kCurveColour = 12;
inline constexpr int kCursorColour = 7;
inline constexpr int kCurveStep = 20; ///< every 20th sample is drawn

/// x in the pictures of a position d [mm] on a beam of length [mm].
double BeamX(double d, double length);

/// The drawing of a picture: its frame and labels, and its curve when its axis was loaded (and,
/// for a deflection, has E·I), the scale value rounded to 4 places is not 0 and the rounding works.
CurveDrawing DrawCurvePicture(CurvePicture picture, const CurveArrays& curves, const ResultAxes& axes,
                              double length, const Round4& round4);

/// The read-out of the results window at the slider (0..1000; 1000 is the right end).
struct ReadOut {
    std::string position; ///< cell 12 [mm]
    std::string cell14;   ///< x axis: Mby [Nm] or fy [mm]
    std::string cell13;   ///< y axis: Mbx [Nm] or fx [mm]
    std::string cell15;   ///< fr [mm], deflection view only (empty otherwise)
    double cursorX = 0;   ///< at the shown, rounded position
};

/// The sample that a slider value reads.
int SampleAtSlider(int sliderValue);

/// The read-out for the slider and view; false when a rounding fails.
bool ReadOutAt(int sliderValue, ResultViewKind view, const CurveArrays& curves, const ResultAxes& axes,
               double length, const Round4& round4, ReadOut& out);

} // namespace kovalt::zwilar
