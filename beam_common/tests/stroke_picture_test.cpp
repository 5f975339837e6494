// Drawing strokes into a picture box: runs of joined strokes go in one go and give the pixels of
// drawing each stroke alone, next to circles and texts, as the result diagrams are drawn.
#include "beam_common/ui/stroke_picture.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QtTest>
#include <cmath>

using namespace kovalt;
using beam::StrokeItem;

class StrokePictureTest : public QObject {
    Q_OBJECT
  private slots:
    void diagramHasThePixelsOfSingleStrokes();
};

namespace {

StrokeItem stroke(double x1, double y1, double x2, double y2, int colour) {
    return {StrokeItem::Kind::Line, x1, y1, x2, y2, 0, {}, colour};
}

/// A diagram as the result pages draw it: a frame of joined and single strokes, a curve of 502
/// points, a cross and a circle at its largest value, texts, a curve of another colour that starts
/// where the first ends, and strokes of no length.
std::vector<StrokeItem> diagram() {
    std::vector<StrokeItem> items{stroke(535, 21, 535, 108, 9), stroke(531, 21, 539, 21, 9),
                                  stroke(554, 41, 554, 43, 9),  stroke(554, 43, 554, 45, 9),
                                  stroke(554, 45, 558, 45, 9),  stroke(535, 65, 31, 65, 9)};
    double x = 535, y = 65;
    for (int i = 1; i < 502; ++i) {
        const double nx = std::round(535 - i * 1.004), ny = std::round(65 + 40 * std::sin(i * 0.021));
        items.push_back(stroke(x, y, nx, ny, 12));
        x = nx;
        y = ny;
    }
    items.push_back(stroke(x, y, x - 20, y + 30, 2));
    items.push_back(stroke(300, 80, 300, 80, 1));
    items.push_back(stroke(295, 75, 305, 85, 1));
    items.push_back(stroke(295, 85, 305, 75, 1));
    items.push_back({StrokeItem::Kind::Circle, 200, 50, 200, 50, 4, {}, 0});
    items.push_back({StrokeItem::Kind::Text, 300, 84, 300, 84, 0, "Mbmax", beam::kNearBlack});
    items.push_back({StrokeItem::Kind::Text, -15, 5, -15, 5, 0, "Biegemomente", beam::kNearBlack});
    return items;
}

void setUp(PictureBox& picture) {
    picture.setSunkenBorder(true);
    picture.resize(Tw(7125), Tw(1695));
    picture.setBackColor(QBColor(15));
    picture.setFont(SuiteFont("Times New Roman", 8.25, true));
    picture.setScaleTwips(-20, 0, 11.395162, 13.906943);
    picture.cls();
}

} // namespace

void StrokePictureTest::diagramHasThePixelsOfSingleStrokes() {
    const std::vector<StrokeItem> items = diagram();
    PictureBox drawn, single;
    setUp(drawn);
    setUp(single);
    beam::DrawStrokes(&drawn, items);
    // Each item alone.
    for (const StrokeItem& item : items) {
        const QColor colour = item.colour == beam::kNearBlack ? QColor(1, 0, 0) : QBColor(item.colour);
        if (item.kind == StrokeItem::Kind::Line) {
            single.line(item.x1, item.y1, item.x2, item.y2, colour);
        } else if (item.kind == StrokeItem::Kind::Circle) {
            single.circle(item.x1, item.y1, item.radius, colour);
        } else {
            single.setForeColor(colour);
            single.setCurrent(item.x1, item.y1);
            single.printText(QString::fromStdString(item.text));
        }
    }
    QCOMPARE(drawn.image(), single.image());
    QCOMPARE(drawn.image().pixelColor(drawn.toPixel(535, 65).toPoint()), QBColor(12));
}

QTEST_MAIN(StrokePictureTest)
#include "stroke_picture_test.moc"
