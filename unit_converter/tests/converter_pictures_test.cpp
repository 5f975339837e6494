// The picture store: 14 pictures of 101 × 30 pixels, each with a drawing of its own.
#include "unit_converter/core/quantity_table.h"
#include "unit_converter/ui/quantity_pictures.h"

#include <QtTest>
#include <set>

using namespace kovalt;
using namespace kovalt::converter;

namespace {

/// Share of pixels that must carry ink, so that a picture is more than a stray line.
constexpr double kMinimumInk = 0.04;

// Counts every pixel that is not pure white. For 101 × 30 = 3030 pixels, a share above kMinimumInk
// 0.04 needs more than 121.2, so at least 122 inked pixels.
double InkShare(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return double(ink) / (image.width() * image.height());
}

} // namespace

class ConverterPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void fourteenPicturesOfTheirSize_data();
    void fourteenPicturesOfTheirSize();
    void everyPictureDiffersAndOthersAreEmpty();
};

// Indices 0 to 12 are the pictures of codes 1 to 13 in code order, not menu order, followed by the
// start picture at index 15.
void ConverterPicturesTest::fourteenPicturesOfTheirSize_data() {
    QTest::addColumn<int>("index");
    const char* names[] = {"ruler",   "area",     "volume", "weight", "pressure",
                           "speed",   "lamp",     "force",  "moment", "second moment of area",
                           "modulus", "stresses", "density"};
    for (int i = 0; i <= 12; ++i)
        QTest::newRow(names[i]) << i;
    QTest::newRow("start picture") << kStartPicture;
}

void ConverterPicturesTest::fourteenPicturesOfTheirSize() {
    QFETCH(int, index);
    const QImage& picture = PictureStore(index);
    QCOMPARE(picture.size(), QSize(101, 30));
    // Without an alpha channel, pixel() reports full alpha, so the comparison with opaque white in
    // InkShare depends only on colour.
    QVERIFY(!picture.hasAlphaChannel());
    QVERIFY2(InkShare(picture) > kMinimumInk, qPrintable(QString::number(InkShare(picture))));
}

void ConverterPicturesTest::everyPictureDiffersAndOthersAreEmpty() {
    std::set<QByteArray> seen;
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kStartPicture}) {
        const QImage& picture = PictureStore(index);
        // Keyed by the raw bytes, so two identical pictures would merge into one set entry and
        // leave fewer than 14.
        seen.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(seen.size(), size_t(14));
    // The indices next to the valid ones, including 13 and 14 in the gap before the start picture,
    // must give null images.
    for (int index : {-1, 13, 14, 16})
        QVERIFY(PictureStore(index).isNull());
}

QTEST_MAIN(ConverterPicturesTest)
#include "converter_pictures_test.moc"
