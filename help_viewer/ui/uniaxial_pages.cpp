// The uniaxial beam, part 1 (Form9): what the program computes, its limits, the special menu items
// and the placing of line loads.
#include "help_page.h"
#include "help_pictures.h"
#include "page_builders.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "help_viewer/core/help_texts_beams.h"

#include <QFrame>
#include <QLabel>

namespace kovalt::manovi {

// Items are placed from the top down in page units. y holds the top of the next item; each Below
// result, with its gap, becomes the new y.
void BuildForm9(HelpPage& page) {
    using namespace text;
    page.counter("1/3");
    page.text(Q(kUniaxialHeading), 120, 90, 5400, 0, TopicHeadingLook());
    // The frame is made first and lowered at the end, so it lies behind the texts placed over it.
    QFrame* area = page.box(60, 420, 7050, 6360);
    double y = Below(page.paragraph(Q(kUniaxialIterates), 180, 510, 6840, 0), 30);
    const char* const results[4] = {kResultShear, kResultSupports, kResultMoments, kResultDeflections};
    // The four result names are laid out as one row, and the next paragraph starts 60 units below
    // it.
    y = ResultRow(page, results, 4, y) + 60;
    y = Below(page.paragraph(Q(kUniaxialLimits), 180, y, 6840, 0), 90);
    TextLook menus{8.25, QColor(128, 0, 0)};
    menus.underline = true;
    y = Below(page.text(Q(kSpecialMenusHeading), 180, y, 4000, 0, menus), 60);
    // Five menu rows, each with a blue name at x 180 and its explanation at x 2640. The
    // explanation's paragraph sets the next row's top.
    for (int i = 0; i < 5; ++i) {
        page.text(Q(kSpecialMenuNames[i]), 180, y, 2400, 0, {8.25, QColor(0, 0, 255)});
        y = Below(page.paragraph(Q(kSpecialMenuTexts[i]), 2640, y, 4380, 0), 30);
    }
    y = Below(page.text(Q(kLineLoadsHeading), 180, y + 60, 3000, 0), 30);
    // The line-load picture is 6330 × 1140 units starting at x 360.
    page.picture(DrawLineLoadPlacing, "Last, ±q2, ±q1, d=0, d=1230", 360, y, 6330, 1140);
    NextLink(page, "Label9", 14, 5160, 6420);
    // lower puts the frame behind the widgets created after it.
    area->lower();
}

} // namespace kovalt::manovi
