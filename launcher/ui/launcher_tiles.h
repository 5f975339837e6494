// The seven tiles of the launcher window, drawn in code with their texts.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kovalt::launcher {

/// The text drawn on the tile Picture<number> (1, 2, 3, 4, 6, 7, 9).
QString LauncherTileText(int pictureNumber);

/// The small heading above the text ("Biegung", "Doppelbiegung"), or empty.
QString LauncherTileHeading(int pictureNumber);

/// The tile's picture at the given size in pixels.
QImage LauncherTile(int pictureNumber, QSize size);

} // namespace kovalt::launcher
