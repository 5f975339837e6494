// The drawing surface: user scale, primitives, the exclusive-or pen, copying and saving as BMP, and
// the sunken border.
#include "common/testing/fake_services.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QtTest>

using namespace kovalt;

class PictureBoxTest : public QObject {
    Q_OBJECT
  private slots:
    void drawsInUserUnits();
    void twipScaleOfTheBeamPictures();
    void xorPenTwiceRestoresThePicture();
    void clearDrawingLeavesThePenOfANewPicture();
    void savedBmpMatchesWhatWasDrawn();
    void printTextAdvancesTheCurrentPosition();
    void copyingIntoAnotherPictureAndAutoSize();
    void keepsTheDrawingWhenHiddenAndResized();
    void sunkenBorderOfTheDesign_data();
    void sunkenBorderOfTheDesign();
};

void PictureBoxTest::drawsInUserUnits() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(0, 0, 20, 10); // one unit = 10 pixels
    box.cls();
    box.line(1, 1, 19, 1, QBColor(12));
    box.box(2, 3, 5, 6, QBColor(1));
    box.pset(10, 8, QBColor(2));
    const QImage& img = box.image();
    QCOMPARE(img.pixelColor(10, 10), QBColor(12));
    QCOMPARE(img.pixelColor(190, 10), QBColor(12));
    QCOMPARE(img.pixelColor(20, 45), QBColor(1));        // left edge of the box
    QCOMPARE(img.pixelColor(35, 60), QBColor(1));        // bottom edge
    QCOMPARE(img.pixelColor(35, 45), QColor(Qt::white)); // inside stays empty
    QCOMPARE(img.pixelColor(100, 80), QBColor(2));
    QCOMPARE(box.toUser(QPointF(100, 80)), QPointF(10, 8));
}

void PictureBoxTest::twipScaleOfTheBeamPictures() {
    PictureBox box;
    box.setSunkenBorder(true);
    box.resize(Tw(7125), Tw(1695));
    box.setScaleTwips(15, 45, 11.438220, 13.764596);
    // The beam from x = 70 to 570 is 500 units = 381 pixels long.
    const double beam = box.toPixel(570, 105).x() - box.toPixel(70, 105).x();
    QVERIFY(qAbs(beam - 500 * 11.438220 / 15) < 1e-9);
    QCOMPARE(box.toPixel(15, 45), QPointF(0, 0));
    QVERIFY(qAbs(box.scaleWidth() - (Tw(7125) - 4) * 15 / 11.438220) < 1e-9);
}

void PictureBoxTest::xorPenTwiceRestoresThePicture() {
    PictureBox box;
    box.resize(120, 80);
    box.cls();
    box.circle(60, 40, 30, QBColor(9));
    box.line(0, 0, 119, 79, QBColor(4));
    const QImage before = box.image().copy();
    box.setDrawMode(PictureBox::DrawMode::XorPen);
    box.line(50, 0, 50, 79, QBColor(7));
    QVERIFY(box.image() != before);
    QCOMPARE(box.image().pixelColor(50, 5), QColor(255 ^ 192, 255 ^ 192, 255 ^ 192));
    box.line(50, 0, 50, 79, QBColor(7));
    QCOMPARE(box.image(), before);
}

// A kept picture cleared for the next drawing draws as a new one: no xor pen, no colour of the
// last text, the current point at the scale's corner; its scale stays.
void PictureBoxTest::clearDrawingLeavesThePenOfANewPicture() {
    PictureBox used, fresh;
    for (PictureBox* box : {&used, &fresh}) {
        box->resize(120, 80);
        box->setScale(-10, -5, 120, 80);
        box->cls();
    }
    used.setForeColor(QBColor(12));
    used.setDrawMode(PictureBox::DrawMode::XorPen);
    used.line(0, 0, 100, 60);
    used.setCurrent(50, 30);
    used.clearDrawing();
    QCOMPARE(used.foreColor(), fresh.foreColor());
    QCOMPARE(used.drawMode(), fresh.drawMode());
    QCOMPARE(used.currentX(), -10.0);
    QCOMPARE(used.currentY(), -5.0);
    for (PictureBox* box : {&used, &fresh})
        box->line(0, 0, 100, 60);
    QCOMPARE(used.image(), fresh.image());
}

void PictureBoxTest::savedBmpMatchesWhatWasDrawn() {
    TempProgramFolder folder;
    PictureBox box;
    box.resize(90, 60);
    box.setBackColor(QBColor(15));
    box.line(5, 30, 84, 30, QBColor(0));
    box.circle(45, 30, 20, QBColor(12), 0.0, 3.14159265358979);
    const QString path = folder.file("temp1.bmp");
    QVERIFY(box.saveBmp(path));
    QImage loaded(path);
    QCOMPARE(loaded.size(), QSize(90, 60));
    QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), box.image());
    QCOMPARE(loaded.pixelColor(5, 30), QColor(Qt::black));
    QCOMPARE(loaded.pixelColor(45, 10), QBColor(12));       // top of the upper half arc
    QCOMPARE(loaded.pixelColor(45, 50), QColor(Qt::white)); // the lower half is not drawn

    // A second picture replaces the file whole: a reader that opened the first keeps all of it,
    // and nothing of the writing stays beside it.
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    const QByteArray first = reader.peek(1 << 20);
    box.resize(30, 20);
    box.cls();
    QVERIFY(box.saveBmp(path));
    QCOMPARE(reader.readAll(), first);
    QCOMPARE(QImage(path).size(), QSize(30, 20));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"temp1.bmp"});
}

void PictureBoxTest::printTextAdvancesTheCurrentPosition() {
    PictureBox box;
    box.resize(200, 100);
    box.cls();
    box.setForeColor(QBColor(1));
    box.setCurrent(10, 10);
    box.printText("F 1", false);
    QVERIFY(box.currentX() > 10);
    QCOMPARE(box.currentY(), 10.0);
    box.printText("Q");
    QCOMPARE(box.currentX(), 0.0);
    QVERIFY(box.currentY() > 10);
    bool inked = false;
    for (int x = 10; x < 30 && !inked; ++x)
        for (int y = 10; y < 25 && !inked; ++y)
            inked = box.image().pixelColor(x, y) == QBColor(1);
    QVERIFY(inked);
}

void PictureBoxTest::copyingIntoAnotherPictureAndAutoSize() {
    PictureBox source;
    source.resize(40, 30);
    source.setBackColor(QBColor(14));
    PictureBox target;
    target.setAutoSize(true);
    target.setPicture(source.image());
    QCOMPARE(target.size(), QSize(40, 30));
    QCOMPARE(target.image().pixelColor(20, 15), QBColor(14));
    PictureBox page;
    page.resize(100, 100);
    page.cls();
    page.paintPicture(source.image(), 50, 50);
    QCOMPARE(page.image().pixelColor(60, 60), QBColor(14));
    QCOMPARE(page.image().pixelColor(40, 40), QColor(Qt::white));
}

void PictureBoxTest::keepsTheDrawingWhenHiddenAndResized() {
    PictureBox box;
    box.resize(50, 50);
    box.cls();
    box.pset(10, 10, QBColor(0));
    box.show();
    box.hide();
    box.resize(80, 80);
    QCOMPARE(box.image().pixelColor(10, 10), QColor(Qt::black));
    QCOMPARE(box.grab().toImage().pixelColor(10, 10), QColor(Qt::black));
}

void PictureBoxTest::sunkenBorderOfTheDesign_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("sketch picture") << QSize(Tw(7125), Tw(1695));
    QTest::newRow("tall and narrow") << QSize(9, 40);
    QTest::newRow("smallest with a drawing area") << QSize(5, 5);
}

void PictureBoxTest::sunkenBorderOfTheDesign() {
    QFETCH(QSize, size);
    PictureBox box;
    box.setSunkenBorder(true);
    box.resize(size);
    box.setBackColor(QBColor(14));
    const QImage shown = box.grab().toImage();
    // Outside: grey above and left, white below and right; inside: black above and left, light grey
    // below and right; the bottom and right edges lie over the others at the corners.
    const int w = size.width() - 1, h = size.height() - 1;
    const auto expected = [&](int x, int y) {
        if (y == h || x == w) return QBColor(15);
        if (y == 0 || x == 0) return QBColor(8);
        if (y == h - 1 || x == w - 1) return QBColor(7);
        if (y == 1 || x == 1) return QBColor(0);
        return QBColor(14);
    };
    for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x)
            if (x < 3 || y < 3 || x > w - 3 || y > h - 3)
                QVERIFY2(shown.pixelColor(x, y) == expected(x, y),
                         qPrintable(QString("(%1, %2)").arg(x).arg(y)));
    QCOMPARE(box.image().size(), size - QSize(4, 4));
}

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
