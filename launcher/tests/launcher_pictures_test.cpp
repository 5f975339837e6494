// The drawn pictures of the launcher: tiles, case pictures, case drawings and button faces. Each
// must show something (not one flat colour) and differ from its siblings. With KOVALT_SNAPSHOT_DIR
// set to a folder, every picture is also saved there as PNG to be looked at.
#include "common/testing/picture_readings.h"
#include "common/testing/snapshot.h"
#include "common/ui/calculator/picture_buttons.h"
#include "launcher/ui/launcher_tiles.h"
#include "launcher/ui/torsion_case_pictures.h"
#include "launcher/ui/torsion_drawings.h"

#include <QtTest>

using namespace kovalt;
using namespace kovalt::launcher;

class LauncherPicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void tilesShowTheirSketches();
    void caseDrawingsDiffer();
    void casePicturesAndButtons();
};

void LauncherPicturesTest::tilesShowTheirSketches() {
    QList<QImage> tiles;
    for (int n : {1, 2, 3, 4, 6, 7, 9}) {
        const QSize size = n == 7 || n == 9 ? QSize(138, 51) : QSize(262, 148);
        const QImage tile = LauncherTile(n, size);
        QCOMPARE(tile.size(), size);
        QVERIFY2(colourCount(tile) > 8, qPrintable(LauncherTileText(n)));
        QVERIFY(!tiles.contains(tile));
        tiles << tile;
        SaveSnapshot(tile, QString("launcher_tile%1").arg(n));
    }
}

void LauncherPicturesTest::caseDrawingsDiffer() {
    for (int c = 1; c <= 5; ++c) {
        const QImage& drawing = TorsionDrawing(c);
        QCOMPARE(drawing.size(), kTorsionDrawingSize);
        QVERIFY(colourCount(drawing) > 8);
        for (int other = 1; other < c; ++other)
            QVERIFY(drawing != TorsionDrawing(other));
        SaveSnapshot(drawing, QString("launcher_b%1").arg(c));
    }
    QCOMPARE(&TorsionDrawing(1), &TorsionDrawing(0)); // drawn once and kept
}

void LauncherPicturesTest::casePicturesAndButtons() {
    for (int c = 1; c <= 5; ++c) {
        const QImage picture = TorsionCasePicture(c, QSize(87, 60));
        QVERIFY(colourCount(picture) > 4);
        SaveSnapshot(picture, QString("launcher_case%1").arg(c));
    }
    int n = 0;
    for (auto symbol : {ButtonSymbol::Calculate, ButtonSymbol::New, ButtonSymbol::Print, ButtonSymbol::Save,
                        ButtonSymbol::Info, ButtonSymbol::Leave, ButtonSymbol::Table}) {
        const QImage face = DrawButtonFace(QSize(100, 34), "Seite speichern", symbol);
        QVERIFY(colourCount(face) > 4);
        SaveSnapshot(face, QString("launcher_button%1").arg(++n));
    }
}

QTEST_MAIN(LauncherPicturesTest)
#include "launcher_pictures_test.moc"
