// The shared build of the result pages.
#include "result_page_window.h"

#include "beam_sketch_picture.h"
#include "diagram_picture.h"
#include "modul1.h"
#include "result_module.h"

#include "common/ui/activation.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "common/ui/whole_text_label.h"
#include "common/ui/window_placement.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace kovalt::zazidid {

ResultPageWindow::ResultPageWindow(Modul1& module, const QString& caption) : module_(module) {
    setWindowTitle(caption);
    SetFixedSizeWindowFlags(this, Qt::Window);
    // The captions were laid out for a narrower face than this platform's; its condensed cut keeps
    // them clear of one another at their places.
    QFont narrow = DefaultFont();
    narrow.setStretch(QFont::SemiCondensed);
    setFont(narrow);
    SetFixedClientSize(this, 11220, 8160);
    new ActivationWatcher(this, [this] {
        // An activation that the platform delivers late, once the page has been left, must not
        // touch the page shown since.
        if (isHidden()) return;
        Form_Activate();
        Form_Paint();
    });
}

void ResultPageWindow::Form_Load() {
    CentreAtTop(this, 11310);
}

void ResultPageWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    results().ReturnToInput();
}

ResultModule& ResultPageWindow::results() const {
    return module_.results();
}

PictureBox* ResultPageWindow::sketchPicture(const char* name, double left, double top) {
    auto* picture = new PictureBox(this);
    picture->setObjectName(name);
    SetUpSketchPicture(picture, left, top);
    picture->setAccessibleName("Trägerskizze");
    return picture;
}

PictureBox* ResultPageWindow::diagramPicture(const char* name, double left, double top) {
    auto* picture = new PictureBox(this);
    picture->setObjectName(name);
    SetUpDiagramPicture(picture, left, top);
    return picture;
}

PictureBox* ResultPageWindow::noDeflectionPicture(const char* name, double left, double top) {
    PictureBox* picture = diagramPicture(name, left, top);
    DrawNoDeflectionNotice(picture);
    picture->hide();
    return picture;
}

QLabel* ResultPageWindow::noDeflectionLabel(PictureBox* picture, double left, double top) {
    auto* label = new QLabel(kNoDeflectionNotice, picture);
    label->setObjectName("Label1");
    label->setFont(DefaultFont());
    label->setGeometry(TwRect(left, top, 4635, 255));
    label->setAutoFillBackground(true);
    QPalette white = label->palette();
    white.setColor(QPalette::Window, QBColor(15));
    label->setPalette(white);
    return label;
}

PictureBox* ResultPageWindow::pageButton(const QString& caption, ButtonSymbol symbol, double left, double top,
                                         double width, double height) {
    return MakePictureButton(this, caption, symbol, left, top, width, height);
}

PictureBox* ResultPageWindow::slimPageButton(const QString& caption, double left, double top, double width,
                                             double height) {
    PictureBox* button = pageButton(caption, ButtonSymbol::None, left, top, width, height);
    // Too low for the bold face of the other buttons: the caption in the page's narrow face, on
    // one line.
    QImage face = DrawButtonFace(button->size(), QString(), ButtonSymbol::None);
    QFont narrow = font();
    while (QFontMetrics(narrow).horizontalAdvance(caption) > face.width() - 6 &&
           narrow.pixelSize() > kSmallestTextPixels)
        narrow.setPixelSize(narrow.pixelSize() - 1);
    QPainter painter(&face);
    painter.setFont(narrow);
    painter.setPen(QBColor(0));
    painter.drawText(face.rect(), Qt::AlignCenter, caption);
    painter.end();
    button->setPicture(face);
    return button;
}

void ResultPageWindow::addCaptions(std::span<const PageCaption> captions) {
    for (const PageCaption& c : captions)
        caption(c.text, c.left, c.top);
}

QLabel* ResultPageWindow::caption(const QString& text, double left, double top) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->move(Tw(left), Tw(top));
    label->adjustSize();
    // A heading of the right column longer than the room to the window's edge goes on in a second
    // line below, in the page's face like every other caption.
    constexpr int kEdgeGap = 3; // [px]
    const int room = width() - kEdgeGap - label->x();
    if (label->width() > room) {
        label->setWordWrap(true);
        label->resize(room, label->heightForWidth(room));
    }
    return label;
}

namespace {
constexpr int kValueIndent = 6, kValueEndGap = 5; // [px]
} // namespace

QLabel* ResultPageWindow::valueLabel(double left, double top, double width, double height) {
    // Solver lines are shown as they stand and whole, however long the number.
    auto* label = new WholeTextLabel(this);
    label->setGeometry(TwRect(left, top, width, height));
    // The captions and units of this font reach a few pixels further than designed: the value
    // keeps clear of them.
    label->setContentsMargins(kValueIndent, 0, kValueEndGap, 0);
    return label;
}

void ResultPageWindow::groupFrame(double left, double top, double width, double height) {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(TwRect(left, top, width, height));
    frame->lower();
}

} // namespace kovalt::zazidid
