// Sketch pictures.
#include "sketch_picture.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

namespace kovalt::zwilar {

void SetUpSketchPicture(PictureBox* picture, double leftTw, double topTw) {
    picture->setGeometry(TwRect(leftTw, topTw, 4440, 975));
    picture->setSunkenBorder(true);
    picture->setBackColor(QBColor(15));
    picture->setDrawWidth(1);
    picture->setFont(SuiteFont("Small Fonts", 6.75));
    picture->setScaleTwips(0, 0, 6.731564, 4.159091);
    picture->cls();
}

PictureBox* SketchPicture(QWidget* window, const char* name) {
    if (!window) return nullptr;
    for (PictureBox* picture : window->findChildren<PictureBox*>())
        if (picture->objectName().compare(name, Qt::CaseInsensitive) == 0) return picture;
    return nullptr;
}

} // namespace kovalt::zwilar
