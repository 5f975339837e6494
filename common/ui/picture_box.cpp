// Picture box: the widget, its coordinate system and its image.
#include "picture_box.h"
#include "look.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>

namespace kovalt {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setFont(DefaultFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A 1×1 starting image, filled with the white back colour, which syncImageSize grows to the
    // inner size before it is drawn on, shown or read.
    image_ = QImage(QSize(1, 1), QImage::Format_RGB32);
    image_.fill(back_);
}

PictureBox::~PictureBox() = default;

void PictureBox::setSunkenBorder(bool on) {
    border_ = on ? 2 : 0;
    // A border of 2 shrinks the inner area by 4 pixels each way; resizeEvent ignores its argument
    // and makes the image follow the new inner size.
    resizeEvent(nullptr);
    update();
}

void PictureBox::setBackColor(const QColor& color) {
    back_ = color;
    cls();
}

QSize PictureBox::innerSize() const {
    // Never below 1×1, so the image is never empty and the Units scale never divides by zero: a
    // 3-pixel-wide box with a border of 2 gives max(1, -1) = 1.
    return QSize(qMax(1, width() - 2 * border_), qMax(1, height() - 2 * border_));
}

void PictureBox::setScaleTwips(double left, double top, double twipsAcross, double twipsDown) {
    scaleKind_ = ScaleKind::Twips;
    left_ = left;
    top_ = top;
    unitA_ = twipsAcross;
    unitB_ = twipsDown;
}

void PictureBox::setScale(double left, double top, double width, double height) {
    scaleKind_ = ScaleKind::Units;
    left_ = left;
    top_ = top;
    unitA_ = width;
    unitB_ = height;
}

void PictureBox::setScalePixels() {
    scaleKind_ = ScaleKind::Pixels;
    // unitA_ and unitB_ keep their last values; pixelsPerUnitX and pixelsPerUnitY ignore them
    // while the kind is Pixels.
    left_ = top_ = 0;
}

double PictureBox::pixelsPerUnitX() const {
    switch (scaleKind_) {
    case ScaleKind::Twips:
        return unitA_ / kTwipsPerPixel;
    case ScaleKind::Units:
        // Units: the inner width spread over the scale width, e.g. 200 pixels over a width of 100
        // gives 2 pixels per unit.
        return innerSize().width() / unitA_;
    default:
        return 1.0;
    }
}

double PictureBox::pixelsPerUnitY() const {
    switch (scaleKind_) {
    case ScaleKind::Twips:
        return unitB_ / kTwipsPerPixel;
    case ScaleKind::Units:
        return innerSize().height() / unitB_;
    default:
        return 1.0;
    }
}

double PictureBox::scaleWidth() const {
    // Under Units this gives unitA_ back; under Pixels it is the inner width in pixels.
    return innerSize().width() / pixelsPerUnitX();
}

QPointF PictureBox::toPixel(double x, double y) const {
    return QPointF((x - left_) * pixelsPerUnitX(), (y - top_) * pixelsPerUnitY());
}

QPointF PictureBox::toUser(const QPointF& pixel) const {
    // The inverse of toPixel: toUser(toPixel(x, y)) returns (x, y) under the same scale.
    return QPointF(left_ + pixel.x() / pixelsPerUnitX(), top_ + pixel.y() / pixelsPerUnitY());
}

void PictureBox::cls() {
    // The open painter is ended before the image is resized and filled; the current position goes
    // back to the area's top-left corner.
    endDrawing();
    syncImageSize();
    image_.fill(back_);
    curX_ = left_;
    curY_ = top_;
    update();
}

void PictureBox::clearDrawing() {
    fore_ = Qt::black;
    mode_ = DrawMode::CopyPen;
    cls();
}

void PictureBox::setPicture(const QImage& picture) {
    // Resized before innerSize is read, so with auto-size the copy matches the area; otherwise it
    // is cropped, or padded with the back colour on its right and bottom.
    if (autoSize_) resize(picture.width() + 2 * border_, picture.height() + 2 * border_);
    QImage copy = picture.convertToFormat(QImage::Format_RGB32);
    if (copy.size() != innerSize()) {
        QImage sized(innerSize(), QImage::Format_RGB32);
        sized.fill(back_);
        QPainter(&sized).drawImage(0, 0, copy);
        copy = sized;
    }
    endDrawing();
    image_ = copy;
    update();
}

void PictureBox::paintPicture(const QImage& picture, double x, double y) {
    QPainter& painter = drawingPainter(fore_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(toPixel(x, y), picture);
}

bool PictureBox::saveBmp(const QString& path) const {
    // Written beside the target and renamed over it, so that a report program started a moment
    // earlier never reads a half-written picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // image() ends any open drawing first; on a failed write cancelWriting leaves the file at path
    // as it was.
    if (!image().save(&file, "BMP")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (border_ > 0) {
        // The sunken 3-D edge of the design: dark above and left, light below and right. Each edge
        // is a row or column of pixels, end points included, filled as a rectangle.
        const int w = width() - 1, h = height() - 1;
        const auto edge = [&painter](int x1, int y1, int x2, int y2, int colour) {
            // A QRect built from two corner points includes both of them, so each call fills a
            // one-pixel line from end to end.
            painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), QBColor(colour));
        };
        edge(0, 0, w - 1, 0, 8);
        edge(0, 0, 0, h - 1, 8);
        edge(1, 1, w - 2, 1, 0);
        edge(1, 1, 1, h - 2, 0);
        edge(0, h, w, h, 15);
        edge(w, 0, w, h, 15);
        edge(1, h - 1, w - 1, h - 1, 7);
        edge(w - 1, 1, w - 1, h - 1, 7);
    }
    if (button_)
        paintButton(painter);
    else
        painter.drawImage(border_, border_, image());
}

// Const, yet it ends the open painter and resizes the image through the mutable members, so the
// caller always reads a finished image of the current size.
const QImage& PictureBox::image() const {
    endDrawing();
    syncImageSize();
    return image_;
}

void PictureBox::resizeEvent(QResizeEvent*) {
    syncImageSize();
}

void PictureBox::syncImageSize() const {
    if (image_.size() == innerSize()) return;
    endDrawing();
    QImage sized(innerSize(), QImage::Format_RGB32);
    sized.fill(back_);
    // The old picture keeps its place at the top-left corner; any area it does not cover gets the
    // back colour.
    QPainter(&sized).drawImage(0, 0, image_);
    image_ = sized;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// The click may close the window that holds this picture; nothing of it is used after the signal.
void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    // A click needs a left press on the box and a left release inside it; a release after dragging
    // out of the box emits nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton && inside;
    pressed_ = false;
    if (click) emit clicked();
}

} // namespace kovalt
