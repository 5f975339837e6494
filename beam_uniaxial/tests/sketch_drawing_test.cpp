// The beam sketch drawn into a picture is the picture of its items, whatever was drawn before and
// wherever: a sketch drawn again, into another picture, after other items or into a picture set up
// otherwise shows exactly what drawing its items afresh shows, and leaves the pen where drawing them
// leaves it; what is drawn over one sketch never reaches the next. The sketch looks the same on every
// window, whatever font the window has.
#include "beam_uniaxial/ui/beam_sketch_picture.h"

#include "beam_common/ui/stroke_picture.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QtTest>
#include <memory>
#include <vector>

using namespace kovalt;
using namespace kovalt::zazidid;

class SketchDrawingTest : public QObject {
    Q_OBJECT
  private slots:
    void aSketchIsThePictureOfItsItems_data();
    void aSketchIsThePictureOfItsItems();
    void theSketchLooksTheSameOnEveryWindow();
};

namespace {

using Items = std::vector<SketchItem>;

SketchItem stroke(double x1, double y1, double x2, double y2, int colour) {
    SketchItem item;
    item.x1 = x1, item.y1 = y1, item.x2 = x2, item.y2 = y2, item.colour = colour;
    return item;
}

SketchItem text(double x, double y, const char* words, int colour) {
    SketchItem item;
    item.kind = SketchItem::Kind::Text;
    item.x1 = x, item.y1 = y, item.text = words, item.colour = colour;
    return item;
}

/// A beam with two supports and a load, and the same beam with the load elsewhere.
const Items kBeam = {stroke(70, 105, 570, 105, 0),   stroke(200, 108, 195, 116, 12),
                     stroke(195, 116, 205, 116, 12), text(197, 118, "A", 12),
                     stroke(400, 80, 400, 104, 1),   text(402, 70, "F 1", 1)};
const Items kMoved = {stroke(70, 105, 570, 105, 0),   stroke(200, 108, 195, 116, 12),
                      stroke(195, 116, 205, 116, 12), text(197, 118, "A", 12),
                      stroke(300, 80, 300, 104, 1),   text(302, 70, "F 1", 1)};

enum class SetUp { Sketch, WiderFont, Smaller };

/// A sketch picture on a window of its own, set up as the row asks.
std::unique_ptr<QWidget> windowWithSketch(SetUp setUp) {
    auto window = std::make_unique<QWidget>();
    auto* picture = new PictureBox(window.get());
    picture->setObjectName("Bild1");
    SetUpSketchPicture(picture, 30, 90);
    if (setUp == SetUp::WiderFont) picture->setFont(SuiteFont("Small Fonts", 9));
    if (setUp == SetUp::Smaller) picture->resize(picture->size() - QSize(40, 10));
    return window;
}

/// What drawing the items afresh into a picture set up alike shows, and where it leaves the pen.
struct Drawn {
    QImage image;
    QColor fore;
    QPointF current;
};

Drawn afresh(SetUp setUp, const Items& items) {
    const auto window = windowWithSketch(setUp);
    PictureBox* picture = SketchPicture(window.get());
    picture->cls();
    beam::DrawStrokes(picture, items);
    return {picture->image(), picture->foreColor(), QPointF(picture->currentX(), picture->currentY())};
}

} // namespace

void SketchDrawingTest::aSketchIsThePictureOfItsItems_data() {
    // Drawn one after another, each into a picture of its own unless "again" draws into the last.
    QTest::addColumn<QList<int>>("setUps");
    QTest::addColumn<QList<bool>>("moved");
    QTest::addColumn<QList<bool>>("again");
    const int sketch = int(SetUp::Sketch), wider = int(SetUp::WiderFont), smaller = int(SetUp::Smaller);
    QTest::newRow("the same sketch on a second window")
        << QList<int>{sketch, sketch} << QList<bool>{false, false} << QList<bool>{false, false};
    QTest::newRow("another beam in the same picture")
        << QList<int>{sketch, sketch} << QList<bool>{false, true} << QList<bool>{false, true};
    QTest::newRow("the first beam again over the second")
        << QList<int>{sketch, sketch, sketch} << QList<bool>{false, true, false}
        << QList<bool>{false, true, true};
    QTest::newRow("the same beam in a picture with a wider font")
        << QList<int>{sketch, wider, sketch} << QList<bool>{false, false, false}
        << QList<bool>{false, false, false};
    QTest::newRow("the same beam in a smaller picture")
        << QList<int>{sketch, smaller} << QList<bool>{true, true} << QList<bool>{false, false};
    QTest::newRow("the same beam on three windows")
        << QList<int>{sketch, sketch, sketch} << QList<bool>{false, false, false}
        << QList<bool>{false, false, false};
}

void SketchDrawingTest::aSketchIsThePictureOfItsItems() {
    QFETCH(QList<int>, setUps);
    QFETCH(QList<bool>, moved);
    QFETCH(QList<bool>, again);
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < setUps.size(); ++i) {
        const SetUp setUp = SetUp(setUps[i]);
        if (!again[i]) windows.push_back(windowWithSketch(setUp));
        PictureBox* picture = SketchPicture(windows.back().get());
        picture->line(0, 0, 600, 200, QBColor(9)); // whatever the picture showed before
        const Items& items = moved[i] ? kMoved : kBeam;
        DrawSketch(picture, items);
        const Drawn expected = afresh(setUp, items);
        QVERIFY2(picture->image() == expected.image, qPrintable(QString("sketch %1").arg(i)));
        QCOMPARE(picture->foreColor(), expected.fore);
        QCOMPARE(QPointF(picture->currentX(), picture->currentY()), expected.current);
        // Drawn over afterwards, as a result page draws its diagrams: the next sketch is untouched.
        picture->line(600, 0, 0, 200, QBColor(10));
    }
}

void SketchDrawingTest::theSketchLooksTheSameOnEveryWindow() {
    // The result pages set a condensed face for their captions; the sketch keeps its own.
    QWidget main, page;
    QFont condensed = DefaultFont();
    condensed.setStretch(QFont::SemiCondensed);
    page.setFont(condensed);
    for (QWidget* window : {&main, &page}) {
        auto* picture = new PictureBox(window);
        picture->setObjectName("Bild1");
        SetUpSketchPicture(picture, 30, 90);
    }
    PictureBox* onPage = SketchPicture(&page);
    onPage->cls();
    beam::DrawStrokes(onPage, kBeam);
    QCOMPARE(onPage->image(), afresh(SetUp::Sketch, kBeam).image);
    QCOMPARE(SketchPicture(&page)->font().key(), SketchPicture(&main)->font().key());
}

QTEST_MAIN(SketchDrawingTest)
#include "sketch_drawing_test.moc"
