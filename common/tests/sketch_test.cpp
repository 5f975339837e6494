// The drawing kit: the beam sketch pieces in their palette colours at their places, the larger
// pictures smooth, and a sketch drawing through a painter that is already at work.
#include "common/ui/look.h"
#include "common/ui/sketch.h"

#include <QPainterPath>
#include <QtTest>

using namespace kovalt;

class SketchTest : public QObject {
    Q_OBJECT
  private slots:
    void beamSketchPiecesInTheirColours();
    void smoothPicturesAreAntialiased();
    void drawsThroughAPainterAtWork();
};

void SketchTest::beamSketchPiecesInTheirColours() {
    QImage image = Sketch::Canvas(QSize(200, 100));
    {
        Sketch s(image, QBColor(15), Sketch::Rendering::Pixel);
        s.beam(20, 180, 50);
        s.support(100, 52, "B");
        s.wall(QRect(2, 30, 12, 40));
        s.pointer(QPoint(60, 20), QPoint(60, 47), QBColor(1));
        s.lineLoad(170, 120, 48, 20, 10);
        s.dimensionAcross(180, 20, 90, "L", QBColor(5));
        s.rightEndLine(190, 10, 95);
    }
    QCOMPARE(image.pixelColor(50, 49), QBColor(0)); // the beam, three pixels thick
    QCOMPARE(image.pixelColor(50, 51), QBColor(0));
    QCOMPARE(image.pixelColor(100, 61), QBColor(12)); // the base of the support
    QCOMPARE(image.pixelColor(2, 50), QBColor(0));    // the wall's outline
    QCOMPARE(image.pixelColor(60, 30), QBColor(1));   // the load arrow's shaft
    QCOMPARE(image.pixelColor(170, 35), QBColor(1));  // the right edge of the line load
    QCOMPARE(image.pixelColor(50, 90), QBColor(5));   // the dimension line
    QCOMPARE(image.pixelColor(20, 88), QBColor(5));   // its end mark
    QCOMPARE(image.pixelColor(100, 20), QBColor(15)); // paper elsewhere
    int crisp = 0;                                    // pixel rendering mixes no colours
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            bool palette = false;
            for (int i = 0; i < 16 && !palette; ++i)
                palette = c == QBColor(i);
            crisp += palette ? 0 : 1;
        }
    QCOMPARE(crisp, 0);
}

void SketchTest::smoothPicturesAreAntialiased() {
    QImage image(100, 100, QImage::Format_RGB32);
    {
        Sketch s(image, Qt::white);
        QPainterPath circle;
        circle.addEllipse(QPointF(50, 50), 30, 30);
        s.hatched(circle);
        s.arrow(QPointF(5, 5), QPointF(95, 40), Sketch::loadColour());
    }
    QCOMPARE(image.pixelColor(50, 50).isValid(), true);
    QVERIFY(image.pixelColor(1, 99) == QColor(Qt::white));
    int mixed = 0; // antialiased edges leave shades between the colours
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c != QColor(Qt::white) && c != Sketch::steelColour() && c != QColor(Qt::black) &&
                c != Sketch::loadColour())
                ++mixed;
        }
    QVERIFY(mixed > 50);
}

void SketchTest::drawsThroughAPainterAtWork() {
    QImage image = Sketch::Canvas(QSize(60, 30));
    QPainter painter(&image);
    painter.translate(10, 0);
    Sketch s(painter);
    s.beam(0, 40, 15);
    painter.end();
    QCOMPARE(image.pixelColor(5, 15), QBColor(15)); // left of the shifted beam
    QCOMPARE(image.pixelColor(12, 15), QBColor(0));
}

QTEST_MAIN(SketchTest)
#include "sketch_test.moc"
