// A help page and the building blocks of its contents.
#include "help_page.h"

#include "click_label.h"
#include "help_viewer/core/help_pages.h"
#include "sketch_kit.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QFrame>
#include <QLabel>

namespace kovalt::manovi {

namespace {
// The suite's font one pixel smaller and fully hinted: its letters stand on whole pixels, evenly
// spaced and sharp, and its lines are no longer than the designed ones (a narrowed face would be
// stretched by fractions of a pixel, spacing its letters unevenly).
QFont fontOf(const TextLook& look) {
    QFont font = SuiteFont(look.family, look.points, look.bold, look.italic);
    font.setPixelSize(font.pixelSize() - 1);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setUnderline(look.underline);
    return font;
}
} // namespace

HelpPage::HelpPage(std::int16_t number, HelpNavigation& navigation, QWidget* parent)
    : QWidget(parent), number_(number), navigation_(navigation) {
    const HelpPageInfo* info = FindHelpPage(number);
    // The window name and the caption are given as data and size, so they are converted with their
    // explicit length, with no terminating zero needed.
    setObjectName(QString::fromUtf8(info->window.data(), static_cast<qsizetype>(info->window.size())));
    setWindowTitle(QString::fromUtf8(info->caption.data(), static_cast<qsizetype>(info->caption.size())));
    setAccessibleName(windowTitle());
    // The page's pixel size is fixed from the table's size in twips, so the layout never reflows.
    setFixedSize(Tw(info->widthTwips), Tw(info->heightTwips));
    // This is the default for the page itself; every text that the builders place sets its own
    // font through fontOf.
    setFont(SuiteFont("MS Sans Serif", 8.25));
    QPalette palette = this->palette();
    // Two pages keep the platform's window colour; the others are white.
    const bool windowColour = number == 9 || number == 11;
    // Pages 9 and 11 are the two targets that the contents page opens after unloading every page.
    palette.setColor(QPalette::Window, windowColour ? QColor(240, 240, 240) : QColor(Qt::white));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    // Without auto-fill the Window colour set above would not be painted behind the page.
    setAutoFillBackground(true);
}

QLabel* HelpPage::text(const QString& text, double left, double top, double width, double height,
                       const TextLook& look) {
    auto* label = new QLabel(text, this);
    label->setFont(fontOf(look));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.color);
    label->setPalette(palette);
    label->setWordWrap(look.wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is chosen in this order: an explicit height in twips, then the height the label
    // needs at this width, then the height of its size hint when heightForWidth gives no positive
    // value.
    const int pixelHeight = height > 0                             ? Tw(height)
                            : label->heightForWidth(Tw(width)) > 0 ? label->heightForWidth(Tw(width))
                                                                   : label->sizeHint().height();
    // The width is always the one given, even when an unwrapped text is longer.
    label->setGeometry(Tw(left), Tw(top), Tw(width), pixelHeight);
    return label;
}

QLabel* HelpPage::paragraph(const QString& text, double left, double top, double width, double height,
                            const TextLook& look) {
    // The caller's look is copied, so only this call forces wrapping.
    TextLook wrapped = look;
    wrapped.wrap = true;
    return this->text(text, left, top, width, height, wrapped);
}

ClickLabel* HelpPage::link(const QString& name, const QString& text, double left, double top, double width,
                           double height) {
    auto* label = new ClickLabel(text, this);
    label->setObjectName(name);
    // A 9.75 pt look in the default black; the palette below turns it green.
    label->setFont(fontOf({9.75}));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text stands where the page places it; the focus frame around it needs the room beyond.
    const int room = ClickLabel::kFrameRoom;
    // With kFrameRoom at 2, the rectangle grows by 2 px on every side (4 px in width and height).
    // ClickLabel's contents margins take back the same 2 px, so its text starts exactly at left,
    // top.
    label->setGeometry(TwRect(left, top, width, height).adjusted(-room, -room, room, room));
    return label;
}

QFrame* HelpPage::box(double left, double top, double width, double height) {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(1);
    frame->setGeometry(TwRect(left, top, width, height));
    // The frame is lowered beneath all its siblings, so texts placed on it, before or after, stay
    // visible.
    frame->lower();
    return frame;
}

PictureBox* HelpPage::picture(const PictureDrawer& draw, const QString& words, double left, double top,
                              double width, double height) {
    auto* picture = new PictureBox(this);
    picture->setGeometry(TwRect(left, top, width, height));
    // The picture is drawn once, at the box's pixel size; the drawer is kept so that redrawn can
    // draw it again.
    picture->setPicture(draw(picture->size()));
    picture->setAccessibleName(words);
    drawers_.emplace_back(picture, draw);
    return picture;
}

QImage HelpPage::redrawn(const PictureBox* picture, double scale) const {
    // A linear search; a box that is not among the page's own pictures yields a null image.
    for (const auto& [box, draw] : drawers_) {
        if (box != picture) continue;
        // The resolution object is built from scale and lives only while draw runs. The image is
        // still asked for at the box's size in pixels.
        const sketch::SketchResolution resolution(scale);
        return draw(picture->size());
    }
    return {};
}

QLabel* HelpPage::counter(const QString& text) {
    // The counter starts 600 twips left of the page's right edge and is 480 wide, so its
    // right-aligned text ends 120 twips from that edge.
    QLabel* label =
        this->text(text, FindHelpPage(number_)->widthTwips - 600, 60, 480, 0, {8.25, QColor(0, 0, 255)});
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

double Below(const QWidget* control, double gapTwips) {
    // bottom() is the last pixel row inside the control, hence the + 1. For example, a control at
    // y 10 that is 20 px high has bottom 29, so the next control starts 30 px × kTwipsPerPixel
    // down, plus the gap.
    return (control->geometry().bottom() + 1) * kTwipsPerPixel + gapTwips;
}

} // namespace kovalt::manovi
