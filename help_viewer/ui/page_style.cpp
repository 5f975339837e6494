// The look that several help pages share: topic headings and the coloured row of computed values.
#include "click_label.h"
#include "help_navigation.h"
#include "help_page.h"
#include "help_viewer/core/help_texts_beams.h"
#include "page_builders.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

#include <QLabel>

namespace kovalt::manovi {

TextLook TopicHeadingLook() {
    TextLook look{9.75, QColor(0, 128, 0)};
    look.italic = look.underline = true;
    return look;
}

double ResultRow(HelpPage& page, const char* const (&texts)[4], int count, double top) {
    const QColor colours[4] = {kHelpRed, kHelpDarkBlue, kHelpRed, kHelpDarkBlue};
    const int offset = 4 - count; // the biaxial row starts at the support forces
    double left = 180, bottom = top;
    for (int i = 0; i < count; ++i) {
        // The last of the row may reach to the page's right margin.
        const double width = i + 1 < count ? 1660 : page.width() * kTwipsPerPixel - left - 120;
        QLabel* label = page.text(Q(texts[i]), left, top, width, 0, {9.75, colours[i + offset]});
        left += 1680;
        bottom = qMax(bottom, Below(label, 0));
    }
    return bottom;
}

// The next page of the topic becomes current before the own page goes, so that HelpPageId and
// the frame's caption name the next page afterwards.
void ContinueTopic(HelpNavigation& navigation, std::int16_t next, std::int16_t own) {
    navigation.showPage(next);
    navigation.unloadPage(own);
}

ClickLabel* NextLink(HelpPage& page, const char* name, std::int16_t next, double left, double top) {
    ClickLabel* link = page.link(name, Q(text::kNextLink), left, top, 1800, 285);
    QObject::connect(link, &ClickLabel::clicked, &page,
                     [&navigation = page.navigation(), next, own = page.number()] {
                         ContinueTopic(navigation, next, own);
                     });
    return link;
}

} // namespace kovalt::manovi
