// Curves in a picture box: a polyline and a row of points give exactly the pixels of drawing each
// stroke or point alone with a painter of its own, for every pen; a drawing read in the middle is
// complete and later strokes do not reach the copy; positions far beyond the range of pixels draw
// as positions toward them at the edge of that range instead of overflowing.
#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QPainter>
#include <QtTest>
#include <cmath>
#include <limits>
#include <vector>

using namespace kovalt;

class PictureBoxCurvesTest : public QObject {
    Q_OBJECT
  private slots:
    void curvesHaveThePixelsOfSingleStrokes_data();
    void curvesHaveThePixelsOfSingleStrokes();
    void aCopyTakenDuringADrawingKeepsItsPixels();
    void hugePositionsDrawAsPositionsAtTheEdge_data();
    void hugePositionsDrawAsPositionsAtTheEdge();
};

namespace {

constexpr QSize kSize(600, 140);
const QColor kBack = QBColor(15);

/// The picture as the drawing starts: a frame line and a filled box under the curve, so that an
/// exclusive-or pen meets more than the background.
void underlay(PictureBox& box) {
    box.line(10, 65, 590, 65, QBColor(0));
    box.box(200, 40, 260, 90, QBColor(9), true);
}

/// The reference: each stroke (or point) with a painter of its own on a plain image, set up as a
/// picture box sets up its pen, in pixels.
class Reference {
  public:
    Reference(int width, bool xorPen) : width_(width), xor_(xorPen) {
        image_ = QImage(kSize, QImage::Format_RGB32);
        image_.fill(kBack);
        stroke(QPoint(10, 65), QPoint(590, 65), QBColor(0), false);
        QPainter(&image_).fillRect(QRect(QPoint(200, 40), QPoint(260, 90)), QBColor(9));
    }
    void stroke(QPoint a, QPoint b, const QColor& colour, bool withPen = true) {
        QPainter p(&image_);
        setUp(p, colour, withPen);
        p.drawLine(a, b);
    }
    void point(QPoint a, const QColor& colour) {
        QPainter p(&image_);
        setUp(p, colour, true);
        p.drawPoint(a);
    }
    const QImage& image() const { return image_; }

  private:
    void setUp(QPainter& p, const QColor& colour, bool withPen) {
        const int width = withPen ? width_ : 1;
        if (withPen && xor_) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(colour, width > 1 ? width : 0);
        pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
        p.setPen(pen);
    }
    QImage image_;
    int width_;
    bool xor_;
};

QPoint pixel(const QPointF& p) {
    return QPoint(static_cast<int>(std::floor(p.x() + 0.5)), static_cast<int>(std::floor(p.y() + 0.5)));
}

std::vector<QPointF> curve(const QString& shape) {
    std::vector<QPointF> points;
    if (shape == "wave") // 1000 samples across the picture, as the result curves are
        for (int i = 0; i < 1000; ++i)
            points.emplace_back(570 - i * 0.5, 65 + 39 * std::sin(i * 0.013) * std::cos(i * 0.0041));
    if (shape == "jagged") // steep strokes in every direction, some beyond the picture
        for (int i = 0; i < 300; ++i)
            points.emplace_back((i * 7919) % 700 - 50.3, (i * 104729) % 190 - 25.6);
    if (shape == "repeated") // strokes of no length and points drawn twice
        for (int i = 0; i < 200; ++i)
            points.emplace_back(300 + (i / 3) % 5, 60 + (i / 2) % 4);
    return points;
}

} // namespace

void PictureBoxCurvesTest::curvesHaveThePixelsOfSingleStrokes_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("xorPen");
    for (const char* shape : {"wave", "jagged", "repeated"})
        for (int width : {1, 3})
            for (bool xorPen : {false, true})
                QTest::addRow("%s, pen %d, %s", shape, width, xorPen ? "exclusive-or" : "copy")
                    << QString(shape) << width << xorPen;
}

void PictureBoxCurvesTest::curvesHaveThePixelsOfSingleStrokes() {
    QFETCH(QString, shape);
    QFETCH(int, width);
    QFETCH(bool, xorPen);
    const std::vector<QPointF> points = curve(shape);
    const QColor red = QBColor(12), green = QBColor(2);

    Reference lines(width, xorPen), dots(width, xorPen);
    for (size_t i = 1; i < points.size(); ++i)
        lines.stroke(pixel(points[i - 1]), pixel(points[i]), red);
    for (const QPointF& p : points)
        dots.point(pixel(p), green);

    // Drawn stroke by stroke, and in one go, by picture boxes.
    PictureBox single, whole, dotted;
    for (PictureBox* box : {&single, &whole, &dotted}) {
        box->resize(kSize);
        box->setBackColor(kBack);
        underlay(*box);
        box->setDrawWidth(width);
        if (xorPen) box->setDrawMode(PictureBox::DrawMode::XorPen);
    }
    for (size_t i = 1; i < points.size(); ++i)
        single.line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), red);
    whole.polyline(points, red);
    dotted.psets(points, green);

    QCOMPARE(single.image(), lines.image());
    QCOMPARE(whole.image(), lines.image());
    QCOMPARE(dotted.image(), dots.image());
    QCOMPARE(QPointF(whole.currentX(), whole.currentY()), points.back());
}

void PictureBoxCurvesTest::aCopyTakenDuringADrawingKeepsItsPixels() {
    PictureBox box;
    box.resize(100, 60);
    box.cls();
    box.line(0, 10, 99, 10, QBColor(0));
    const QImage copy = box.image();
    box.line(0, 30, 99, 30, QBColor(12));
    box.pset(50, 50, QBColor(12));
    QCOMPARE(copy.pixelColor(50, 30), QColor(Qt::white));
    QCOMPARE(copy.pixelColor(50, 50), QColor(Qt::white));
    QCOMPARE(box.image().pixelColor(50, 30), QBColor(12));
    QCOMPARE(box.grab().toImage().pixelColor(50, 50), QBColor(12));
}

void PictureBoxCurvesTest::hugePositionsDrawAsPositionsAtTheEdge_data() {
    QTest::addColumn<double>("far");
    QTest::addRow("1E+300") << 1e300;
    QTest::addRow("-1E+300") << -1e300;
    QTest::addRow("largest double") << std::numeric_limits<double>::max();
}

void PictureBoxCurvesTest::hugePositionsDrawAsPositionsAtTheEdge() {
    QFETCH(double, far);
    // Toward a position far outside the picture, the lines (all at 45 degrees or along an axis) draw
    // as toward the edge of the range of pixels.
    const double clamped = far > 0 ? 1e6 : -1e6;
    PictureBox huge, edge;
    for (PictureBox* box : {&huge, &edge}) {
        box->resize(200, 100);
        box->cls();
    }
    huge.line(100, 50, far, far, QBColor(12));
    huge.line(100, 50, 150, far, QBColor(1));
    huge.polyline(std::vector<QPointF>{{20, 20}, {far, 20}, {far, far}, {30, 90}}, QBColor(2));
    huge.pset(far, 40, QBColor(0));
    edge.line(100, 50, clamped, clamped, QBColor(12));
    edge.line(100, 50, 150, clamped, QBColor(1));
    edge.polyline(std::vector<QPointF>{{20, 20}, {clamped, 20}, {clamped, clamped}, {30, 90}}, QBColor(2));
    edge.pset(clamped, 40, QBColor(0));
    QCOMPARE(huge.image(), edge.image());
}

QTEST_MAIN(PictureBoxCurvesTest)
#include "picture_box_curves_test.moc"
