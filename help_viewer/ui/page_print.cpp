// The image of a help page on a printed sheet.
#include "page_print.h"

#include "help_page.h"

#include "common/ui/picture_box.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace kovalt::manovi {

namespace {

// Draws the shape as one-pixel lines in the window-text colour. Boxes and panels become a
// rectangle shrunk by one pixel at the right and bottom, so the line stays inside the rect. Lines
// run through the middle. Other shapes, such as NoFrame, draw nothing.
void paintFrameShape(QPainter& painter, const QFrame& frame, const QRect& at) {
    painter.setPen(QPen(frame.palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    switch (frame.frameShape()) {
    case QFrame::Box:
    case QFrame::Panel:
    case QFrame::StyledPanel:
        painter.drawRect(at.adjusted(0, 0, -1, -1));
        break;
    case QFrame::VLine:
        painter.drawLine(at.center().x(), at.top(), at.center().x(), at.bottom());
        break;
    case QFrame::HLine:
        painter.drawLine(at.left(), at.center().y(), at.right(), at.center().y());
        break;
    default:
        break;
    }
}

// The background is filled only when the label fills it on screen. The text goes into the contents
// rect, moved to the label's place and shrunk by the margin on each side: a margin of 1 turns a
// 100×20 rect into 98×18.
void paintLabel(QPainter& painter, const QLabel& label, const QRect& at) {
    if (label.autoFillBackground()) painter.fillRect(at, label.palette().color(QPalette::Window));
    paintFrameShape(painter, label, at);
    const QRect inner = label.contentsRect()
                            .translated(at.topLeft())
                            .adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    painter.setFont(label.font());
    // A disabled label prints in the disabled colour of its foreground role, as it shows on
    // screen.
    painter.setPen(label.palette().color(label.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                         label.foregroundRole()));
    painter.drawText(inner, static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0),
                     label.text());
}

// A sheet gets the pictures drawn anew at its resolution, 4 to 8 device pixels to a screen
// pixel (384 to 768 dpi), and without the loss of a compressed photograph.
void paintPicture(QPainter& painter, const HelpPage& page, const PictureBox& picture, const QRect& at) {
    // A 600 dpi sheet gives 6.25, rounded up to 7; a 96 dpi device gives 1, which is raised to 4.
    const double deviceScale = painter.device() ? painter.device()->logicalDpiX() / 96.0 : 1.0;
    const double scale = qBound(4.0, std::ceil(deviceScale), 8.0);
    const QImage sharp = page.redrawn(&picture, scale);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // When the page gives no redrawn image, the picture's stored screen image is used instead.
    painter.drawImage(QRectF(at), sharp.isNull() ? picture.image() : sharp);
}

void paintControl(QPainter& painter, const HelpPage& page, QWidget& control, const QRect& at) {
    // Order matters. A QLabel is also a QFrame, so the label test must come first. The frame
    // branch takes only plain QFrame objects; frame subclasses such as scroll areas fall through
    // to a grab.
    if (auto* picture = qobject_cast<PictureBox*>(&control))
        paintPicture(painter, page, *picture, at);
    else if (auto* label = qobject_cast<QLabel*>(&control))
        paintLabel(painter, *label, at);
    else if (auto* frame = qobject_cast<QFrame*>(&control);
             frame && frame->metaObject() == &QFrame::staticMetaObject)
        paintFrameShape(painter, *frame, at);
    else // buttons and bars of a mock-up: as they look
        painter.drawPixmap(at, control.grab());
}

} // namespace

void PaintPageImage(QPainter& painter, const HelpPage& page) {
    painter.save();
    painter.fillRect(page.rect(), page.palette().color(QPalette::Window));
    // Hidden children are skipped. Each control gets its own save and restore, so the pen, brush,
    // font and hints one control sets do not carry over to the next.
    for (QObject* child : page.children()) { // in the order in which they lie on each other
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isHidden()) continue;
        painter.save();
        paintControl(painter, page, *control, control->geometry());
        painter.restore();
    }
    painter.restore();
}

} // namespace kovalt::manovi
