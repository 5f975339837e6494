// The pictures of the pressure window: eight distinct sketches and case pictures, and the window
// in every case with both thread lists, saved as PNG into KOVALT_SNAPSHOT_DIR when it is set.
#include "common/testing/fake_services.h"
#include "common/testing/snapshot.h"
#include "common/ui/numeric_edit.h"
#include "common/ui/pick_list.h"
#include "common/ui/picture_box.h"
#include "surface_pressure/ui/contact_sketches.h"
#include "surface_pressure/ui/form1.h"

#include <QtTest>
#include <set>

using namespace kovalt;
using namespace kovalt::dorna;

namespace {

// Pixels that differ from the paper: something is drawn there.
int Inked(const QImage& image) {
    // The paper colour is taken from the left edge at half height. Every pixel of any other colour
    // counts as ink, including antialiased edges.
    const QRgb paper = image.pixel(0, image.height() / 2);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != paper) ++inked;
    return inked;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void eachCaseHasItsOwnSketchAndPicture();
    void windowAndListsRendered();
};

void PicturesTest::eachCaseHasItsOwnSketchAndPicture() {
    // Sketches are told apart by cacheKey. Case pictures are told apart by a hash of their bytes,
    // so two pictures with equal content count as one.
    std::set<qint64> sketches, pictures;
    for (int c = kFirstCase; c <= kLastCase; ++c) {
        const QImage& sketch = ContactSketch(c);
        QCOMPARE(sketch.size(), kSketchSize);
        // At least a twentieth of the sketch must be inked, so a blank or nearly blank sketch
        // fails.
        QVERIFY(Inked(sketch) > sketch.width() * sketch.height() / 20);
        // A second call must return the same pixel buffer, which shows the sketch is drawn once
        // and then reused.
        QCOMPARE(ContactSketch(c).constBits(), sketch.constBits()); // drawn once
        sketches.insert(sketch.cacheKey());
        const QImage picture = CasePicture(c, QSize(86, 54));
        QVERIFY(Inked(picture) > 200);
        pictures.insert(
            qHash(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes())));
        SaveSnapshot(sketch, QString("dorna_sketch%1").arg(c));
        SaveSnapshot(picture, QString("dorna_case%1").arg(c));
    }
    // There are eight cases from kFirstCase to kLastCase, so eight distinct sketches and eight
    // distinct pictures are expected.
    QCOMPARE(sketches.size(), size_t(8));
    QCOMPARE(pictures.size(), size_t(8));
    // Case 0 gets the same sketch as case 1.
    QCOMPARE(ContactSketch(0), ContactSketch(1));
}

void PicturesTest::windowAndListsRendered() {
    TempProgramFolder folder;
    // The compute button needs the rounding library in the program folder. Without it no case
    // would get a pressure.
    folder.copyFromBuild({"librundal.so"});
    FakeServices fake;
    Form1 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // One list of input values per case, indexed by c - 1. Case 5 needs five values, case 4 needs
    // two.
    const QStringList inputs[] = {{"1000", "10", "10", "10"},
                                  {"1000", "10", "10"},
                                  {"1000", "10", "5"},
                                  {"1000", "10"},
                                  {"10000", ".812", "9.026", "8", "1.5"},
                                  {"1000", "20", "10"},
                                  {"1000", "10", "20", "50"},
                                  {"1000", "10", "20"}};
    for (int c = kFirstCase; c <= kLastCase; ++c) {
        QTest::mouseClick(w.b(c), Qt::LeftButton);
        for (int i = 0; i < inputs[c - 1].size(); ++i)
            QTest::keyClicks(w.feld(i), inputs[c - 1][i]);
        QTest::mouseClick(w.p1, Qt::LeftButton);
        QVERIFY(!w.feld(kPressureRow)->text().isEmpty());
        SaveSnapshot(&w, QString("dorna_window_case%1").arg(c));
    }
    QVERIFY(fake.messages.isEmpty());
    // p8 opens the ISO thread list and p9 the trapezoid one. Each list is closed before the next
    // button is clicked.
    for (PictureBox* button : {w.p8, w.p9}) {
        QTest::mouseClick(button, Qt::LeftButton);
        PickList* list = button == w.p8 ? w.isoThreadList() : w.trapezoidThreadList();
        QVERIFY(list);
        QVERIFY(QTest::qWaitForWindowActive(list));
        SaveSnapshot(list, button == w.p8 ? "dorna_form7" : "dorna_form8");
        list->close();
    }
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
