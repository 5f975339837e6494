// The two sketches as the main window shows them: drawn by "Träger zeichnen" from a two-axis
// input, checked pixel by pixel at the support apex, an arrow tip and the beam axis, and saved as
// pictures for a look; a failed check leaves both pictures empty.
#include "window_test_support.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QPushButton>
#include <QtTest>

using namespace kovalt;
using namespace kovalt::zwilar;
using namespace kovalt::zwilar::testing;

class SketchPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void pixels_data();
    void pixels();
    void failedCheckLeavesBothEmpty();
    void movedLoadLeavesNoOldArrow();
};

namespace {

constexpr double kLength = 1200;

/// x of a distance d in sketch units.
double xOf(double d) {
    return 570 - d * 500 / kLength;
}

QColor at(PictureBox* picture, double x, double y) {
    const QPointF pixel = picture->toPixel(x, y);
    return picture->image().pixelColor(qRound(pixel.x()), qRound(pixel.y()));
}

void enterTwoAxes(Program& p) {
    p.set({{0, "1200"},
           {1, "210000"},
           {2, "18.9"},
           {31, "4"},
           // x axis: supports at 1200 and 0, F1 = 500 at 300, F2 = −200 at 900, a triangle from 100 to 1100.
           {3, "1200"},
           {4, "0"},
           {7, "500"},
           {8, "300"},
           {9, "-200"},
           {10, "900"},
           {19, "0"},
           {20, "11"},
           {21, "1000"},
           {22, "100"},
           // y axis: supports at 1000 and 200, F1 = 300 at 600, a trapezoid and a negative one (650 to 950).
           {32, "1000"},
           {33, "200"},
           {36, "300"},
           {37, "600"},
           {48, "5"},
           {49, "2"},
           {50, "400"},
           {51, "100"},
           {52, "-1"},
           {53, "-3"},
           {54, "300"},
           {55, "650"}});
}

} // namespace

void SketchPicturesTest::pixels_data() {
    QTest::addColumn<bool>("yAxis");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("colour");
    QTest::newRow("x: apex of support A") << false << xOf(1200) << 105.0 << 9;
    QTest::newRow("x: apex of support B") << false << xOf(0) << 105.0 << 9;
    QTest::newRow("x: base of support B") << false << xOf(0) << 120.0 << 9;
    QTest::newRow("x: tip of the downward arrow F1") << false << xOf(300) << 105.0 << 4;
    QTest::newRow("x: tail of the downward arrow F1") << false << xOf(300) << 31.0 << 4;
    QTest::newRow("x: tail of the upward arrow F2") << false << xOf(900) << 184.0 << 4;
    QTest::newRow("x: beam axis") << false << xOf(600) << 105.0 << 0;
    QTest::newRow("x: high end of the triangle load") << false << xOf(1100) << 80.0 << 2;
    QTest::newRow("x: nothing above the beam's middle") << false << xOf(600) << 20.0 << 15;
    QTest::newRow("y: apex of support A") << true << xOf(1000) << 105.0 << 9;
    QTest::newRow("y: apex of support B") << true << xOf(200) << 105.0 << 9;
    QTest::newRow("y: tip of the arrow F1") << true << xOf(600) << 105.0 << 4;
    QTest::newRow("y: beam axis") << true << xOf(50) << 105.0 << 0;
    QTest::newRow("y: negative line load below the beam") << true << xOf(950) << 120.0 << 2;
}

void SketchPicturesTest::pixels() {
    QFETCH(bool, yAxis);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, colour);
    Program p;
    enterTwoAxes(p);
    p.main().Command3->click();
    QVERIFY(p.fake.messages.isEmpty());
    PictureBox* picture = yAxis ? p.main().bild2 : p.main().Bild1;
    QCOMPARE(at(picture, x, y), QBColor(colour));
    SaveSnapshot(p.main().Bild1, "zwilar_sketch_x");
    SaveSnapshot(p.main().bild2, "zwilar_sketch_y");
}

void SketchPicturesTest::failedCheckLeavesBothEmpty() {
    Program p;
    enterTwoAxes(p);
    p.main().Command3->click();
    p.field(0)->setText("");
    p.main().Command3->click();
    QCOMPARE(messages(p.fake), QStringList{"Trägerlänge L fehlt oder fehlerhaft !|Aktion abgebrochen|16"});
    for (PictureBox* picture : {p.main().Bild1, p.main().bild2})
        QCOMPARE(at(picture, 300, 105), QBColor(15));
}

void SketchPicturesTest::movedLoadLeavesNoOldArrow() {
    Program p;
    enterTwoAxes(p);
    p.main().Command3->click();
    QCOMPARE(at(p.main().bild2, xOf(600), 40), QBColor(4));
    p.field(37)->setText("100");
    p.main().Command3->click();
    QCOMPARE(at(p.main().bild2, xOf(600), 40), QBColor(15));
    QCOMPARE(at(p.main().bild2, xOf(100), 40), QBColor(4));
}

QTEST_MAIN(SketchPicturesTest)
#include "sketch_pictures_test.moc"
