// Building the help pages by number.
#pragma once

#include <cstdint>

namespace kovalt::manovi {

class HelpNavigation;
class HelpPage;

/// A new page with all its contents; its links act on navigation.
HelpPage* CreateHelpPage(std::int16_t number, HelpNavigation& navigation);

} // namespace kovalt::manovi
