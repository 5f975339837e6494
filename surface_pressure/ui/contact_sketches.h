// The sketches of the eight contact cases that the pressure window shows in b7, and the small
// case pictures b(1)..b(8). Each sketch carries the case's full title, the bodies, the force F and
// the dimensions under the letters of the row captions.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kovalt::dorna {

/// Size of every sketch in pixels (3150 × 4155 twips).
inline constexpr QSize kSketchSize(210, 277);

/// The sketch of case 1..8 (the sketch of case 1 for any other number), drawn once and kept.
const QImage& ContactSketch(int contactCase);

/// The name drawn in the case picture ("Zylinder-Zylinder", ...).
QString CasePictureName(int contactCase);

/// The case picture of case 1..8 at the given size in pixels: a sign of the bodies and the name.
QImage CasePicture(int contactCase, QSize size);

} // namespace kovalt::dorna
