// The pictures of the profile window: the fifteen profile icons and the large drawing of each
// profile with its dimension letters, centroid axes and centroid distances.
#pragma once

#include <QImage>
#include <QSize>

namespace kovalt::sektrum {

/// The size of a large profile drawing [px].
inline constexpr QSize kProfileDrawingSize(236, 180);

/// The large drawing of the profile (1..15); an empty page for another number.
QImage ProfileDrawing(int profile);

/// The icon of the profile in the given size: the hatched section and the profile's name.
QImage ProfileIcon(int profile, QSize size);

} // namespace kovalt::sektrum
