// The shared build of the result pages.
#include "result_page_window.h"

#include "beam_sketch_picture.h"
#include "diagram_picture.h"
#include "modul1.h"
#include "result_module.h"

#include "common/ui/activation.h"
#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_placement.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>

namespace kovalt::zazidid {

ResultPageWindow::ResultPageWindow(Modul1& module, const QString& caption) : module_(module) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DefaultFont());
    SetFixedClientSize(this, 11220, 8160);
    new ActivationWatcher(this, [this] {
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

void ResultPageWindow::addCaptions(std::span<const PageCaption> captions) {
    for (const PageCaption& c : captions)
        caption(c.text, c.left, c.top);
}

QLabel* ResultPageWindow::caption(const QString& text, double left, double top) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    label->move(Tw(left), Tw(top));
    return label;
}

QLabel* ResultPageWindow::valueLabel(double left, double top, double width, double height) {
    auto* label = new QLabel(this);
    // Solver lines are shown as they stand, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(TwRect(left, top, width, height));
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
