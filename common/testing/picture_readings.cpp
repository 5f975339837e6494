// Readings of drawn pictures.
#include "picture_readings.h"

#include "common/ui/picture_box.h"

#include <set>

namespace kovalt {

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The picture coordinates map through toPixel, then round to the nearest pixel.
QColor pixelAt(const PictureBox* picture, double x, double y) {
    const QPointF at = picture->toPixel(x, y);
    return picture->image().pixelColor(qRound(at.x()), qRound(at.y()));
}

// Counts every pixel of exactly this colour, with no tolerance.
int countPixels(const PictureBox* picture, const QColor& colour) {
    const QImage image = picture->image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Only every second pixel in each direction is sampled, so a 100 by 100 image reads 2500 pixels;
// the result counts distinct values among those samples.
int colourCount(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

} // namespace kovalt
