// Sketch picture.
#include "beam_sketch_picture.h"

#include "beam_common/ui/stroke_picture.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

namespace kovalt::zazidid {

void SetUpSketchPicture(PictureBox* picture, double leftTw, double topTw) {
    picture->setGeometry(TwRect(leftTw, topTw, 7125, 1695));
    picture->setSunkenBorder(true);
    picture->setBackColor(QBColor(15));
    picture->setDrawWidth(1);
    picture->setFont(SuiteFont("Small Fonts", 6.75));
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
    picture->cls();
    beam::DrawStrokes(picture, items);
}

} // namespace kovalt::zazidid
