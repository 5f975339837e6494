// The sketches: title at the top, the case's bodies, the notes at the foot; drawn once and kept.
#include "contact_sketches.h"
#include "contact_sketch_bodies.h"

#include "common/ui/sketch.h"
#include "surface_pressure/core/contact_case.h"
#include "surface_pressure/core/contact_labels.h"
#include "surface_pressure/core/sketch_texts.h"

#include <array>

namespace kovalt::dorna {
namespace {

const QColor kPaper(255, 255, 248);

// The length is passed explicitly, so a view that does not end in a null character is read
// correctly and only its own bytes are converted.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList Lines(const std::vector<std::string_view>& lines) {
    QStringList out;
    for (std::string_view line : lines)
        out << FromView(line);
    return out;
}

// Each listed case goes to its own drawer; any other number, CylinderOnCylinder included, falls to
// the default and gets the cylinder-on-cylinder drawing.
void drawBodies(Sketch& s, int contactCase, const QStringList& letters) {
    switch (contactCase) {
    case SphereOnSphere:
        return DrawSphereOnSphere(s, letters);
    case CylinderOnPlane:
        return DrawCylinderOnPlane(s, letters);
    case SphereOnPlane:
        return DrawSphereOnPlane(s, letters);
    case Thread:
        return DrawThread(s, letters);
    case Journal:
        return DrawJournal(s, letters);
    case PrismGuide:
        return DrawPrismGuide(s, letters);
    case PinOrRivet:
        return DrawPinOrRivet(s, letters);
    default:
        return DrawCylinderOnCylinder(s, letters);
    }
}

// The title takes the band from y 4 to 38 above a grey rule, the note takes the bottom 44 pixels
// and is aligned to its foot, and the bodies are drawn between them. Saving and restoring the
// painter keeps pen and brush changes made by the body drawers out of the note text.
QImage drawSketch(int contactCase) {
    const SketchTexts texts = CaseSketchTexts(contactCase);
    QImage image(kSketchSize, QImage::Format_RGB32);
    Sketch s(image, kPaper);
    const double width = kSketchSize.width();
    s.setFont(9, true);
    s.textIn(QRectF(4, 4, width - 8, 34), Lines(texts.title).join('\n'), Qt::AlignHCenter | Qt::AlignTop);
    s.painter().setPen(QPen(QColor(120, 120, 120), 0.8));
    s.painter().drawLine(QPointF(10, 38), QPointF(width - 10, 38));
    s.setFont(8);
    s.painter().save();
    drawBodies(s, contactCase, Lines(texts.letters));
    s.painter().restore();
    s.setFont(8, false, true);
    s.textIn(QRectF(4, kSketchSize.height() - 44, width - 8, 40), Lines(texts.note).join('\n'),
             Qt::AlignHCenter | Qt::AlignBottom);
    return image;
}

} // namespace

// Sketches are cached in a static array indexed by case number and drawn on the first request for
// that case; a null image marks one not yet drawn. A number that is not a contact case is mapped
// to CylinderOnCylinder before indexing, so the index stays inside the array, and the returned
// reference stays valid for the life of the program.
const QImage& ContactSketch(int contactCase) {
    static std::array<QImage, kLastCase + 1> sketches;
    const int at = IsContactCase(contactCase) ? contactCase : CylinderOnCylinder;
    QImage& sketch = sketches[static_cast<size_t>(at)];
    if (sketch.isNull()) sketch = drawSketch(at);
    return sketch;
}

QString CasePictureName(int contactCase) {
    return FromView(CasePictureText(contactCase));
}

} // namespace kovalt::dorna
