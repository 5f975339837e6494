// The sketches of the four simple load cases (tension, compression, bending, torsion) with their
// formulas, for the information window and the stress windows.
#pragma once

#include <QImage>
#include <QSize>

namespace kovalt::sektrum {

enum class LoadSketch { Tension, Compression, Bending, Torsion };

/// One load case: its sketch above, its formula below.
QImage LoadCaseSketch(LoadSketch sketchCase, QSize size);

/// The information window's heading "Profile - Spannungen".
QImage InfoHeadingPicture(QSize size);

/// The information window's picture of the four load cases side by side, each under its name.
QImage LoadCasesPicture(QSize size);

} // namespace kovalt::sektrum
