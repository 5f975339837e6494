// Lines toward positions far outside a picture box: the pixels drawn lie on the true line, in user
// units of any scale, whether one end or both ends lie far out; a line that misses the picture draws
// nothing, and positions that are not finite draw nothing with any primitive.
#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace kovalt;

// The tests draw lines in one PictureBox, or both as a line and as a two-point polyline. They then
// scan every pixel that is not white and check it against the true line, or check that nothing is
// drawn.
class PictureBoxFarLinesTest : public QObject {
    Q_OBJECT
  private slots:
    void farLinesKeepTheirCourse_data();
    void farLinesKeepTheirCourse();
    void linesThatMissThePictureDrawNothing_data();
    void linesThatMissThePictureDrawNothing();
    void positionsThatAreNotFiniteDrawNothing();
};

namespace {

constexpr QSize kSize(200, 100);
/// The painter's one-pixel lines between whole pixels put a pixel up to 0.9 pixel from the line.
constexpr double kPixelTolerance = 1.0;
// 2^1000 is about 1.07e301, beyond 1E+300, and still leaves room to double it without reaching
// infinity.
const double kHuge = std::ldexp(1.0, 1000);
const double kLargest = std::numeric_limits<double>::max();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

/// A picture of kSize in pixels, or in user units with the y axis upward (one unit a pixel).
void setUp(PictureBox& box, bool upward) {
    box.resize(kSize);
    if (upward) box.setScale(0, kSize.height(), kSize.width(), -kSize.height());
    box.cls();
}

// The scan goes row by row over the whole image and collects every pixel whose colour is not
// white.
std::vector<QPoint> drawnPixels(const QImage& image) {
    std::vector<QPoint> drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) drawn.emplace_back(x, y);
    return drawn;
}

} // namespace

// A row gives the two ends in user units, plus one point and a direction that define the true
// line. For example, "one end far, 1 in 4" runs from (0, 0) toward (4e6, 1e6), which is direction
// (4, 1).
void PictureBoxFarLinesTest::farLinesKeepTheirCourse_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("through"); // a point of the true line, in user units
    QTest::addColumn<QPointF>("direction");
    const double h = kHuge;
    QTest::newRow("one end far, 1 in 4")
        << QPointF(0, 0) << QPointF(4e6, 1e6) << QPointF(0, 0) << QPointF(4, 1);
    QTest::newRow("one end far, steep, back and up")
        << QPointF(150, 90) << QPointF(150 - 1e6, 90 - 3e6) << QPointF(150, 90) << QPointF(-1, -3);
    QTest::newRow("far end first") << QPointF(30 - 2e6, 80 + 1e6) << QPointF(30, 80) << QPointF(30, 80)
                                   << QPointF(-2, 1);
    QTest::newRow("both ends far") << QPointF(100 - 3e6, 50 - 9e5) << QPointF(100 + 5e6, 50 + 1.5e6)
                                   << QPointF(100, 50) << QPointF(10, 3);
    QTest::newRow("both ends far, steep")
        << QPointF(60 + 1e6, 50 - 7e6) << QPointF(60 - 2e6, 50 + 1.4e7) << QPointF(60, 50) << QPointF(-1, 7);
    // Both ends lie on y = 0.75x: -0.75h is 0.75 times -h, and 1.5h is 0.75 times 2h. So the true
    // line passes through the origin with direction (4, 3).
    QTest::newRow("both ends beyond 1E+300")
        << QPointF(-h, -0.75 * h) << QPointF(2 * h, 1.5 * h) << QPointF(0, 0) << QPointF(4, 3);
    QTest::newRow("both ends at the largest double")
        << QPointF(kLargest, kLargest / 4) << QPointF(-kLargest, -kLargest / 4) << QPointF(0, 0)
        << QPointF(4, 1);
}

// Each row runs in pixels and again with the y axis upward. In both, line and polyline must give
// the same image, every drawn pixel must lie within kPixelTolerance of the true line, and every
// column or row the segment crosses must have a pixel.
void PictureBoxFarLinesTest::farLinesKeepTheirCourse() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QPointF, through);
    QFETCH(QPointF, direction);
    for (const bool upward : {false, true}) {
        PictureBox single, curve;
        setUp(single, upward);
        setUp(curve, upward);
        single.line(from.x(), from.y(), to.x(), to.y(), QBColor(0));
        curve.polyline(std::vector<QPointF>{from, to}, QBColor(0));
        QCOMPARE(curve.image(), single.image());

        // The true line in pixels.
        const QPointF p = single.toPixel(through.x(), through.y());
        const QPointF d = single.toPixel(through.x() + direction.x(), through.y() + direction.y()) - p;
        const double length = std::hypot(d.x(), d.y());
        const std::vector<QPoint> drawn = drawnPixels(single.image());
        QVERIFY(!drawn.empty());
        for (const QPoint& q : drawn) {
            // The cross product of d with q − p, divided by the length of d, is the perpendicular
            // distance of pixel q from the line.
            const double distance = std::fabs(d.x() * (q.y() - p.y()) - d.y() * (q.x() - p.x())) / length;
            QVERIFY2(distance <= kPixelTolerance,
                     qPrintable(QString("pixel (%1, %2) lies %3 px off the line, y upward: %4")
                                    .arg(q.x())
                                    .arg(q.y())
                                    .arg(distance)
                                    .arg(upward)));
        }
        // Every column (or row, for a steep line) that the segment crosses inside the picture has a
        // pixel.
        const bool alongX = std::fabs(d.x()) >= std::fabs(d.y());
        // The line is walked along the axis it changes most on, so each step of one pixel there
        // crosses at most one pixel across.
        const int run = alongX ? kSize.width() : kSize.height();
        const int across = alongX ? kSize.height() : kSize.width();
        const auto runOf = [&](const QPointF& user) {
            const QPointF pixel = single.toPixel(user.x(), user.y());
            return alongX ? pixel.x() : pixel.y();
        };
        // Only positions between the pixel positions of the two ends are checked. With an end far
        // out, this span covers the whole picture.
        const double runFrom = std::min(runOf(from), runOf(to)), runTo = std::max(runOf(from), runOf(to));
        for (int m = 1; m < run - 1; ++m) {
            if (m < runFrom || m > runTo) continue;
            // The crossing position of the true line at step m. For the "1 in 4" row in pixels, p
            // = (0, 0) and d = (4, 1), so column 100 gives at = 0 + 100·1/4 = 25.
            const double at =
                alongX ? p.y() + (m - p.x()) * d.y() / d.x() : p.x() + (m - p.y()) * d.x() / d.y();
            // Steps whose crossing lies within one pixel of the border are skipped, together with
            // the first and last step, because a pixel within 1 of such a crossing could fall
            // outside the picture.
            if (at < 1 || at > across - 2) continue;
            // A step is covered when some drawn pixel in that column (or row) lies within one
            // pixel of the crossing.
            const bool covered = std::any_of(drawn.begin(), drawn.end(), [&](const QPoint& q) {
                return (alongX ? q.x() : q.y()) == m && std::fabs((alongX ? q.y() : q.x()) - at) <= 1;
            });
            QVERIFY2(covered, qPrintable(QString("nothing drawn at %1 %2, y upward: %3")
                                             .arg(alongX ? "column" : "row")
                                             .arg(m)
                                             .arg(upward)));
        }
    }
}

// Each row's line misses the 200 × 100 picture, or has an end that is not finite.
void PictureBoxFarLinesTest::linesThatMissThePictureDrawNothing_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("passing below, ends far") << QPointF(-3e6, 500) << QPointF(3e6, 700);
    QTest::newRow("beyond the range of pixels on one side") << QPointF(2e6, 5e6) << QPointF(3e6, -4e6);
    // The line runs at y = x + about 1000167. At x = 0 it is about a million pixels below the
    // picture, though its ends straddle the range of pixels.
    QTest::newRow("crossing the range of pixels beside the picture")
        << QPointF(-5e6, -4e6) << QPointF(4e6, 5e6 + 300);
    // The line y = x + 2^960 runs parallel to the diagonal, 2^960 off it, so it misses the picture
    // by far, even though both ends lie beyond 1E+300.
    const double offset = std::ldexp(1.0, 960);
    QTest::newRow("both ends beyond 1E+300, passing by")
        << QPointF(-kHuge, offset - kHuge) << QPointF(kHuge, kHuge + offset);
    QTest::newRow("not a number") << QPointF(kNaN, 20) << QPointF(100, 50);
    QTest::newRow("infinite") << QPointF(50, 50) << QPointF(kInf, 60);
    QTest::newRow("infinite both ways") << QPointF(-kInf, 50) << QPointF(kInf, 50);
}

void PictureBoxFarLinesTest::linesThatMissThePictureDrawNothing() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    PictureBox box;
    setUp(box, false);
    box.line(from.x(), from.y(), to.x(), to.y(), QBColor(0));
    // The polyline also passes through a vertex of NaN, and neither stroke touching it may draw.
    // The image is checked only after both the line and the polyline.
    box.polyline(std::vector<QPointF>{to, from, QPointF(kNaN, kNaN), to}, QBColor(0));
    QVERIFY(drawnPixels(box.image()).empty());
}

// For NaN and both infinities, every primitive must draw nothing when it gets a non-finite
// coordinate. The primitives are an outline and a filled box, a circle with a bad centre or
// radius, single and multiple points, and text printed at a current position set to the bad value.
void PictureBoxFarLinesTest::positionsThatAreNotFiniteDrawNothing() {
    for (const double bad : {kNaN, kInf, -kInf}) {
        PictureBox box;
        setUp(box, false);
        box.box(10, 10, bad, 50, QBColor(0));
        box.box(bad, 10, 50, 50, QBColor(0), true);
        box.circle(bad, 50, 20, QBColor(0));
        box.circle(100, 50, bad, QBColor(0));
        box.pset(bad, 50, QBColor(0));
        box.psets(std::vector<QPointF>{{bad, 50}, {50, bad}}, QBColor(0));
        box.setCurrent(bad, 10);
        box.printText("Fq", false);
        QVERIFY2(drawnPixels(box.image()).empty(), qPrintable(QString::number(bad)));
    }
}

QTEST_MAIN(PictureBoxFarLinesTest)
#include "picture_box_far_lines_test.moc"
