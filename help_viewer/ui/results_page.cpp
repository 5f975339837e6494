// The uniaxial beam, part 2 (Form14): the three result pages, shown by inactive pictures of their
// page buttons and static mock-ups of their tables whose value places hold only dots.
#include "help_page.h"
#include "help_pictures.h"
#include "page_builders.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "help_viewer/core/help_texts_beams.h"
#include "help_viewer/core/help_texts_results.h"
#include "sketch_kit.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace kovalt::manovi {

namespace {

// The button pictures span 180 to 1620 twips, so the texts beside them start 60 twips to their
// right.
constexpr double kTextLeft = 1680; // [twips] the texts beside the button pictures

PictureDrawer resultButton(int digit, const char* upper, const char* lower) {
    // The digit and both caption pointers are captured by value, so the pointed-to strings must
    // outlive the drawer; the literals passed here do.
    return [=](QSize size) { return DrawResultPageButton(size, digit, Q(upper), Q(lower)); };
}

QImage redCircle(QSize size) {
    sketch::Sketch sketch(size);
    sketch::MarkPoint(sketch.painter(), QPointF(size.width() / 2.0, size.height() / 2.0));
    return sketch.finish();
}

// A place of a value of the result page: always dots, in the window-text colour.
QLabel* placeholder(HelpPage& page, const QString& name, double left, double top) {
    // The label is 1200 by 195 twips. Its role and palette are reset to the page's own, so it
    // shows in window-text colour whatever look text gave it.
    QLabel* label = page.text(Q(text::kPlaceholder), left, top, 1200, 195);
    label->setObjectName(name);
    label->setForegroundRole(QPalette::WindowText);
    label->setPalette(page.palette());
    return label;
}

// The framed title of a mock table, with the small red circle before it.
double tableTitle(HelpPage& page, const char* title, double left, double top, double width) {
    // The 150-twip circle sits 30 twips below the title's top and ends 60 twips before the title,
    // which starts at left + 210.
    page.picture(redCircle, "", left, top + 30, 150, 150);
    QLabel* label = page.text(Q(title), left + 210, top, width, 0);
    label->setFrameShape(QFrame::Box);
    label->setMargin(1);
    // adjustSize fits the label to its contents, so the box closes round the title rather than the
    // whole width given; Below then uses that fitted height.
    label->adjustSize();
    return Below(label, 15);
}

double section1(HelpPage& page, double y) {
    using namespace text;
    page.picture(resultButton(1, "Querkräfte", "Durchbiegung"), "1 Querkräfte Durchbiegung", 180, y, 1440,
                 540);
    // lines follows the text column beside the button. Below it, the maxima text starts under
    // whichever is lower, the text or the 540-twip button plus 30 (y + 570), then 30 more. With y
    // = 1000 and lines ending at 1400, it starts at 1430.
    double lines = y;
    for (const char* line : kPage1Lines)
        lines = Below(page.paragraph(Q(line), kTextLeft, lines, 5460, 0), 0);
    y = Below(page.text(Q(kMaximaTurningPoints), 180, qMax(lines, y + 570) + 30, 4000, 0), 30);
    // The sign-change picture stands to the right of the maxima text, raised 60 twips above the y
    // that follows that text.
    page.picture(DrawShearSteps, "Vorzeichenwechsel, -Fq, +Fq", 4800, y - 60, 2340, 840);
    y = tableTitle(page, kDeflectionTableTitle, 180, y, 2600);
    y = Below(page.text(Q(kDeflectionTableHeader), 180, y, 4560, 0, {8.25, kHelpBlue}), 0);
    // The row marker and the two value places share one row; y then moves on by a fixed 285 twips,
    // not from a label's bottom.
    page.text(Q(kFirstRow), 300, y, 300, 0, {8.25, kHelpDarkBlue});
    placeholder(page, "we(12)", 1560, y);
    placeholder(page, "we(0)", 3300, y);
    y += 285;
    y = Below(page.text(Q(kShearNoteHeading), 180, y, 3000, 0, {8.25, Qt::black, true}), 0);
    return Below(page.paragraph(Q(kShearNote), 180, y, 6900, 0), 60);
}

double section2(HelpPage& page, double y) {
    using namespace text;
    page.picture(resultButton(2, "Lagerkräfte", "Momente"), "2 Lagerkräfte Momente", 180, y, 1440, 540);
    double lines = y;
    for (const char* line : kPage2Lines)
        lines = Below(page.paragraph(Q(line), kTextLeft, lines, 5460, 0), 0);
    y = qMax(lines, y + 570) + 30;
    const QColor blue = kHelpBlue;
    const double tableTop = y;
    y = tableTitle(page, kMomentTableTitle, 180, y, 2600);
    page.text(Q(kMomentTableHeader), 180, y, 1500, 0, {8.25, blue});
    y = Below(page.text(Q(kMomentTablePosition), 1800, y, 1500, 0, {8.25, blue}), 0);
    page.text(Q(kFirstRow), 300, y, 300, 0, {8.25, kHelpDarkBlue});
    placeholder(page, "we(1)", 540, y);
    placeholder(page, "we(4)", 1800, y);
    // Both notes stand right of the moment table and are measured from the table's top, not from
    // y.
    page.text(Q(kMomentNote1), 3360, tableTop + 60, 3780, 0);
    QLabel* note2 = page.paragraph(Q(kMomentNote2), 3360, tableTop + 300, 3780, 0);
    // The support table starts below whichever is lower: the moment row plus 285, or the second
    // note plus 30.
    y = qMax(y + 285, Below(note2, 30));
    auto* pointer = new QFrame(&page); // the line from the note down to the support table
    pointer->setFrameShape(QFrame::VLine);
    // It ends above the support table's title, which runs on under it.
    pointer->setGeometry(Tw(3240), Tw(tableTop + 360), 2, Tw(y - tableTop - 360) - 2);
    y = Below(page.text(Q(kSupportTableTitle), 180, y, 4500, 0), 0);
    page.text(Q(kSupportTableHeader), 180, y, 4200, 0, {8.25, blue});
    y = Below(page.text(Q(kSupportTableCoordinate), 4440, y, 1500, 0, {8.25, blue}), 0);
    page.text(Q(kSupportRow), 300, y, 300, 0, {8.25, kHelpDarkBlue});
    // Three value places 1620 twips apart, at 900, 2520 and 4140, named lg(0) to lg(2).
    for (int i = 0; i < 3; ++i)
        placeholder(page, QString("lg(%1)").arg(i), 900 + i * 1620, y);
    // The support row is counted as 255 twips high.
    return y + 255;
}

} // namespace

void BuildForm14(HelpPage& page) {
    using namespace text;
    page.counter("2/3");
    page.text(Q(kResultsHeading), 120, 60, 1800, 0, TopicHeadingLook());
    page.text(Q(kResultsPages), 2040, 75, 4200, 0);
    double y = Below(page.text(Q(kResultsPositions), 120, 330, 7020, 0, {8.25, kHelpDarkRed}), 60);
    // Each section's box starts at height 0 and gets its height once the section returns its
    // bottom; the section's contents begin 45 twips inside the box.
    QFrame* first = page.box(60, y, 7140, 0);
    double bottom = section1(page, y + 45);
    first->setFixedHeight(Tw(bottom - y));
    QFrame* second = page.box(60, bottom, 7140, 0);
    y = section2(page, bottom + 45);
    second->setFixedHeight(Tw(y - bottom));
    // The third box has a fixed 660 twips, which holds the button from y + 60 to y + 600.
    QFrame* third = page.box(60, y, 7140, 660);
    page.picture(resultButton(3, "Übersicht", "Maximalwerte"), "3 Übersicht Maximalwerte", 180, y + 60, 1440,
                 540);
    page.text(Q(kPage3Line), kTextLeft, y + 240, 3600, 0);
    // The link leads on to page 16 and stands level with the page-3 line.
    NextLink(page, "Label26", 16, 5280, y + 240);
    // lower puts the three boxes beneath every other control of the page. Then no box covers a
    // text or picture, on screen or in PaintPageImage, which paints children in stacking order.
    for (QFrame* box : {first, second, third})
        box->lower();
}

} // namespace kovalt::manovi
