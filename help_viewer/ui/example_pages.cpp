// The uniaxial beam, part 3 (Form16): accuracy and the worked example; and biaxial bending
// (form11) with a disabled mock-up of its result display.
#include "help_page.h"
#include "help_pictures.h"
#include "page_builders.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "help_viewer/core/help_texts_beams.h"
#include "help_viewer/core/help_texts_results.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace kovalt::manovi {

namespace {

// Running text in a bordered box.
QLabel* boxedParagraph(HelpPage& page, const char* text, double left, double top, double width) {
    QLabel* label = page.paragraph(Q(text), left, top, width, 0);
    label->setFrameShape(QFrame::Box);
    label->setMargin(4);
    label->setIndent(0); // as the distance rule: the margin keeps the text off the frame
    // The height that paragraph fitted was measured before the frame and margin were set. It is
    // measured again here, with both now taking part of the label, so the last line keeps its
    // room.
    label->setFixedHeight(label->heightForWidth(label->width()));
    return label;
}

// The data of the example in a bordered box: two lines, the items separated by colons.
double exampleData(HelpPage& page, double top) {
    using namespace text;
    // The box starts with no height and is sized at the end, once the bottom of the last item is
    // known.
    QFrame* frame = page.box(180, top, 6900, 0);
    // The two rows lie 60 and 330 twips below the box top; items 0 and 1 go on the first row,
    // items 2 and 3 on the second.
    const double row1 = top + 60, row2 = top + 330;
    const QLabel* heading = page.text(Q(kDataHeading), 300, row1, 720, 0, {8.25, Qt::black, true});
    QLabel* items[4] = {page.text(Q(kExampleData[0]), 1080, row1, 2640, 0),
                        page.text(Q(kExampleData[1]), 3960, row1, 3000, 0),
                        page.text(Q(kExampleData[2]), 1080, row2, 2640, 0),
                        page.text(Q(kExampleData[3]), 3960, row2, 3000, 0)};
    // Each colon is created at top 0 and then moved to the pixel y of the row's first item, so it
    // lines up exactly with the placed label.
    for (const QLabel* first : {items[0], items[2]}) // one colon between the two items of a row
        page.text(":", 3780, 0, 120, 0)->move(Tw(3780), first->y());
    Q_UNUSED(heading);
    // The box ends 60 twips below the right item of the second row. Tw turns that span in twips
    // into pixels for the frame's height.
    const double bottom = Below(items[3], 60);
    frame->setFixedHeight(Tw(bottom - top));
    return bottom;
}

// Four lines: an underlined heading, then the support forces, the moment and the deflection,
// indented to 540 twips. Each line starts where the one before ends, and the result lies 90 twips
// below the last line.
double valueLines(HelpPage& page, const char* heading, const char* moment, const char* deflection, double y) {
    y = Below(page.text(Q(heading), 300, y, 4000, 0, {8.25, Qt::black, false, false, true}), 15);
    y = Below(page.text(Q(text::kSupportForces), 540, y, 6000, 0), 0);
    y = Below(page.text(Q(moment), 540, y, 6000, 0), 0);
    return Below(page.text(Q(deflection), 540, y, 6000, 0), 90);
}

} // namespace

void BuildForm16(HelpPage& page) {
    using namespace text;
    page.counter("3/3");
    page.box(60, 330, 7140, 6540);
    page.text(Q(kAccuracyHeading), 180, 390, 3000, 0, TopicHeadingLook());
    // Every top below follows from the bottom of the element above it through Below, so a longer
    // text pushes all later elements down.
    double y = Below(boxedParagraph(page, kAccuracy, 180, 720, 6900), 90);
    y = Below(page.picture(DrawTriangleExample, "A, B, q, l, x", 3240, y, 3720, 1500), 30);
    TextLook underlined;
    underlined.underline = true;
    y = Below(page.text(Q(kExampleHeading), 180, y, 5000, 0, underlined), 90);
    y = exampleData(page, y) + 120;
    y = valueLines(page, kByFormulaHeading, kByFormulaMoment, kByFormulaDeflection, y);
    // This second block starts where the formula values ended; its bottom is not needed because
    // nothing follows it.
    valueLines(page, kByProgramHeading, kByProgramMoment, kByProgramDeflection, y);
}

void BuildForm11(HelpPage& page) {
    using namespace text;
    page.box(60, 60, 7050, 6720);
    page.text(Q(kBiaxialHeading), 180, 150, 5400, 0, TopicHeadingLook());
    double y = Below(page.text(Q(kBiaxialIterates), 180, 480, 6840, 0), 30);
    // The array names three results and ends in a null entry; ResultRow is given the count 3
    // alongside it.
    const char* const results[4] = {kResultSupports, kResultMoments, kResultDeflections, nullptr};
    y = ResultRow(page, results, 3, y) + 90;
    y = Below(page.paragraph(Q(kBiaxialMenus), 180, y, 6840, 0), 60);
    y = Below(page.paragraph(Q(kBiaxialDisplay), 180, y, 6840, 0), 90);
    // The result display as a picture of itself: nothing on it reacts.
    page.text(Q(kSliderLabel), 180, y + 45, 300, 0);
    auto* slider = new QScrollBar(Qt::Horizontal, &page);
    slider->setGeometry(TwRect(480, y, 2355, 315));
    auto* moment = new QPushButton(Q(kMomentButton), &page);
    // The buttons start 15 twips higher and are 30 twips taller than the slider (345 against 315).
    // That puts both centres at y + 157.5, so the three controls line up across the row.
    moment->setGeometry(TwRect(3060, y - 15, 795, 345));
    auto* deflection = new QPushButton(Q(kDeflectionButton), &page);
    deflection->setGeometry(TwRect(3900, y - 15, 795, 345));
    // None of these controls is connected to anything, and disabling them also greys them and
    // keeps the mouse and keys off them.
    for (QWidget* control :
         {static_cast<QWidget*>(slider), static_cast<QWidget*>(moment), static_cast<QWidget*>(deflection)})
        control->setEnabled(false);
    // The buttons end at y + 330, so y + 450 leaves a gap of 120 twips below them.
    y = Below(page.text(Q(kAbsoluteMaxima), 180, y + 450, 6840, 0), 90);
    y = Below(page.text(Q(kResultsLabel), 180, y, 3000, 0, {8.25, QColor(0, 128, 0)}), 15);
    y = Below(page.paragraph(Q(kBiaxialResults), 180, y, 6840, 0), 90);
    page.picture(DrawResultant, "fr, fy, fx, FAx, FAy, Ax, Ay", 180, y, 6855, 1215);
}

} // namespace kovalt::manovi
