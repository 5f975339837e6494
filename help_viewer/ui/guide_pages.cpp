// The short guide to bending: part 1 (form7) with the rule for distances and its sketch, part 2
// (form8) with the abbreviations and the signs of loads.
#include "click_label.h"
#include "help_navigation.h"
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

namespace kovalt::manovi {

namespace {

const QColor kDarkRed(128, 0, 0);

// The red box with the rule that every distance counts from the right end of the beam.
QLabel* distanceRule(HelpPage& page, double top) {
    QLabel* rule = page.paragraph(Q(text::kDistanceRule), 360, top, 6420, 0, {8.25, Qt::white, true});
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 0));
    rule->setPalette(palette);
    rule->setFrameShape(QFrame::Box);
    rule->setMargin(3);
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

void form7_Label1_Click(HelpNavigation& navigation) {
    navigation.showPage(8);
    navigation.unloadPage(7);
}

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
    page.picture(DrawGuideLoads, "Streckenlasten, Lagerungen, Einzelkräfte", 120, y, 4965, 1305);
    ClickLabel* next = page.link("Label1", Q(kNextLink), 5160, y + 1305 - 285, 1800, 285);
    QObject::connect(next, &ClickLabel::clicked, &page,
                     [&navigation = page.navigation()] { form7_Label1_Click(navigation); });
}

void BuildForm8(HelpPage& page) {
    using namespace text;
    page.counter("2/2");
    TextLook heading{9.75};
    heading.underline = true;
    page.text(Q(kAbbreviationsHeading), 120, 120, 5000, 0, heading);
    const TextLook red{8.25, kDarkRed};
    const TextLook symbol{9, kDarkRed, false, false, false, false, "Times New Roman"};
    TextLook redHead = red;
    redHead.bold = true;
    double y = 480;
    QFrame* inputs = page.box(60, y - 60, 7020, 0);
    y = Below(page.text(Q(kInputsHeading), 180, y, 2000, 0, redHead), 15);
    page.text(Q(kAbbrevLength), 180, y, 3600, 0, red);
    y = Below(page.text(Q(kAbbrevForce), 3720, y, 3240, 0, red), 0);
    page.text(Q(kAbbrevModulus), 180, y, 3600, 0, red);
    y = Below(page.text(Q(kAbbrevLineLoad), 3720, y, 3240, 0, red), 0);
    page.text(Q(kSymbolI), 180, y, 360, 0, symbol);
    page.text(Q(kAbbrevInertia), 540, y, 3240, 0, red);
    y = Below(page.text(Q(kAbbrevLineLength), 3720, y, 3240, 0, red), 0);
    page.text(Q(kSymbolIx), 180, y, 360, 0, symbol);
    page.text(Q(kAbbrevInertiaX), 540, y, 3240, 0, red);
    page.text(Q(kSymbolIy), 3720, y, 360, 0, symbol);
    y = Below(page.text(Q(kAbbrevInertiaY), 4080, y, 2940, 0, red), 30);
    y = Below(page.text(Q(kAbbrevDistances), 180, y, 6780, 0, red), 90);
    y = Below(page.text(Q(kOutputsHeading), 180, y, 2000, 0, redHead), 15);
    page.text(Q(kAbbrevSupportForce), 180, y, 3600, 0, red);
    y = Below(page.text(Q(kAbbrevDeflection), 3720, y, 3240, 0, red), 0);
    page.text(Q(kAbbrevShear), 180, y, 3600, 0, red);
    y = Below(page.text(Q(kAbbrevMoment), 3720, y, 3240, 0, red), 90);
    page.text(Q(kIndicesHeading), 180, y, 1200, 0, redHead);
    y = Below(indices(page, 1440, y, red), 60);
    inputs->setFixedHeight(qRound((y - 420) / 15));
    y += 120;
    QFrame* signs = page.box(60, y - 60, 7020, 0);
    y = Below(page.text(Q(kSignsHeading), 180, y, 4000, 0, redHead), 30);
    page.picture(DrawForceSigns, "+Fy, -Fy, +Fx, -Fx", 180, y, 3000, 1100);
    y = Below(page.picture(DrawLineLoadSign, "q1, q2, ql, d", 3480, y, 3480, 1100), 30);
    y = Below(page.paragraph(Q(kSignsText), 180, y, 6780, 0), 60);
    signs->setFixedHeight(qRound((y - signs->y() * 15.0) / 15));
}

} // namespace kovalt::manovi
