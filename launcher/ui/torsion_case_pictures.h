// The small case pictures b(1)..b(5) of the torsion window: a sign of the case and its name.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kovalt::launcher {

/// The name drawn in the picture of case 1..5 ("Leistung - Drehmoment", ...).
QString TorsionCaseName(int torsionCase);

/// The picture of case 1..5 at the given size in pixels.
QImage TorsionCasePicture(int torsionCase, QSize size);

} // namespace kovalt::launcher
