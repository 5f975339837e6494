// The result files of the uniaxial beam solver (libzelkon's CALCS), as the solver writes them and
// the program reads them: the lines of "SERG.TMP" and the words of the three curve files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kovalt::zelkon {

// ---- "SERG.TMP": 116 text lines, each ended by CR LF, numbered from 0. Every number is rounded to
// kDigits places by the rounding rule of rounder and written with Str. A value that does not exist
// (a dx that was not given, a bearing row beyond the last bearing, an extreme beyond the last one,
// any deflection when E·I = 0) and every line that no page reads is an empty line.
// Units: forces kN, moments Nm, deflections mm, positions d mm from the right end. Signs: support
// forces upward, moments sagging, deflections downward, shear dM/ds with s from the left end.
inline constexpr const char* kResultFile = "SERG.TMP";
inline constexpr int kResultLines = 116;
inline constexpr int kDigits = 4;
inline constexpr double kKilonewtonPerNewton = 0.001;
inline constexpr double kNewtonMetrePerNewtonMillimetre = 0.001;

inline constexpr int kEvalPoints = 3; ///< k = 0, 1, 2 for dx1, dx2, dx3
constexpr int EvalShearLine(int k) {
    return 2 * k;
} ///< shear at dx [kN]
constexpr int EvalShearPositionLine(int k) {
    return 2 * k + 1;
} ///< dx [mm]
inline constexpr int kLargestShearLine = 6;         ///< Fqmax [kN]
inline constexpr int kLargestShearPositionLine = 7; ///< its d [mm]

/// Bearing rows r = 0..11 (letters A..L): the left clamp, the supports from left to right, the
/// right clamp.
inline constexpr int kBearingRows = 12;
constexpr int BearingMomentLine(int r) {
    return 8 + 3 * r;
} ///< bending moment there [Nm]
constexpr int BearingForceLine(int r) {
    return 9 + 3 * r;
} ///< support force [kN]
constexpr int BearingPositionLine(int r) {
    return 10 + 3 * r;
} ///< d [mm]

constexpr int EvalMomentLine(int k) {
    return 50 + 3 * k;
} ///< moment at dx [Nm]
constexpr int EvalDeflectionLine(int k) {
    return 51 + 3 * k;
} ///< deflection at dx [mm]
constexpr int EvalPositionLine(int k) {
    return 52 + 3 * k;
} ///< dx [mm]

/// Extreme rows p = 1..12: the local extremes of moment and deflection, each list from the left
/// end; at most 12 of each, the largest in magnitude when there are more.
inline constexpr int kExtremeRows = 12;
constexpr int ExtremeMomentLine(int p) {
    return 55 + 4 * p;
} ///< [Nm]
constexpr int ExtremeMomentPositionLine(int p) {
    return 56 + 4 * p;
} ///< d [mm]
constexpr int ExtremeDeflectionLine(int p) {
    return 57 + 4 * p;
} ///< [mm]
constexpr int ExtremeDeflectionPositionLine(int p) {
    return 58 + 4 * p;
} ///< d [mm]

inline constexpr int kLargestDeflectionLine = 111;         ///< fmax [mm]
inline constexpr int kLargestDeflectionPositionLine = 112; ///< its d [mm]
inline constexpr int kLargestMomentLine = 113;             ///< Mbmax [Nm]
inline constexpr int kLargestMomentPositionLine = 114;     ///< its d [mm]

// ---- Curve files: 16-bit signed little-endian words, nothing else; coordinates in the drawing
// units of the diagrams before the reader subtracts kReaderShiftX from x and kReaderShiftY from y.
// Words are numbered from 1 here, as the reader stores them.
// "SIMQ.TMP" (shear): words 1..1006 are 503 points (x, y) from the left end to the right end,
// words 1007, 1008 the point of Fqmax; 1008 words, 2016 bytes.
// "SIMB.TMP" (moment), "SIMD.TMP" (deflection): word 1 is P (0..12), words 2..1005 are 502 points
// (x, y) from the left end to the right end, words 1006, 1007 the point of the largest value, words
// 1008..1007+2P the P extremes of the extreme rows p = 1..P; 1007 + 2P words.
inline constexpr const char* kShearCurveFile = "SIMQ.TMP";
inline constexpr const char* kMomentCurveFile = "SIMB.TMP";
inline constexpr const char* kDeflectionCurveFile = "SIMD.TMP";
inline constexpr int kShearCurvePoints = 503;
inline constexpr int kCurvePoints = 502;
inline constexpr int kMaxNumberedPoints = kExtremeRows;

inline constexpr int kRightEndX = 570; ///< x of d = 0; d = L lies at kRightEndX - kBeamUnits
inline constexpr int kBeamUnits = 500;
inline constexpr int kZeroLineY = 240;
inline constexpr int kAmplitude = 40; ///< distance of the largest magnitude from the zero line
inline constexpr int kReaderShiftX = 35;
inline constexpr int kReaderShiftY = 175;

/// x of the position d [mm] on a beam of length L [mm].
inline int16_t CurveX(double d, double length) {
    return static_cast<int16_t>(std::lround(kRightEndX - kBeamUnits * std::clamp(d / length, 0.0, 1.0)));
}

/// y of a value on a curve whose largest magnitude is largest: positive values below the zero
/// line; a curve that is 0 everywhere lies on it.
inline int16_t CurveY(double value, double largest) {
    const double share = largest > 0 ? std::clamp(value / largest, -1.0, 1.0) : 0.0;
    return static_cast<int16_t>(kZeroLineY + std::lround(kAmplitude * share));
}

} // namespace kovalt::zelkon
