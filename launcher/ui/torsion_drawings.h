// The large drawings of the five torsion cases, shown in the torsion window's b7. They are drawn
// once, the first time one is needed, and kept for the rest of the run.
#pragma once

#include <QImage>
#include <QSize>

namespace kovalt::launcher {

/// Size of every case drawing in pixels.
inline constexpr QSize kTorsionDrawingSize(265, 170);

/// The drawing of case 1..5 (the drawing of case 1 for any other number).
const QImage& TorsionDrawing(int torsionCase);

} // namespace kovalt::launcher
