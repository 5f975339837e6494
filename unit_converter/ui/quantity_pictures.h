// The picture store: the 101 × 30 pixel pictures of the 13 quantities (index = code − 1) and the
// start picture (index 15), drawn in code.
#pragma once

#include <QImage>

namespace kovalt::converter {

inline constexpr int kPictureWidth = 101, kPictureHeight = 30;

/// The picture of the store with the given index (0 to 12, 15); a null image for any other index.
const QImage& PictureStore(int index);

} // namespace kovalt::converter
