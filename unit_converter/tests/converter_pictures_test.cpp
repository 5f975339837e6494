// The picture store: 14 pictures of 101 × 30 pixels, each with a drawing of its own. With
// KOVALT_SNAPSHOT_DIR set, the pictures (enlarged) and the windows are also saved there as PNG for
// a look by eye.
#include "unit_converter/ui/form1.h"
#include "unit_converter/ui/form2.h"
#include "unit_converter/ui/quantity_pictures.h"

#include "common/testing/fake_services.h"
#include "common/testing/snapshot.h"

#include "common/ui/numeric_edit.h"

#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <set>

using namespace kovalt;
using namespace kovalt::converter;

namespace {

/// Share of pixels that must carry ink, so that a picture is more than a stray line.
constexpr double kMinimumInk = 0.04;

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
    void renderForALook();
};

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
    QVERIFY(!picture.hasAlphaChannel());
    QVERIFY2(InkShare(picture) > kMinimumInk, qPrintable(QString::number(InkShare(picture))));
}

void ConverterPicturesTest::everyPictureDiffersAndOthersAreEmpty() {
    std::set<QByteArray> seen;
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kStartPicture}) {
        const QImage& picture = PictureStore(index);
        seen.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(seen.size(), size_t(14));
    for (int index : {-1, 13, 14, 16})
        QVERIFY(PictureStore(index).isNull());
}

void ConverterPicturesTest::renderForALook() {
    if (SnapshotFolder().isEmpty()) QSKIP("KOVALT_SNAPSHOT_DIR not set");
    QImage sheet(2 * 414, 7 * 130, QImage::Format_RGB32); // all 14, four times enlarged
    sheet.fill(Qt::gray);
    QPainter p(&sheet);
    int n = 0;
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kStartPicture}) {
        const QImage big =
            PictureStore(index).scaled(404, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        p.drawImage((n % 2) * 414 + 5, (n / 2) * 130 + 5, big);
        ++n;
    }
    p.end();
    SaveSnapshot(sheet, "converter_pictures");
    TempProgramFolder folder;
    folder.copyFromBuild({"libwirbo.so"});
    FakeServices fake;
    Form1 w;
    w.show();
    SaveSnapshot(&w, "converter_start");
    w.long_Click();
    QTest::keyClicks(w.inp[4], "1");
    w.ein[4]->click();
    SaveSnapshot(&w, "converter_length");
    w.msp_Click();
    SaveSnapshot(&w, "converter_stress");
    w.Command1_Click();
    SaveSnapshot(w.infoWindow(), "converter_info");
}

QTEST_MAIN(ConverterPicturesTest)
#include "converter_pictures_test.moc"
