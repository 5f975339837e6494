// The pages on the calculations of the suite (Form6), profiles and stresses (Form2), surface
// pressure and torsion (Form3), and the system requirements (Form4).
#include "help_page.h"
#include "help_pictures.h"
#include "page_builders.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "help_viewer/core/help_texts.h"

#include <QLabel>

namespace kovalt::manovi {

namespace {

// The left margin of every text block on these pages; with kWidth a full-width block runs from 120
// to 7080 twips.
constexpr double kLeft = 120;   // [twips]
constexpr double kWidth = 6960; // [twips]

// The lambda captures the words by value, so the drawer can be kept and called after the caller's
// string is gone, at whatever size the picture is given.
PictureDrawer heading(const QString& words) {
    return [words](QSize size) { return DrawHeadingPicture(size, words); };
}

// A heading picture at the left margin; returns where the text under it starts [twips].
double headingAt(HelpPage& page, const char* words, double left, double top, double width = 3600) {
    // The heading picture is 420 twips high and takes the same words as its text; 30 twips of
    // space follow it.
    return Below(page.picture(heading(Q(words)), Q(words), left, top, width, 420), 30);
}

// The general menu items of every calculator, under their underlined heading.
double generalMenus(HelpPage& page, double y) {
    using namespace text;
    // y carries down the page: each call places an item at y, and the next top comes from Below of
    // that item with the given gap.
    TextLook underlined;
    underlined.underline = true;
    y = Below(page.text(Q(kGeneralMenuHeading), kLeft, y, 3000, 0, underlined), 60);
    // Calculate and Help share one row, Calculate at the left margin and Help at 4080 twips; y
    // moves on from the Help label's bottom only.
    page.text(Q(kMenuCalculate), kLeft, y, 3840, 0);
    y = Below(page.text(Q(kMenuHelp), 4080, y, 3000, 0), 30);
    y = Below(page.text(Q(kMenuNew), kLeft, y, kWidth, 0), 30);
    // The first line of the print menu reaches to the page's right margin, so that it stays whole.
    y = Below(page.paragraph(Q(kMenuPrint), kLeft, y, kWidth + 120, 0), 0);
    y = Below(page.paragraph(Q(kMenuPrint2), kLeft, y, kWidth, 0), 30);
    y = Below(page.paragraph(Q(kMenuLoadSave), kLeft, y, kWidth, 0), 30);
    // The returned top below the last menu paragraph is ignored by BuildForm6.
    return Below(page.paragraph(Q(kMenuSavePage), kLeft, y, kWidth, 0), 30);
}

} // namespace

void BuildForm6(HelpPage& page) {
    using namespace text;
    double y = Below(page.paragraph(Q(kGeneralRules), kLeft, 90, kWidth, 0), 60);
    y = headingAt(page, kHeadingProfiles, kLeft, y);
    y = Below(page.paragraph(Q(kProfilesSummary), kLeft, y, kWidth, 0), 60);
    // Torsion and pressure headings share one row, each 3300 twips wide: torsion at 120, pressure
    // at 3720, which leaves 300 twips between them. Only the pressure heading moves y on, which is
    // enough because headingAt gives both the same 420-twip height.
    headingAt(page, kHeadingTorsion, kLeft, y, 3300);
    y = headingAt(page, kHeadingPressure, 3720, y, 3300);
    y = Below(page.paragraph(Q(kTorsionPressureSummary), kLeft, y, kWidth, 0), 60);
    y = headingAt(page, kHeadingBeams, kLeft, y);
    y = Below(page.text(Q(kBeamModules), kLeft, y, kWidth, 0), 15);
    // The two module lines are indented by 240 twips and made 240 narrower, so their right edge
    // stays at 7080.
    y = Below(page.text(Q(kBeamModule1), kLeft + 240, y, kWidth - 240, 0), 15);
    y = Below(page.text(Q(kBeamModule2), kLeft + 240, y, kWidth - 240, 0), 60);
    y = Below(page.paragraph(Q(kBeamModulesNote), kLeft, y, kWidth, 0), 90);
    generalMenus(page, y);
}

void BuildForm2(HelpPage& page) {
    using namespace text;
    double y = headingAt(page, kHeadingProfiles, kLeft, 120);
    y = Below(page.paragraph(Q(kProfilesIntro), kLeft, y, kWidth, 0), 120);
    // The picture's text names all four load cases in one comma-separated string.
    const QString cases =
        QStringList{Q(kLoadCaseTension), Q(kLoadCaseCompression), Q(kLoadCaseBending), Q(kLoadCaseTorsion)}
            .join(", ");
    y = Below(page.picture(DrawLoadCases, cases, 300, y, 6645, 1155), 120);
    page.paragraph(Q(kProfilesMenus), kLeft, y, kWidth, 0);
}

void BuildForm3(HelpPage& page) {
    using namespace text;
    // Every text on this page uses 9.75 pt; subheadings add bold and underline to that same size.
    // Texts here are 6840 twips wide, 120 narrower than kWidth.
    const TextLook body{9.75};
    TextLook subheading = body;
    subheading.bold = subheading.underline = true;
    double y = Below(page.paragraph(Q(kMissingValue), kLeft, 120, 6840, 0, body), 90);
    y = headingAt(page, kHeadingPressure, kLeft, y);
    y = Below(page.paragraph(Q(kThreadTables), kLeft, y, 6840, 0, body), 60);
    y = Below(page.paragraph(Q(kHertz), kLeft, y, 6840, 0, body), 90);
    y = headingAt(page, kHeadingTorsion, kLeft, y);
    // Each torsion topic is a subheading followed by its paragraph, with 15 twips after the
    // subheading and 60 after the paragraph.
    const char* topics[3][2] = {
        {kTorquePowerHeading, kTorquePower}, {kSectionsHeading, kSections}, {kTwistHeading, kTwist}};
    for (const auto& topic : topics) {
        y = Below(page.text(Q(topic[0]), kLeft, y, 6840, 0, subheading), 15);
        y = Below(page.paragraph(Q(topic[1]), kLeft, y, 6840, 0, body), 60);
    }
}

void BuildForm4(HelpPage& page) {
    using namespace text;
    TextLook heading{9.75, QColor(0, 128, 0)};
    heading.underline = true;
    // The heading stands at 240 twips from the left, clear of the requirement lines, which start
    // at 2760.
    page.text(Q(kRequirementsHeading), kLeft + 120, 240, 2400, 0, heading);
    for (int i = 0; i < 5; ++i) {
        QLabel* line = page.text(Q(kRequirements[i]), 2760, 240 + i * 285, 4200, 0);
        line->setObjectName(QString("Label2_%1").arg(i));
    }
}

} // namespace kovalt::manovi
