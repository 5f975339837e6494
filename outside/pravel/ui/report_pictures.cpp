// Report pictures.
#include "report_pictures.h"

#include "common/core/files.h"

#include <QBuffer>

namespace kovalt::pravel {

QString PictureFileName(int number) {
    return QStringLiteral("temp%1.bmp").arg(number);
}

// The map is cleared first, so after a failure it holds only the pictures read before the failing
// one. The first missing or unreadable name is put into missing, and the numbers after it are not
// tried.
bool LoadReportPictures(const std::vector<int>& numbers, std::map<int, QImage>& images, QString& missing) {
    images.clear();
    for (int number : numbers) {
        const QString name = PictureFileName(number);
        QImage image;
        const std::string path = AppFile(name.toStdString());
        if (!FileExists(path) || !image.load(QString::fromStdString(path)) || image.isNull()) {
            missing = name;
            return false;
        }
        // A number listed twice is loaded twice into the same entry.
        images[number] = image;
    }
    return true;
}

std::map<int, EmbeddedPicture> EmbedPictures(const std::map<int, QImage>& images) {
    std::map<int, EmbeddedPicture> embedded;
    // Each image is encoded as PNG into a byte array in memory. The pixel size is kept beside the
    // bytes, and the map keeps the pictures in number order.
    for (const auto& [number, image] : images) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        EmbeddedPicture& picture = embedded[number];
        picture.png.assign(bytes.begin(), bytes.end());
        picture.pixelWidth = image.width();
        picture.pixelHeight = image.height();
    }
    return embedded;
}

} // namespace kovalt::pravel
