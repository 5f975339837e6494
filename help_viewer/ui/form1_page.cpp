// The contents page Form1: the title, the seven links to the topics and the note on the version.
#include "click_label.h"
#include "help_navigation.h"
#include "help_page.h"
#include "help_pictures.h"
#include "page_builders.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"
#include "help_viewer/core/help_texts.h"

#include <QLabel>

namespace kovalt::manovi {

namespace {

// The five links that hide the contents page, which stays loaded, and show their topic.
void hideContentsAndShow(HelpNavigation& navigation, std::int16_t target) {
    navigation.hidePage(1);
    navigation.showPage(target);
}

// The two links that unload every page, the contents page itself included, first.
void closeAllAndShow(HelpNavigation& navigation, std::int16_t target) {
    navigation.CloseAllHelpPages();
    navigation.showPage(target);
}

void Label2_Click(HelpNavigation& n) {
    hideContentsAndShow(n, 6);
}
void Label3_Click(HelpNavigation& n) {
    hideContentsAndShow(n, 4);
}
void Label6_Click(HelpNavigation& n) {
    hideContentsAndShow(n, 2);
}
void Label7_Click(HelpNavigation& n) {
    hideContentsAndShow(n, 3);
}
void Label8_Click(HelpNavigation& n) {
    hideContentsAndShow(n, 7);
}
void Label5_Click(HelpNavigation& n) {
    closeAllAndShow(n, 9);
}
void Label4_Click(HelpNavigation& n) {
    closeAllAndShow(n, 11);
}

} // namespace

void BuildForm1(HelpPage& page) {
    using namespace text;
    page.picture(DrawTitlePicture, Q(kProductName) + " " + Q(kVersion), 1777, 120, 3705, 1335);
    page.text(Q(kContentsHeading), 600, 1620, 3000, 0, {12});
    HelpNavigation& nav = page.navigation();
    struct Link {
        const char* name;
        const char* text;
        double left, top, height;
        void (*handler)(HelpNavigation&);
    };
    const Link links[] = {
        {"Label2", kLinkCalculations, 900, 2160, 285, Label2_Click},
        {"Label6", kLinkProfiles, 900, 2520, 285, Label6_Click},
        {"Label7", kLinkPressure, 900, 2880, 285, Label7_Click},
        {"Label8", kLinkBending, 900, 3240, 285, Label8_Click},
        {"Label5", kLinkUniaxial, 1260, 3600, 285, Label5_Click},
        {"Label4", kLinkBiaxial, 1260, 3960, 285, Label4_Click},
        {"Label3", kLinkRequirements, 900, 4560, 540, Label3_Click},
    };
    for (const Link& link : links) {
        ClickLabel* label = page.link(link.name, Q(link.text), link.left, link.top, 5400, link.height);
        auto* handler = link.handler;
        QObject::connect(label, &ClickLabel::clicked, &page, [handler, &nav] { handler(nav); });
    }
    page.text(Q(kVersionNoteHeading), 600, 5760, 4000, 0, {8.25, Qt::black, true});
    page.paragraph(Q(kVersionNote), 600, 6000, 6000, 600);
}

} // namespace kovalt::manovi
