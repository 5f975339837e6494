// Building the help pages by number.
#include "help_page_factory.h"

#include "help_page.h"
#include "page_builders.h"

#include "common/ui/look.h"
#include "common/ui/picture_box.h"

namespace kovalt::manovi {

HelpPage* CreateHelpPage(std::int16_t number, HelpNavigation& navigation) {
    // The page is made without a parent, so whoever calls this owns it and must place it.
    auto* page = new HelpPage(number, navigation);
    switch (number) {
    case 1:
        BuildForm1(*page);
        break;
    case 6:
        BuildForm6(*page);
        break;
    case 2:
        BuildForm2(*page);
        break;
    case 3:
        BuildForm3(*page);
        break;
    case 7:
        BuildForm7(*page);
        break;
    case 8:
        BuildForm8(*page);
        break;
    case 9:
        BuildForm9(*page);
        break;
    case 14:
        BuildForm14(*page);
        break;
    case 16:
        BuildForm16(*page);
        break;
    case 11:
        BuildForm11(*page);
        break;
    case 4:
        BuildForm4(*page);
        break;
    // A number with no builder still gets a page, holding only what the constructor sets: its
    // size, names and colours.
    default:
        break;
    }
    return page;
}

} // namespace kovalt::manovi
