// The pictures of a beam page: "temp1.bmp" onwards in the program folder, read as images for the
// printed page and converted to PNG for the RTF document.
#pragma once

#include "outside/pravel/core/rtf_writer.h"

#include <QImage>
#include <QString>
#include <map>
#include <vector>

namespace kovalt::pravel {

/// The file name of picture n: "temp<n>.bmp".
QString PictureFileName(int number);

/// Reads the pictures of the program folder (names matched ignoring case). False when one is
/// missing or unreadable; missing then names its file.
bool LoadReportPictures(const std::vector<int>& numbers, std::map<int, QImage>& images, QString& missing);

/// The pictures as PNG for the RTF document.
std::map<int, EmbeddedPicture> EmbedPictures(const std::map<int, QImage>& images);

} // namespace kovalt::pravel
