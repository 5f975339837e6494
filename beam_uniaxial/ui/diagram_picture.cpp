// Diagram pictures.
#include "diagram_picture.h"

#include "beam_common/ui/stroke_picture.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QWidget>

namespace kovalt::zazidid {
namespace {

// These are the user coordinates of the drawing area's top-left corner. SetDiagramScale passes
// them to setScaleTwips together with the two factors below.
constexpr double kDiagramLeft = -20, kDiagramTop = 0;
constexpr double kTwipsAcross = 11.395162, kTwipsDown = 12.906943;

} // namespace

void SetUpDiagramPicture(PictureBox* picture, double leftTw, double topTw) {
    picture->setGeometry(TwRect(leftTw, topTw, 7125, 1695));
    picture->setSunkenBorder(true);
    picture->setBackColor(QBColor(15));
    picture->setDrawWidth(1);
    picture->setFont(SuiteFont("Times New Roman", 8.25, true));
    SetDiagramScale(picture);
    picture->cls();
}

void SetDiagramScale(PictureBox* picture) {
    picture->setScaleTwips(kDiagramLeft, kDiagramTop, kTwipsAcross, kTwipsDown);
}

PictureBox* FindPicture(QWidget* window, const QString& name) {
    if (!window) return nullptr;
    for (PictureBox* picture : window->findChildren<PictureBox*>())
        if (picture->objectName().compare(name, Qt::CaseInsensitive) == 0) return picture;
    return nullptr;
}

// Nothing is cleared here, so callers clear the picture first when the diagram should stand alone.
void DrawDiagram(PictureBox* picture, const std::vector<DiagramItem>& items) {
    beam::DrawStrokes(picture, items);
}

void DrawNoDeflectionNotice(PictureBox* picture) {
    picture->cls();
    // The caller's font is kept and restored at the end. Without this, later diagrams would be
    // drawn in the notice's face.
    QFont font = picture->font();
    picture->setFont(SuiteFont("MS Sans Serif"));
    picture->setForeColor(QBColor(0));
    // Where the page shows its notice over the empty picture.
    const QPointF at = picture->toUser(QPointF(Tw(30), Tw(30)));
    // setCurrent takes user units, so the point 30 twips in from the corner is first converted
    // from pixels.
    picture->setCurrent(at.x(), at.y());
    picture->printText(kNoDeflectionNotice);
    picture->setFont(font);
}

} // namespace kovalt::zazidid
