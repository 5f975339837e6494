// The drawn pictures of sektrum: the fifteen icons and large drawings must each show something and
// differ from their siblings, and the drawings' axes must cross at the computed centroid. With
// KOVALT_SNAPSHOT_DIR set to a folder, every picture is also saved there as PNG to be looked at.
#include "common/testing/picture_readings.h"
#include "common/testing/snapshot.h"
#include "sections/ui/profile_canvas.h"
#include "sections/ui/profile_outline.h"
#include "sections/ui/profile_pictures.h"
#include "sections/ui/stress_sketches.h"

#include "sections/core/profile_shape.h"

#include <QDir>
#include <QtTest>

using namespace kovalt::sektrum;
using kovalt::colourCount;

namespace {

// All pictures of a family on one sheet, five to a line, to be looked at together.
void keepSheet(const QList<QImage>& images, const QString& name) {
    if (images.isEmpty() || kovalt::SnapshotFolder().isEmpty()) return;
    const QSize one = images.first().size() + QSize(4, 4);
    QImage sheet(one.width() * 5, one.height() * ((images.size() + 4) / 5), QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    QPainter p(&sheet);
    for (int i = 0; i < images.size(); ++i)
        p.drawImage((i % 5) * one.width() + 2, (i / 5) * one.height() + 2, images[i]);
    p.end();
    kovalt::SaveSnapshot(sheet, name);
}

} // namespace

class SektrumPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void drawingsAndIconsDiffer();
    void centroidOfTheUnsymmetricProfiles();
    void infoPictures();
};

void SektrumPicturesTest::drawingsAndIconsDiffer() {
    QList<QImage> drawings, icons;
    for (int p = kFirstProfile; p <= kLastProfile; ++p) {
        const QImage drawing = ProfileDrawing(p);
        QCOMPARE(drawing.size(), kProfileDrawingSize);
        QVERIFY2(colourCount(drawing) > 8, qPrintable(QString::number(p)));
        QVERIFY(!drawings.contains(drawing));
        drawings << drawing;
        kovalt::SaveSnapshot(drawing, QString("sektrum_P%1").arg(p));
        const QImage icon = ProfileIcon(p, QSize(68, 52));
        QVERIFY(colourCount(icon) > 4);
        QVERIFY(!icons.contains(icon));
        icons << icon;
        kovalt::SaveSnapshot(icon, QString("sektrum_Pic%1").arg(p));
    }
    keepSheet(drawings, "sektrum_profile_drawings");
    keepSheet(icons, "sektrum_profile_icons");
}

// The axes go through the centroid that the rows report (U: e1 from the web, T: e1 from the flange,
// L: ey1 and ex1 from the outer faces); outline areas balance about it.
void SektrumPicturesTest::centroidOfTheUnsymmetricProfiles() {
    for (int p : {TrapezoidSection, TriangleSection, UChannel, TSection, LAngle}) {
        const Dimensions x = SampleDimensions(p);
        const QPainterPath outline = ProfileOutline(p, x);
        const QPointF c = ProfileCentroid(p, x);
        // Balance by sampling the outline on a fine grid.
        const QRectF box = outline.boundingRect();
        double area = 0, mx = 0, my = 0;
        const double step = box.width() / 400;
        for (double y = box.top() + step / 2; y < box.bottom(); y += step)
            for (double xx = box.left() + step / 2; xx < box.right(); xx += step)
                if (outline.contains(QPointF(xx, y))) {
                    area += 1;
                    mx += xx;
                    my += y;
                }
        QVERIFY2(std::fabs(mx / area - c.x()) < 0.02 * box.width(), qPrintable(QString::number(p)));
        QVERIFY2(std::fabs(my / area - c.y()) < 0.02 * box.height(), qPrintable(QString::number(p)));
    }
}

void SektrumPicturesTest::infoPictures() {
    const QImage heading = InfoHeadingPicture(QSize(400, 40));
    QVERIFY(colourCount(heading) > 4);
    kovalt::SaveSnapshot(heading, "sektrum_form3_heading");
    const QImage cases = LoadCasesPicture(QSize(420, 130));
    QVERIFY(colourCount(cases) > 8);
    kovalt::SaveSnapshot(cases, "sektrum_form3_cases");
}

QTEST_MAIN(SektrumPicturesTest)
#include "sektrum_pictures_test.moc"
