// The short guide to bending: part 1 (form7) with the rule for distances and its sketch, part 2
// (form8) with the abbreviations and the signs of loads.
#include "help_page.h"
#include "help_pictures.h"
#include "page_builders.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "help_viewer/core/help_texts_beams.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <utility>

namespace kovalt::manovi {

namespace {

// The red box with the rule that every distance counts from the right end of the beam.
QLabel* distanceRule(HelpPage& page, double top) {
    QLabel* rule = page.paragraph(Q(text::kDistanceRule), 360, top, 6420, 0, {8.25, Qt::white, true});
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    rule->setPalette(palette);
    rule->setFrameShape(QFrame::Box);
    rule->setMargin(3);
    // A framed label would indent its text on every side but count the indent only across, so its
    // last line would lose its foot: the margin alone keeps the text off the frame.
    rule->setIndent(0);
    rule->resize(rule->width(), rule->heightForWidth(rule->width()));
    return rule;
}

// The Indizes label: one text that breaks into its four lines; it is at least 2385 twips wide and
// as wide as its longest line needs, so that it breaks exactly there.
QLabel* indices(HelpPage& page, double left, double top, const TextLook& look) {
    QLabel* label = page.paragraph(Q(text::kIndices), left, top, 2385, 0, look);
    int widest = label->width();
    for (const QString& line : Q(text::kIndices).split(QRegularExpression("\\s+(?=\\w+->)")))
        widest = qMax(widest, QFontMetrics(label->font()).horizontalAdvance(line.trimmed()) + 2);
    label->setFixedWidth(widest);
    label->setFixedHeight(label->heightForWidth(widest));
    return label;
}

} // namespace

void BuildForm7(HelpPage& page) {
    using namespace text;
    page.counter("1/2");
    const QString heading = Q(kGuideHeading);
    double y = Below(page.picture([heading](QSize s) { return DrawHeadingPicture(s, heading); }, heading, 120,
                                  60, 5400, 420),
                     30);
    y = Below(page.paragraph(Q(kGuideIntro), 120, y, 6840, 0), 30);
    y = Below(page.text(Q(kGuidePart1), 480, y, 6000, 0, {9.75}), 0);
    y = Below(page.text(Q(kGuidePart2), 480, y, 6000, 0, {9.75}), 60);
    TextLook underlined;
    underlined.underline = true;
    y = Below(page.text(Q(kDifferencesHeading), 120, y, 3000, 0, underlined), 15);
    y = Below(page.paragraph(Q(kDifferencesUniaxial), 120, y, 6840, 0), 30);
    y = Below(page.paragraph(Q(kDifferencesBiaxial), 120, y, 6840, 0), 60);
    y = Below(page.text(Q(kLoadCaseHeading), 120, y, 3000, 0, underlined), 15);
    y = Below(page.paragraph(Q(kLoadCaseNames), 120, y, 6840, 0), 60);
    y = Below(distanceRule(page, y), 60);
    page.picture(DrawGuideLoads, "Streckenlasten, Lagerungen, Einzelkräfte", 120, y, 4965, 1650);
    NextLink(page, "Label1", 8, 5160, y + 1650 - 285);
}

namespace {

const TextLook kRed{8.25, kHelpDarkRed};
const TextLook kRedHeading{8.25, kHelpDarkRed, true};
const TextLook kSymbol{9, kHelpDarkRed, false, false, false, false, "Times New Roman"};

// One entry of the abbreviations: an optional symbol in the serif face before its text.
struct Abbreviation {
    const char* symbol;
    const char* text;
};

// A row of two entries, at the left and at the right column; returns the next row's top [twips].
double abbreviationRow(HelpPage& page, Abbreviation left, Abbreviation right, double y) {
    double bottom = y;
    for (const auto& [entry, column] : {std::pair{left, 180.0}, std::pair{right, 3720.0}}) {
        double textLeft = column;
        if (entry.symbol) {
            page.text(Q(entry.symbol), column, y, 360, 0, kSymbol);
            textLeft += 360;
        }
        bottom = qMax(bottom,
                      Below(page.text(Q(entry.text), textLeft, y, 3540 - (textLeft - column), 0, kRed), 0));
    }
    return bottom;
}

// The framed box of inputs, outputs and indices; returns its bottom [twips].
double abbreviationsBox(HelpPage& page, double top) {
    using namespace text;
    QFrame* box = page.box(60, top, 7020, 0);
    double y = Below(page.text(Q(kInputsHeading), 180, top + 60, 2000, 0, kRedHeading), 15);
    y = abbreviationRow(page, {nullptr, kAbbrevLength}, {nullptr, kAbbrevForce}, y);
    y = abbreviationRow(page, {nullptr, kAbbrevModulus}, {nullptr, kAbbrevLineLoad}, y);
    y = abbreviationRow(page, {kSymbolI, kAbbrevInertia}, {nullptr, kAbbrevLineLength}, y);
    y = abbreviationRow(page, {kSymbolIx, kAbbrevInertiaX}, {kSymbolIy, kAbbrevInertiaY}, y) + 30;
    y = Below(page.text(Q(kAbbrevDistances), 180, y, 6780, 0, kRed), 90);
    y = Below(page.text(Q(kOutputsHeading), 180, y, 2000, 0, kRedHeading), 15);
    y = abbreviationRow(page, {nullptr, kAbbrevSupportForce}, {nullptr, kAbbrevDeflection}, y);
    y = abbreviationRow(page, {nullptr, kAbbrevShear}, {nullptr, kAbbrevMoment}, y) + 90;
    page.text(Q(kIndicesHeading), 180, y, 1200, 0, kRedHeading);
    y = Below(indices(page, 1440, y, kRed), 60);
    box->setFixedHeight(Tw(y - top));
    return y;
}

// The framed box on the signs of loads, with its two pictures.
void signsBox(HelpPage& page, double top) {
    using namespace text;
    QFrame* box = page.box(60, top, 7020, 0);
    double y = Below(page.text(Q(kSignsHeading), 180, top + 60, 4000, 0, kRedHeading), 30);
    page.picture(DrawForceSigns, "+Fy, -Fy, +Fx, -Fx", 180, y, 3000, 1100);
    y = Below(page.picture(DrawLineLoadSign, "q1, q2, ql, d", 3480, y, 3480, 1100), 30);
    y = Below(page.paragraph(Q(kSignsText), 180, y, 6780, 0), 60);
    box->setFixedHeight(Tw(y - top));
}

} // namespace

void BuildForm8(HelpPage& page) {
    page.counter("2/2");
    TextLook heading{9.75};
    heading.underline = true;
    page.text(Q(text::kAbbreviationsHeading), 120, 120, 5000, 0, heading);
    signsBox(page, abbreviationsBox(page, 420) + 60);
}

} // namespace kovalt::manovi
