// Sketch picture.
#include "beam_sketch_picture.h"

#include "beam_common/ui/stroke_picture.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QFont>
#include <QImage>

namespace kovalt::zazidid {
namespace {

/// What decides the pixels that a list of sketch items gives in a picture whose circles are not
/// filled.
struct SketchSetUp {
    QSize size;
    double originX = 0, originY = 0, unitX = 0, unitY = 0; // user (0, 0) and (1, 1) in pixels
    QString font;                                          // its key
    QColor back;
    int drawWidth = 1;
    PictureBox::DrawMode mode = PictureBox::DrawMode::CopyPen;

    explicit SketchSetUp(const PictureBox* p = nullptr) {
        if (!p) return;
        size = p->image().size();
        const QPointF origin = p->toPixel(0, 0), unit = p->toPixel(1, 1);
        originX = origin.x(), originY = origin.y(), unitX = unit.x(), unitY = unit.y();
        font = p->font().key();
        back = p->backColor();
        drawWidth = p->drawWidth();
        mode = p->drawMode();
    }
    bool operator==(const SketchSetUp&) const = default;
};

/// The last sketch drawn: its items, the set-up of the picture, and what drawing them left there.
/// The sketch of the input is drawn on the main window and again on each result page; a picture
/// set up alike takes the same items as these pixels.
struct DrawnSketch {
    std::vector<SketchItem> items;
    SketchSetUp setUp;
    QImage image;
    QColor fore;
    QPointF current;
};

DrawnSketch& lastSketch() {
    static DrawnSketch drawn;
    return drawn;
}

} // namespace

void SetUpSketchPicture(PictureBox* picture, double leftTw, double topTw) {
    picture->setGeometry(TwRect(leftTw, topTw, 7125, 1695));
    picture->setSunkenBorder(true);
    picture->setBackColor(QBColor(15));
    picture->setDrawWidth(1);
    // Its own face whatever the window's: the sketch looks the same on every window.
    QFont font = SuiteFont("Small Fonts", 6.75);
    font.setStretch(QFont::Unstretched);
    picture->setFont(font);
    picture->setScaleTwips(15, 45, 11.438220, 13.764596);
    picture->cls();
}

PictureBox* SketchPicture(QWidget* window) {
    if (!window) return nullptr;
    for (PictureBox* picture : window->findChildren<PictureBox*>())
        if (picture->objectName().compare("bild1", Qt::CaseInsensitive) == 0) return picture;
    return nullptr;
}

void DrawSketch(PictureBox* picture, const std::vector<SketchItem>& items) {
    DrawnSketch& last = lastSketch();
    const SketchSetUp setUp(picture);
    if (!picture->fillSolid() && !last.image.isNull() && last.setUp == setUp && last.items == items) {
        picture->setPicture(last.image);
        picture->setForeColor(last.fore);
        picture->setCurrent(last.current.x(), last.current.y());
        return;
    }
    picture->cls();
    beam::DrawStrokes(picture, items);
    if (picture->fillSolid()) return;
    last = {items, setUp, picture->image(), picture->foreColor(),
            QPointF(picture->currentX(), picture->currentY())};
}

} // namespace kovalt::zazidid
